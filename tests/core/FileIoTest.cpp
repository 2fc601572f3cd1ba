#include "core/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace velmor
