/*
 * Runs the renamer on real files in temporary folders and checks names, contents, messages,
 * progress and failures. RenameFolder goes straight from pattern to renamed files. The other path
 * is PlanRenameFolder, then RenameAsPlanned, which fills a RenameRecord that UndoRename later
 * works through backwards. GoRenameFolder puts validation and the overwrite question in front of a
 * run. In the runs and undos here an existing file is not replaced: the file that wanted its name
 * keeps the old one and the work goes on.
 */
#include "tools/FileRenamer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PatternBuilders.h"
#include "TempDir.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/RecordingPrompter.h"

namespace velmor {
namespace {

using test::Pattern;
using test::Slot;

// Lists subfolders too, in the order of ListFolder. That order ignores case, so expected lists
// must put "a_1.jpg" before "B_2.jpg".
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  return names;
}

using NameList = std::vector<std::string>;

TEST(FileRenamer, Runs) {
  struct Case {
    const char* what;
    NameList files;
    CTRenamer pattern;
    NameList after;
    int renamed;
  };
  // Files get their index in listing order, across all extensions, and a failed rename still uses
  // up its number. With start 2, 1.jpg wants 2.jpg, which is taken, and 2.jpg then becomes 3.jpg.
  // A name without a dot supplies neither source name nor extension, so README turns into "."
  // under the default pattern and into "1." with a counter.
  const Case cases[] = {
      {"counter only",
       {"b.jpg", "a.jpg", "c.jpg"},
       Pattern(Slot("n/a"), Slot("n/a"), Slot("counter", 1, 1, 2)),
       {"01.jpg", "02.jpg", "03.jpg"},
       3},
      {"start 10, increment 5",
       {"a.jpg", "b.png", "c.gif"},
       Pattern(Slot("counter", 10, 5, 1), Slot("n/a"), Slot("n/a")),
       {"10.jpg", "15.png", "20.gif"},
       3},
      {"listing is sorted without regard to case",
       {"B.jpg", "a.jpg"},
       Pattern(Slot("orginal name"), Slot("custom name", 1, 1, 1, "_"), Slot("counter")),
       {"a_1.jpg", "B_2.jpg"},
       2},
      {"dots in names",
       {"my.photo.jpg"},
       Pattern(Slot("n/a"), Slot("orginal name"), Slot("counter", 1, 1, 2)),
       {"my.photo01.jpg"},
       1},
      {"file without extension becomes \".\" and fails", {"README"}, CTRenamer(), {"README"}, 0},
      {"file without extension gets a trailing dot",
       {"README"},
       Pattern(Slot("counter"), Slot("n/a"), Slot("n/a")),
       {"1."},
       1},
      {"same name fails and is not counted", {"a.jpg", "b.jpg"}, CTRenamer(), {"a.jpg", "b.jpg"}, 0},
      {"one fixed name: first wins",
       {"a.jpg", "b.jpg", "c.jpg"},
       Pattern(Slot("n/a"), Slot("custom name", 1, 1, 1, "photo"), Slot("n/a")),
       {"b.jpg", "c.jpg", "photo.jpg"},
       1},
      {"a name a later rename would free is still taken",
       {"1.jpg", "2.jpg"},
       Pattern(Slot("counter", 2), Slot("n/a"), Slot("n/a")),
       {"1.jpg", "3.jpg"},
       1},
      {"a slash in a custom text moves nothing",
       {"a.jpg"},
       Pattern(Slot("custom name", 1, 1, 1, "../a"), Slot("counter"), Slot("n/a")),
       {"a.jpg"},
       0},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    // Each file contains its own name.
    for (const std::string& file : c.files) dir.write(file, file);
    // A working copy, since the run takes the pattern by reference; the table entry stays as the
    // reference for the counter check below.
    CTRenamer pattern = c.pattern;
    RecordingPrompter prompter;
    EXPECT_EQ(RenameFolder(dir.path(), pattern, prompter, nullptr), c.renamed) << c.what;
    EXPECT_EQ(Names(dir.path()), c.after) << c.what;
    // The closing message appears even when no file was renamed.
    EXPECT_EQ(prompter.Texts(), NameList{"Files renamed : " + std::to_string(c.renamed)}) << c.what;
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pattern.slots[i].counterStart, c.pattern.slots[i].counterStart);
  }
}

TEST(FileRenamer, RenamedFilesKeepTheirContent) {
  test::TempDir dir;
  dir.write("a.jpg", "first");
  dir.write("b.jpg", "second");
  CTRenamer pattern = Pattern(Slot("custom name", 1, 1, 1, "x"), Slot("counter"), Slot("n/a"));
  RecordingPrompter prompter;
  ASSERT_EQ(RenameFolder(dir.path(), pattern, prompter, nullptr), 2);
  // Contents tell which file went where; the list of names alone would look the same if the two
  // had been swapped.
  EXPECT_EQ(test::ReadText(dir.file("x1.jpg")), "first");
  EXPECT_EQ(test::ReadText(dir.file("x2.jpg")), "second");
}

// The subfolder takes no counter value and is left out of the job's total, although the dot in its
// name makes it look like a file with an extension.
TEST(FileRenamer, SubfoldersAreNeitherRenamedNorEntered) {
  test::TempDir dir;
  dir.write("a.jpg", "");
  dir.write("sub.d/inner.jpg", "");
  CTRenamer pattern = Pattern(Slot("counter"), Slot("n/a"), Slot("n/a"));
  RecordingPrompter prompter;
  JobControl job;
  EXPECT_EQ(RenameFolder(dir.path(), pattern, prompter, &job), 1);
  EXPECT_EQ(Names(dir.path()), (NameList{"1.jpg", "sub.d"}));
  EXPECT_EQ(Names(dir.file("sub.d")), NameList{"inner.jpg"});
  EXPECT_EQ(job.Progress().done, 1);
  EXPECT_EQ(job.Progress().total, 1);
}

TEST(FileRenamer, FilesThatKeepTheirNamesAreNamedWithTheReason) {
  test::TempDir dir;
  for (const char* name : {"a.jpg", "b.jpg", "README"}) dir.write(name, name);
  // README has no extension and becomes "photo.", which does not clash with "photo.jpg". Only
  // b.jpg finds its target taken, and the failure carries its old name together with the reason.
  CTRenamer pattern = Pattern(Slot("custom name", 1, 1, 1, "photo"), Slot("n/a"), Slot("n/a"));
  RecordingPrompter prompter;
  JobControl job;
  EXPECT_EQ(RenameFolder(dir.path(), pattern, prompter, &job), 2);
  EXPECT_EQ(Names(dir.path()), (NameList{"b.jpg", "photo.", "photo.jpg"}));
  EXPECT_EQ(job.Failures(), (std::vector<ItemFailure>{{"b.jpg", "\"photo.jpg\" exists already"}}));
}

TEST(FileRenamer, ACancelStopsBeforeTheNextFileAndTheCountSaysHowFar) {
  test::TempDir dir;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) dir.write(name, name);
  CTRenamer pattern = Pattern(Slot("n/a"), Slot("n/a"), Slot("counter", 1, 1, 2));
  RecordingPrompter prompter;
  // The callback needs the job that it is itself passed to, so it goes through a pointer that is
  // filled in once the job exists. That is early enough, as progress is first reported during the
  // run.
  JobControl* running = nullptr;
  JobControl job([&](const JobProgress& progress) {
    // Cancelling at the second report lets the finished renames stand. The third file is not
    // started, the total remains 4, and the closing message still gives the count.
    if (progress.done == 2) running->Cancel();
  });
  running = &job;
  EXPECT_EQ(RenameFolder(dir.path(), pattern, prompter, &job), 2);
  EXPECT_EQ(Names(dir.path()), (NameList{"01.jpg", "02.jpg", "c.jpg", "d.jpg"}));
  EXPECT_EQ(prompter.Texts(), NameList{"Files renamed : 2"});
  EXPECT_EQ(job.Progress().done, 2);
  EXPECT_EQ(job.Progress().total, 4);
}

// An empty folder name is reported to the user, whereas a folder without files and a missing
// folder both return 0 silently, even without the closing message.
TEST(FileRenamer, NothingToRename) {
  test::TempDir dir;
  CTRenamer pattern;
  RecordingPrompter prompter;
  EXPECT_EQ(RenameFolder("", pattern, prompter, nullptr), 0);
  EXPECT_EQ(prompter.Texts(), NameList{"Folder Name must be filled"});

  RecordingPrompter quiet;
  dir.write("only.d/x.jpg", "");
  EXPECT_EQ(RenameFolder(dir.path(), pattern, quiet, nullptr), 0);
  EXPECT_EQ(RenameFolder(dir.file("missing"), pattern, quiet, nullptr), 0);
  EXPECT_TRUE(quiet.messages.empty());
}

TEST(FileRenamer, GoValidation) {
  struct Case {
    const char* what;
    CTRenamer pattern;
    PatternVerdict verdict;
  };
  // Stricter about nothing, but different in one verdict from ValidateOnOk: a typed "Counter"
  // yields WrongTypeOfNameDeclaration here and WrongTypeDeclaration there. The messages shown to
  // the user differ accordingly.
  const Case cases[] = {
      {"typed Counter", Pattern(Slot("Counter"), Slot("orginal name"), Slot("n/a")),
       PatternVerdict::WrongTypeOfNameDeclaration},
      {"all n/a", Pattern(Slot("n/a"), Slot("n/a"), Slot("n/a")), PatternVerdict::WrongTypeOfNameDeclaration},
      {"empty custom text", Pattern(Slot("custom name"), Slot("n/a"), Slot("n/a")),
       PatternVerdict::WrongTypeOfNameDeclaration},
      {"fixed name", Pattern(Slot("custom name", 1, 1, 1, "photo"), Slot("n/a"), Slot("n/a")),
       PatternVerdict::AskOverwrite},
      {"random", Pattern(Slot("custom name", 1, 1, 1, "random"), Slot("n/a"), Slot("n/a")), PatternVerdict::Accept},
      {"defaults", CTRenamer(), PatternVerdict::Accept},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidateForRename(c.pattern), c.verdict) << c.what;
}

// A result of -1 means that the run never began, which callers can tell apart from 0 for a run
// that renamed nothing.
TEST(FileRenamer, GoStopsOnARefusalOrCancel) {
  test::TempDir dir;
  dir.write("a.jpg", "");
  dir.write("b.jpg", "");

  CTRenamer wrong = Pattern(Slot("Counter"), Slot("n/a"), Slot("n/a"));
  RecordingPrompter refused;
  EXPECT_EQ(GoRenameFolder(dir.path(), wrong, refused, nullptr), -1);
  EXPECT_EQ(refused.Texts(), NameList{"Wrong type of name declaration"});

  CTRenamer fixed = Pattern(Slot("custom name", 1, 1, 1, "photo"), Slot("n/a"), Slot("n/a"));
  RecordingPrompter cancel(false);
  EXPECT_EQ(GoRenameFolder(dir.path(), fixed, cancel, nullptr), -1);
  // Exactly one message, the question itself: after a cancel there is no closing count.
  ASSERT_EQ(cancel.messages.size(), 1u);
  EXPECT_EQ(cancel.messages[0].caption, "Warning!!!");
  EXPECT_EQ(Names(dir.path()), (NameList{"a.jpg", "b.jpg"}));

  RecordingPrompter ok(true);
  // Agreeing to the question does not replace files. a.jpg becomes photo.jpg, b.jpg finds that
  // name taken and stays.
  EXPECT_EQ(GoRenameFolder(dir.path(), fixed, ok, nullptr), 1);
  EXPECT_EQ(ok.Texts(), (NameList{"One or more files may be overwriten!", "Files renamed : 1"}));
  EXPECT_EQ(Names(dir.path()), (NameList{"b.jpg", "photo.jpg"}));
}

TEST(FileRenamer, DryRunPredictsTheRunWithoutRenaming) {
  test::TempDir dir;
  for (const char* file : {"1.jpg", "2.jpg", "README", "x.png"}) dir.write(file, "");
  dir.write("3.jpg.d/keep", "");
  CTRenamer pattern = Pattern(Slot("counter", 2), Slot("n/a"), Slot("n/a"));
  RecordingPrompter prompter;

  std::vector<PlannedRename> plan = PlanRenameFolder(dir.path(), pattern, prompter);
  ASSERT_EQ(plan.size(), 4u);
  // The plan also lists files that would fail. 1.jpg is marked false because 2.jpg still exists
  // when its turn comes, even though that name is freed one step later. The folder 3.jpg.d takes
  // no number, so README gets 4 and x.png gets 5.
  const std::tuple<const char*, const char*, bool> expected[] = {
      {"1.jpg", "2.jpg", false}, {"2.jpg", "3.jpg", true}, {"README", "4.", true}, {"x.png", "5.png", true}};
  for (size_t i = 0; i < plan.size(); ++i) {
    EXPECT_EQ(plan[i].oldName, std::get<0>(expected[i]));
    EXPECT_EQ(plan[i].newName, std::get<1>(expected[i]));
    EXPECT_EQ(plan[i].wouldRename, std::get<2>(expected[i]));
  }
  EXPECT_EQ(Names(dir.path()), (NameList{"1.jpg", "2.jpg", "3.jpg.d", "README", "x.png"}));
  EXPECT_TRUE(prompter.messages.empty());
  // Planning leaves the counter start alone, so the real run below begins at 2 again and renames
  // exactly the three files marked true.
  EXPECT_EQ(pattern.slots[0].counterStart, 2);

  EXPECT_EQ(RenameFolder(dir.path(), pattern, prompter, nullptr), 3);
  EXPECT_EQ(Names(dir.path()), (NameList{"1.jpg", "3.jpg", "3.jpg.d", "4.", "5.png"}));

  RecordingPrompter empty;
  EXPECT_TRUE(PlanRenameFolder("", pattern, empty).empty());
  EXPECT_EQ(empty.Texts(), NameList{"Folder Name must be filled"});
}

TEST(FileRenamer, RunsThePlanTheUserSawAndRecordsIt) {
  test::TempDir dir;
  for (const char* file : {"a.jpg", "b.jpg", "c.jpg"}) dir.write(file, file);
  // Random names differ on every draw, so the run has to use the names stored in the plan;
  // building them again from the pattern would give names the user never saw.
  CTRenamer pattern = Pattern(Slot("custom name", 1, 1, 1, "random"), Slot("n/a"), Slot("n/a"));
  RecordingPrompter prompter;
  const std::vector<PlannedRename> plan = PlanRenameFolder(dir.path(), pattern, prompter);
  ASSERT_EQ(plan.size(), 3u);
  // Taken since the plan was made: that file keeps its name, the run goes on.
  dir.write(plan[1].newName, "in the way");

  RenameRecord record;
  JobControl job;
  EXPECT_EQ(RenameAsPlanned(dir.path(), plan, prompter, &job, &record), 2);
  EXPECT_EQ(prompter.Texts(), NameList{"Files renamed : 2"});
  EXPECT_EQ(job.Failures(), (std::vector<ItemFailure>{{"b.jpg", "\"" + plan[1].newName + "\" exists already"}}));
  EXPECT_EQ(record.folder, dir.path());
  // Only successful renames are recorded, in the order they were done. The blocked b.jpg is
  // missing, so an undo will not touch it.
  ASSERT_EQ(record.renamed.size(), 2u);
  EXPECT_EQ(record.renamed[0].oldName, "a.jpg");
  EXPECT_EQ(record.renamed[1].oldName, "c.jpg");
  EXPECT_EQ(test::ReadText(dir.file(plan[2].newName)), "c.jpg");
}

TEST(FileRenamer, UndoGivesTheOldNamesBackWithoutReplacingAnything) {
  test::TempDir dir;
  for (const char* file : {"a.jpg", "b.jpg", "c.jpg"}) dir.write(file, file);
  // a -> d, then b -> a once a is free: only the reverse order restores both.
  RenameRecord record{dir.path(), {}};
  RecordingPrompter prompter;
  // Written by hand, with a second target that exists when the run starts and is free only after
  // the first step. The run must therefore test each target at its turn.
  const std::vector<PlannedRename> plan = {
      {"a.jpg", "d.jpg", true}, {"b.jpg", "a.jpg", true}, {"c.jpg", "e.jpg", true}};
  EXPECT_EQ(RenameAsPlanned(dir.path(), plan, prompter, nullptr, &record), 3);
  dir.write("c.jpg", "new file in the way");

  std::vector<ItemFailure> notUndone;
  // Backwards, e.jpg is blocked by the new c.jpg, then a.jpg goes back to b.jpg, and only then is
  // the name a.jpg free for d.jpg. One blocked file does not stop the others.
  EXPECT_EQ(UndoRename(record, notUndone), 2);
  EXPECT_EQ(Names(dir.path()), (NameList{"a.jpg", "b.jpg", "c.jpg", "e.jpg"}));
  EXPECT_EQ(test::ReadText(dir.file("a.jpg")), "a.jpg");
  EXPECT_EQ(test::ReadText(dir.file("b.jpg")), "b.jpg");
  EXPECT_EQ(test::ReadText(dir.file("c.jpg")), "new file in the way");
  // The failure is listed under the name the file has now, e.jpg, not under the one it should get
  // back.
  EXPECT_EQ(notUndone, (std::vector<ItemFailure>{{"e.jpg", "\"c.jpg\" exists already"}}));
  // What could not be undone stays in the record for another try.
  ASSERT_EQ(record.renamed.size(), 1u);
  EXPECT_EQ(record.renamed[0].newName, "e.jpg");

  // With the obstacle gone, a second call on the same record finishes the job and leaves the
  // record empty.
  std::filesystem::remove(dir.file("c.jpg"));
  notUndone.clear();
  EXPECT_EQ(UndoRename(record, notUndone), 1);
  EXPECT_TRUE(notUndone.empty());
  EXPECT_TRUE(record.Empty());
  EXPECT_EQ(test::ReadText(dir.file("c.jpg")), "c.jpg");
}

// A refused rename must leave both files as they were, and a successful one must make the old name
// disappear, so that no second link remains.
TEST(FileRenamer, RenameByLinkingNeverReplaces) {
  test::TempDir dir;
  std::string a = dir.write("a", "A"), b = dir.write("b", "B");
  EXPECT_FALSE(RenameByLinking(a, b));
  EXPECT_EQ(test::ReadText(a), "A");
  EXPECT_EQ(test::ReadText(b), "B");
  EXPECT_TRUE(RenameByLinking(a, dir.file("c")));
  EXPECT_EQ(Names(dir.path()), (NameList{"b", "c"}));
  EXPECT_EQ(test::ReadText(dir.file("c")), "A");
  EXPECT_FALSE(RenameWithoutReplacing(dir.file("c"), b));
  // A missing source is reported by the return value, not by an exception.
  EXPECT_FALSE(RenameWithoutReplacing(dir.file("missing"), dir.file("d")));
}

}  // namespace
}  // namespace velmor
