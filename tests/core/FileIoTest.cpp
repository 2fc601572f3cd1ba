#include "core/FileIo.h"

#include <gtest/gtest.h>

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

TEST(FileIo, FailedWriteReportsAndKeepsNothing) {
  test::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir.file("missing/p.vpf"), std::string("x"), error));
  EXPECT_FALSE(error.empty());
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(ReadFileBytes(dir.file("missing/p.vpf"), bytes));
}

}  // namespace
}  // namespace velmor
