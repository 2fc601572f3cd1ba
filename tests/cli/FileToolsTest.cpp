/*
 * Runs the rename and replace commands on small files in a temporary folder, then compares the
 * messages, the exit status and what is left on disk. Many files are written with their own name
 * as content, so reading one back after a rename tells which file it was. Status 1 marks a run
 * that was accepted but refused, cancelled or partly failed, as opposed to an argument error.
 * Several tests run the program more than once on the same folder, so their later steps depend on
 * what the earlier ones left there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "CliFixtures.h"
#include "CliRunner.h"
#include "TempDir.h"
#include "core/FolderListing.h"

namespace velmor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Files are numbered in name order without regard to case: a.jpg gets 10, B.png 15 and c.jpg 20,
// padded to three digits. A plain byte order would put B.png first.
TEST(RenameCommand, RenamesAfterThePattern) {
  TempDir dir;
  for (const char* name : {"c.jpg", "a.jpg", "B.png"}) dir.write(name, name);
  dir.write("sub/inner.jpg", "x");
  const CliRun run = RunCli({"rename", dir.path(), "--start", "custom", "--start-text", "rome_", "--middle", "none",
                             "--end", "counter", "--end-from", "10", "--end-by", "5", "--end-digits", "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Files renamed : 3\n");
  EXPECT_THAT(Names(dir.path()), ElementsAre("rome_010.jpg", "rome_015.png", "rome_020.jpg", "sub"));
  // The content is the old name, which proves that B.png took the second number and kept its
  // extension.
  EXPECT_EQ(ReadText(dir.file("rome_015.png")), "B.png");
  // Files in sub-folders are left alone, and the folder itself is neither renamed nor counted
  // among the 3.
  EXPECT_THAT(Names(dir.file("sub")), ElementsAre("inner.jpg"));
}

TEST(RenameCommand, DryRunPrintsOldAndNewNamesOnly) {
  TempDir dir;
  for (const char* name : {"a.jpg", "b.jpg", "02.jpg"}) dir.write(name, name);
  const CliRun run = RunCli({"rename", dir.path(), "--start", "none", "--middle", "none", "--end", "counter",
                             "--end-digits", "2", "--dry-run"});
  EXPECT_EQ(run.status, 0) << run.err;
  // 02.jpg comes first and moves to 01.jpg, so a.jpg can take its name.
  EXPECT_EQ(run.out,
            "02.jpg -> 01.jpg\n"
            "a.jpg -> 02.jpg\n"
            "b.jpg -> 03.jpg\n"
            "3 of 3 files would be renamed\n");
  // The names are unchanged, so the plan above was printed without touching the files.
  EXPECT_THAT(Names(dir.path()), ElementsAre("02.jpg", "a.jpg", "b.jpg"));

  // The three files would all become same.jpg. The first in order, 02.jpg, can take the name,
  // while a.jpg and b.jpg would keep theirs, hence 1 of 3. The warning does not make a dry run
  // fail.
  const CliRun clash =
      RunCli({"rename", dir.path(), "--start", "custom", "--start-text", "same", "--middle", "none", "--dry-run"});
  EXPECT_EQ(clash.status, 0);
  EXPECT_THAT(clash.err, HasSubstr("One or more files may be overwriten!"));
  EXPECT_THAT(clash.out, HasSubstr("a.jpg -> same.jpg  (would keep its name"));
  EXPECT_THAT(clash.out, HasSubstr("1 of 3 files would be renamed"));
}

TEST(RenameCommand, TheOverwriteQuestionIsAnsweredCancelWithoutYes) {
  TempDir dir;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) dir.write(name, name);
  const std::vector<std::string> pattern = {"rename",       dir.path(), "--start",  "custom",
                                            "--start-text", "photo",    "--middle", "none"};
  // Standard input is empty here, so nobody can answer the question; without --yes it counts as
  // Cancel, and the run ends with 1 before a file is renamed.
  const CliRun cancelled = RunCli(pattern);
  EXPECT_EQ(cancelled.status, 1);
  EXPECT_THAT(cancelled.err, HasSubstr("Warning!!! One or more files may be overwriten!"));
  EXPECT_THAT(cancelled.err, HasSubstr("answered Cancel"));
  EXPECT_THAT(Names(dir.path()), ElementsAre("a.jpg", "b.jpg", "c.jpg"));

  std::vector<std::string> confirmed = pattern;
  confirmed.push_back("--yes");
  const CliRun run = RunCli(confirmed);
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.err, HasSubstr("answered OK"));
  EXPECT_THAT(run.err, HasSubstr("Files renamed : 1"));
  // Even when confirmed, no file is lost: a.jpg comes first and becomes photo.jpg, and b.jpg and
  // c.jpg keep their names because that name is now taken.
  EXPECT_THAT(Names(dir.path()), ElementsAre("b.jpg", "c.jpg", "photo.jpg"));
  EXPECT_EQ(ReadText(dir.file("photo.jpg")), "a.jpg");
}

TEST(RenameCommand, Failures) {
  TempDir dir;
  dir.write("a.jpg", "a");
  // With the middle part switched off and no other part asked for, nothing is left to build a name
  // from.
  const CliRun allUnused = RunCli({"rename", dir.path(), "--middle", "none"});
  EXPECT_EQ(allUnused.status, 1);
  EXPECT_EQ(allUnused.err, "warning: Wrong type of name declaration\n");

  const CliRun emptyCustom = RunCli({"rename", dir.path(), "--middle", "custom"});
  EXPECT_EQ(emptyCustom.status, 1);
  EXPECT_THAT(emptyCustom.err, HasSubstr("Wrong type of name declaration"));

  // An empty operand still counts as one folder given, so this is a failure of the run with status
  // 1 and not the argument error with status 2.
  const CliRun noFolderName = RunCli({"rename", ""});
  EXPECT_EQ(noFolderName.status, 1);
  EXPECT_THAT(noFolderName.err, HasSubstr("Folder Name must be filled"));

  const CliRun missing = RunCli({"rename", dir.file("missing")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("no such folder"));
  EXPECT_THAT(Names(dir.path()), ElementsAre("a.jpg"));
}

TEST(ReplaceCommand, ReplacesTheFirstMatchOfEachLine) {
  TempDir dir;
  const std::string first = dir.write("one.html", "abc abc\r\nzzz\r\n");
  const std::string second = dir.write("two.txt", "no match\n");
  const std::string third = dir.write("three.htm", "abc\n\nxabc\n");
  // The count is of changed lines, not files: one in one.html and two in three.htm make 3. Only
  // the first match in a line is replaced, so "abc abc" becomes "x abc", and "xabc" becomes "xx".
  // The \r\n endings and the blank line stay as they were.
  const CliRun run = RunCli({"replace", "--find", "abc", "--replace", "x", first, second, third});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "3 item changed\n");
  EXPECT_EQ(ReadText(first), "x abc\r\nzzz\r\n");
  EXPECT_EQ(ReadText(second), "no match\n");
  EXPECT_EQ(ReadText(third), "x\n\nxx\n");

  // An empty replacement is allowed and deletes the match, unlike an empty --find. The first line
  // holds "x abc" from the run above, so removing " abc" leaves "x".
  const CliRun removal = RunCli({"replace", "--find", " abc", "--replace", "", first});
  EXPECT_EQ(removal.status, 0);
  EXPECT_EQ(ReadText(first), "x\r\nzzz\r\n");
}

TEST(ReplaceCommand, AFileThatCannotBeReadIsAFailure) {
  TempDir dir;
  const std::string good = dir.write("good.txt", "old\n");
  // The unreadable file is named first on purpose: the one after it must still be changed,
  // although the run ends with status 1.
  const CliRun run = RunCli({"replace", "--find", "old", "--replace", "new", dir.file("missing.txt"), good});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("1 item changed"));
  EXPECT_THAT(run.err, HasSubstr("could not read or write " + dir.file("missing.txt")));
  EXPECT_EQ(ReadText(good), "new\n");
}

}  // namespace
}  // namespace velmor::test
