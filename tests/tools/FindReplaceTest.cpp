/*
 * Replaces text in files, at most once per line, and checks that every other byte survives.
 * ReplaceFirstInEachLine does the work on a string; FindAndReplace applies it to a list of paths,
 * writes back the files that changed and reports the number of changed lines. A path that cannot
 * be read or written goes into failedPaths and the run continues with the next one. File identity
 * matters as well: permissions, symbolic links and hard links must outlive a rewrite.
 */
#include "tools/FindReplace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "TempDir.h"
#include "core/JobControl.h"
#include "core/RecordingPrompter.h"

namespace velmor {
namespace {

using Texts = std::vector<std::string>;

TEST(FindReplace, FirstOccurrenceOfEachLineAndEveryOtherByteKept) {
  // A single line of 3000 characters with a second match at offset 2503. Handling the line in
  // pieces would replace that one too.
  const std::string longLine = std::string(100, 'y') + "abc" + std::string(2400, 'y') + "abc" + std::string(494, 'y');
  const std::string longChanged = std::string(100, 'y') + "x" + std::string(2400, 'y') + "abc" + std::string(494, 'y');
  struct Case {
    const char* what;
    std::string find, replace, text, expected;
    int changed;
  };
  // CR and LF each end a line, in any mixture, and are copied as they are. After a replacement the
  // rest of the line is skipped, so "aaa" with "a" to "aa" gives "aaaa" and counts once. Lines are
  // searched without their ends, which is why "a\nb" cannot match.
  const Case cases[] = {
      {"first of two in a line", "abc", "x", "abc abc\r\nzzz\r\n", "x abc\r\nzzz\r\n", 1},
      {"replacement not searched again", "a", "aa", "aaa\r\nb\r\na", "aaaa\r\nb\r\naa", 2},
      {"blank line between changed lines stays", "abc", "x", "abc\r\n\r\nabc\r\n", "x\r\n\r\nx\r\n", 2},
      {"LF only, no final line end", "abc", "x", "abc\nq\n\n\nabc", "x\nq\n\n\nx", 2},
      {"CR only and mixed ends", "abc", "x", "abc\rabc\n\rabc\r\r", "x\rx\n\rx\r\r", 3},
      {"leading line ends", "abc", "x", "\n\r\nabc", "\n\r\nx", 1},
      {"long line is not split", "abc", "x", longLine + "\r\nabc", longChanged + "\r\nx", 2},
      {"exact case", "ABC", "x", "abc\n", "abc\n", 0},
      {"a line end in the find text never matches", "a\nb", "x", "a\nb\n", "a\nb\n", 0},
      {"empty find text", "", "x", "abc", "abc", 0},
      {"empty replacement", "b", "", "abc\n", "ac\n", 1},
      {"empty text", "abc", "x", "", "", 0},
  };
  for (const Case& c : cases) {
    // The replacement edits its argument in place, so each case works on a copy.
    std::string text = c.text;
    EXPECT_EQ(ReplaceFirstInEachLine(text, c.find, c.replace), c.changed) << c.what;
    EXPECT_EQ(text, c.expected) << c.what;
  }
}

TEST(FindReplace, ChangesFilesAndCountsChangedLines) {
  test::TempDir dir;
  std::string first = dir.write("a.htm", "abc abc\r\nzzz\r\n");
  std::string second = dir.write("b.htm", "abc\n\nabc\n" + std::string(3000, 'q') + "abc");
  RecordingPrompter prompter;
  JobControl job;
  FindReplaceResult result = FindAndReplace({first, second}, "abc", "x", prompter, &job);
  EXPECT_EQ(test::ReadText(first), "x abc\r\nzzz\r\n");
  EXPECT_EQ(test::ReadText(second), "x\n\nx\n" + std::string(3000, 'q') + "x");
  // One line from the first file, where the second "abc" of the line stays, and three from the
  // second. The message counts lines, not files.
  EXPECT_EQ(result.changedLines, 4);
  EXPECT_EQ(result.changedFiles, 2);
  EXPECT_TRUE(result.failedPaths.empty());
  EXPECT_EQ(prompter.Texts(), Texts{"4 item changed"});
  EXPECT_EQ(job.Progress().done, 2);
  EXPECT_EQ(job.Progress().total, 2);
}

TEST(FindReplace, ACancelStopsBeforeTheNextFileAndTheCountSaysHowFar) {
  test::TempDir dir;
  const Texts paths = {dir.write("a.htm", "abc\n"), dir.write("b.htm", "abc\n"), dir.write("c.htm", "abc\n")};
  RecordingPrompter prompter;
  // Set after construction, because the callback has to reach the very job it belongs to.
  JobControl* running = nullptr;
  JobControl job([&](const JobProgress& progress) {
    if (progress.done == 1) running->Cancel();
  });
  running = &job;
  EXPECT_EQ(FindAndReplace(paths, "abc", "x", prompter, &job).changedFiles, 1);
  EXPECT_EQ(test::ReadText(paths[0]), "x\n");
  EXPECT_EQ(test::ReadText(paths[1]), "abc\n");
  EXPECT_EQ(prompter.Texts(), Texts{"1 item changed"});
  EXPECT_EQ(job.Progress().done, 1);
  EXPECT_EQ(job.Progress().total, 3);
}

// Repeated paths are not merged: the second pass reads the result of the first, so "a" grows to
// "aa" and then "aaa", and the line counts twice.
TEST(FindReplace, SameFileListedTwiceIsChangedTwice) {
  test::TempDir dir;
  std::string file = dir.write("a.htm", "a\r\nb\r\n");
  RecordingPrompter prompter;
  EXPECT_EQ(FindAndReplace({file, file}, "a", "aa", prompter, nullptr).changedLines, 2);
  EXPECT_EQ(test::ReadText(file), "aaa\r\nb\r\n");
  EXPECT_EQ(prompter.Texts(), Texts{"2 item changed"});
}

TEST(FindReplace, UnmatchedFileIsNotTouched) {
  test::TempDir dir;
  std::string file = dir.write("a.htm", "nothing here\n\n");
  // An old access and modification time. Any rewrite would move the modification time to the
  // present, and a replacement file would show up as a different inode.
  struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
  struct stat before;
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  RecordingPrompter prompter;
  EXPECT_EQ(FindAndReplace({file}, "abc", "x", prompter, nullptr).changedFiles, 0);
  struct stat after;
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(test::ReadText(file), "nothing here\n\n");
  EXPECT_EQ(prompter.Texts(), Texts{"0 item changed"});
}

// An empty find text or an empty list ends without a message, unlike a search without matches,
// which reports "0 item changed".
TEST(FindReplace, NothingToDo) {
  test::TempDir dir;
  std::string file = dir.write("a.htm", "abc\n");
  RecordingPrompter prompter;
  EXPECT_EQ(FindAndReplace({file}, "", "x", prompter, nullptr).changedLines, 0);
  EXPECT_EQ(FindAndReplace({}, "abc", "x", prompter, nullptr).changedLines, 0);
  EXPECT_EQ(test::ReadText(file), "abc\n");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(FindReplace, KeepsPermissionBitsAndSymbolicLinks) {
  test::TempDir dir;
  std::string script = dir.write("run.sh", "echo abc\n");
  // An unusual mode, so that a file created anew with default permissions would be noticed.
  ASSERT_EQ(::chmod(script.c_str(), 0750), 0);
  std::string target = dir.write("real.htm", "abc\n");
  std::string link = dir.file("link.htm");
  // The target is relative and resolves against the link's own folder. The change must reach
  // real.htm while link.htm stays a link.
  ASSERT_EQ(::symlink("real.htm", link.c_str()), 0);

  RecordingPrompter prompter;
  EXPECT_EQ(FindAndReplace({script, link}, "abc", "x", prompter, nullptr).changedFiles, 2);
  struct stat info;
  ASSERT_EQ(::stat(script.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750u);
  EXPECT_EQ(test::ReadText(script), "echo x\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::ReadText(target), "x\n");
}

// The new text has to go into the existing inode. Moving a fresh file over page.htm would leave
// copy.htm with the old "abc" and reduce the link count to 1.
TEST(FindReplace, HardLinkedFilesStayOneFile) {
  test::TempDir dir;
  const std::string file = dir.write("page.htm", "abc\n");
  const std::string other = dir.file("copy.htm");
  ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
  struct stat before;
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  RecordingPrompter prompter;
  EXPECT_EQ(FindAndReplace({file}, "abc", "x", prompter, nullptr).changedFiles, 1);
  struct stat after;
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(test::ReadText(other), "x\n");
  // Just the two names: no temporary file may be left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(FindReplace, UnreadableEntriesArePassedOver) {
  test::TempDir dir;
  std::string good = dir.write("good.htm", "abc\n");
  std::string folder = dir.file("folder.htm");
  std::filesystem::create_directory(folder);
  RecordingPrompter prompter;
  JobControl job;
  // The good file comes last, so its change proves that the run went on past both failures.
  FindReplaceResult result = FindAndReplace({dir.file("missing.htm"), folder, good}, "abc", "x", prompter, &job);
  EXPECT_EQ(result.failedPaths, (Texts{dir.file("missing.htm"), folder}));
  EXPECT_EQ(job.Failures().size(), 2u);
  EXPECT_EQ(job.Failures()[1].item, folder);
  EXPECT_EQ(result.changedLines, 1);
  EXPECT_EQ(test::ReadText(good), "x\n");
  EXPECT_EQ(prompter.Texts(), Texts{"1 item changed"});
}

TEST(FindReplace, FailedWriteKeepsTheOriginalAndIsNotCounted) {
  test::TempDir dir;
  std::string file = dir.write("a.htm", "abc\n");
  // Files may not grow past 16 bytes: the rewrite fails the way a full disk would.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit again.
  // The new text is 41 bytes, well over 16.
  struct rlimit small = {16, saved.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  RecordingPrompter prompter;
  FindReplaceResult result = FindAndReplace({file}, "abc", std::string(40, 'x'), prompter, nullptr);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler apply to the whole process, so both are put back before the checks.
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result.failedPaths, Texts{file});
  EXPECT_EQ(result.changedLines, 0);
  EXPECT_EQ(prompter.Texts(), Texts{"0 item changed"});
  EXPECT_EQ(test::ReadText(file), "abc\n");
  // The failed attempt must not leave a partial or temporary file beside the original.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace velmor
