/*
 * Checks reading and writing of files against real files in a temporary folder. The two ways of
 * writing differ in what becomes of links: WriteFileAtomically puts a new file at the name, while
 * RewriteFileInPlace changes the file that its hard links share. After most writes the tests read
 * the content back and count the folder's entries, since a forgotten temporary file or copy would
 * raise the count.
 */
#include "core/FileIo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "Fifo.h"
#include "TempDir.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

TEST(FileIo, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  std::string target = dir.write("p.vpf", "old");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, std::string("new"), error)) << error;
  EXPECT_EQ(test::ReadText(target), "new");
  EXPECT_EQ(ListFolder(dir.path()).size(), 1u);
}

TEST(FileIo, ReplacedFileKeepsItsPermissionBits) {
  test::TempDir dir;
  std::string target = dir.write("script.sh", "old");
  ASSERT_EQ(::chmod(target.c_str(), 0750), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, std::string("new"), error)) << error;
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask drops the file type bits. 0750 is not the usual mode of a new file, so finding it
  // here shows that the bits were carried over from the old one.
  EXPECT_EQ(info.st_mode & 07777, 0750u);
}

TEST(FileIo, FailedWriteReportsAndKeepsNothing) {
  test::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir.file("missing/p.vpf"), std::string("x"), error));
  EXPECT_FALSE(error.empty());
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(ReadFileBytes(dir.file("missing/p.vpf"), bytes));
  // A folder can be opened for reading like a file, so a successful open alone must not count as
  // success.
  EXPECT_FALSE(ReadFileBytes(dir.path(), bytes));
}

TEST(FileIo, SpecialFilesAreRefusedWithoutBlocking) {
  test::TempDir dir;
  const std::string fifo = dir.file("pipe.vpf");
  ASSERT_TRUE(test::MakeFifo(fifo));
  const std::string linkToFifo = dir.file("link.vpf");
  ASSERT_EQ(::symlink(fifo.c_str(), linkToFifo.c_str()), 0);
  // Opening a pipe for reading normally waits until somebody opens it for writing, and a link to
  // it does the same. /dev/null would not wait; it is here because it is not a regular file
  // either.
  for (const std::string& path : {fifo, linkToFifo, std::string("/dev/null")}) {
    std::vector<uint8_t> bytes;
    // `fd` and `read` start at the opposite of what is expected, so that a call which never ran
    // cannot pass.
    int fd = 0;
    bool read = true;
    EXPECT_TRUE(test::FinishesWithoutBlocking(fifo, [&] {
      fd = OpenRegularFile(path);
      read = ReadFileBytes(path, bytes);
    })) << path;
    EXPECT_EQ(fd, -1) << path;
    EXPECT_FALSE(read) << path;
  }
  const std::string regular = dir.write("p.vpf", "abc");
  const int fd = OpenRegularFile(regular);
  ASSERT_GE(fd, 0);
  // O_NONBLOCK is a common way to open a pipe without waiting; whoever gets the descriptor must
  // not find the flag still set.
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  ::close(fd);
}

TEST(FileIo, ReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  test::TempDir dir;
  const std::string target = dir.write("page.htm", "old");
  // The ids need not belong to any account, since chown takes plain numbers.
  ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, std::string("new"), error)) << error;
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
}

TEST(FileIo, NamesNearTheLengthLimitCanBeReplaced) {
  test::TempDir dir;
  // The name has 254 characters, one short of the usual limit of 255, so a temporary name made by
  // adding a few characters to it would be refused.
  const std::string target = dir.write(std::string(250, 'n') + ".htm", "old");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, std::string("new"), error)) << error;
  EXPECT_EQ(test::ReadText(target), "new");
  EXPECT_EQ(ListFolder(dir.path()).size(), 1u);
}

TEST(FileIo, RewriteInPlaceKeepsTheFileAndItsLinks) {
  test::TempDir dir;
  const std::string target = dir.write("a.htm", "old text");
  const std::string other = dir.file("b.htm");
  ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
  std::string error;
  ASSERT_TRUE(RewriteFileInPlace(target, {'n', 'e', 'w'}, error)) << error;
  // Read through the other name: had the file been replaced, b.htm would still hold the old text.
  EXPECT_EQ(test::ReadText(other), "new");
  EXPECT_EQ(ListFolder(dir.path()).size(), 2u);
}

TEST(FileIo, ALinkAtTheNameIsReplacedAndWhatItPointsToIsLeftAlone) {
  test::TempDir dir;
  const std::string outside = dir.write("outside/passwd", "keep");
  ASSERT_EQ(::chmod(outside.c_str(), 0600), 0);
  const std::string target = dir.file("album/page0.htm");
  ::mkdir(dir.file("album").c_str(), 0777);
  ASSERT_EQ(::symlink(outside.c_str(), target.c_str()), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, std::string("page"), error)) << error;
  EXPECT_EQ(test::ReadText(outside), "keep");
  EXPECT_EQ(test::ReadText(target), "page");
  struct stat info;
  // lstat looks at the name itself. stat would follow a link that was still there and report a
  // regular file in both cases.
  ASSERT_EQ(::lstat(target.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_NE(info.st_mode & 0777, 0600u);  // nothing is taken over from the link's target
}

// Runs `check` as an ordinary user, in a child process when this test runs as root (root
// writes any file); true when it passed.
bool AsOrdinaryUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  // The child's only way to report is its exit status, so `check` has to return its result; a
  // gtest expectation that failed in there would not reach the parent.
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    // _Exit skips destructors and exit handlers, so the child does not clean up the temporary
    // folder that the parent still uses.
    std::_Exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  // A failed fork or a child ended by a signal counts as not passed.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileIo, ARewriteThatCannotOpenTheFileLeavesNoCopy) {
  test::TempDir dir;
  const std::string target = dir.write("a.htm", "old text");
  ASSERT_EQ(::link(target.c_str(), dir.file("b.htm").c_str()), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);  // a copy could be made beside it
  EXPECT_TRUE(AsOrdinaryUser([&] {
    std::string error;
    return !RewriteFileInPlace(target, {'n', 'e', 'w'}, error) && error.find(target) != std::string::npos;
  }));
  EXPECT_EQ(test::ReadText(target), "old text");
  // The two entries are a.htm and b.htm; a third would be a copy left behind.
  EXPECT_EQ(ListFolder(dir.path(), ListingScope::Everything).size(), 2u);
}

}  // namespace
}  // namespace velmor
