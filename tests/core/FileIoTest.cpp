#include "core/FileIo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
  EXPECT_EQ(info.st_mode & 07777, 0750u);
}

TEST(FileIo, FailedWriteReportsAndKeepsNothing) {
  test::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir.file("missing/p.vpf"), std::string("x"), error));
  EXPECT_FALSE(error.empty());
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(ReadFileBytes(dir.file("missing/p.vpf"), bytes));
  EXPECT_FALSE(ReadFileBytes(dir.path(), bytes));
}

TEST(FileIo, SpecialFilesAreRefusedWithoutBlocking) {
  test::TempDir dir;
  const std::string fifo = dir.file("pipe.vpf");
  ASSERT_TRUE(test::MakeFifo(fifo));
  const std::string linkToFifo = dir.file("link.vpf");
  ASSERT_EQ(::symlink(fifo.c_str(), linkToFifo.c_str()), 0);
  for (const std::string& path : {fifo, linkToFifo, std::string("/dev/null")}) {
    std::vector<uint8_t> bytes;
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
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  ::close(fd);
}

TEST(FileIo, ReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  test::TempDir dir;
  const std::string target = dir.write("page.htm", "old");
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
  EXPECT_EQ(test::ReadText(other), "new");
  EXPECT_EQ(ListFolder(dir.path()).size(), 2u);
}

}  // namespace
}  // namespace velmor
