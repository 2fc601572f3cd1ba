#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "TempDir.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "pictures/PictureBatch.h"

namespace velmor {
namespace {

class PictureBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
      const std::string path = test::WritePicture(source, name, 40, 20);
      sources.push_back({path, StripExtension(name), "png", kFormatPng, nullptr, static_cast<int>(sources.size())});
    }
    recipe.pictureType = "png";
    recipe.width = 10;
    recipe.resizeMode = ResizeMode::FixWidth;
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(target.path())) names.push_back(entry.name);
    return names;
  }

  test::TempDir source;
  test::TempDir target;
  std::vector<SourcePicture> sources;
  PictureRecipe recipe;
};

TEST_F(PictureBatchTest, ItemsAreMadeOnTheirOwnInAnyOrder) {
  const PictureBatch batch = PictureBatch::Plan(sources, recipe, {nullptr, 1}, target.path());
  ASSERT_EQ(batch.Items().size(), 4u);
  EXPECT_EQ(batch.Items()[3].target, target.file("d4.png"));
  for (size_t item : {3u, 0u}) EXPECT_EQ(batch.MakeItem(item), "");
  EXPECT_EQ(Written(), (std::vector<std::string>{"a1.png", "d4.png"}));
  CxImage made;
  ASSERT_TRUE(made.Load(target.file("d4.png"), kFormatPng));
  EXPECT_EQ(made.GetWidth(), 10);
  EXPECT_EQ(made.GetHeight(), 5);
}

TEST_F(PictureBatchTest, ACancelledBatchLeavesWholeFilesAndSaysHowFarItGot) {
  const PictureBatch batch = PictureBatch::Plan(sources, recipe, {nullptr, 0}, target.path());
  JobControl* watched = nullptr;
  JobControl job([&](const JobProgress& progress) {
    if (progress.done == 2) watched->Cancel();
  });
  watched = &job;
  EXPECT_EQ(batch.Run(job), 2);
  EXPECT_EQ(job.Progress().done, 2);
  EXPECT_EQ(job.Progress().total, 4);
  EXPECT_TRUE(job.Failures().empty());
  // Only the two finished pictures, each complete: no temporary or partial file is left.
  ASSERT_EQ(Written(), (std::vector<std::string>{"a0.png", "b1.png"}));
  for (const std::string& name : Written()) {
    CxImage made;
    EXPECT_TRUE(made.Load(target.file(name), kFormatPng)) << name;
  }
}

}  // namespace
}  // namespace velmor
