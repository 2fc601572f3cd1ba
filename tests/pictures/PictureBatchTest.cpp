/*
 * Plans picture batches over real temporary folders, runs them, and checks the files on disk
 * against what the job reports. A plan joins the sources, a recipe, the naming and a destination;
 * its items are then made singly, as a whole run, or together with a second batch over the same
 * sources. The job carries the worker count and cancellation into the run, and progress and
 * failures out of it. Tests change the shared sources or recipe before planning.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PictureFixtures.h"
#include "TempDir.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "pictures/PictureBatch.h"
#include "tools/CTRenamer.h"

namespace velmor {
namespace {

// Gives each test four 40 x 20 PNGs and a recipe that fixes the width at 10, so an ordinary result
// is 10 x 5.
class PictureBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
      const std::string path = test::WritePicture(source, name, 40, 20);
      // The index is the number of sources before this one is added, so it equals the position, 0
      // to 3. Without a renamer it supplies the number in the target name.
      sources.push_back({path, StripExtension(name), "png", kFormatPng, nullptr, static_cast<int>(sources.size())});
    }
    recipe.pictureType = "png";
    recipe.width = 10;
    recipe.resizeMode = ResizeMode::FixWidth;
  }
  // Lists what is really on disk, subfolders included, so a leftover temporary file would make a
  // comparison fail.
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
  // The 1 is the starting number added to each source's index: d has index 3 and becomes d4.png.
  const PictureBatch batch = PictureBatch::Plan(sources, recipe, {nullptr, 1, {}}, target.path());
  ASSERT_EQ(batch.Items().size(), 4u);
  EXPECT_EQ(batch.Items()[3].target, target.file("d4.png"));
  // Making the last item first must not change its number, since names are fixed by the plan. An
  // empty text means success.
  for (size_t item : {3u, 0u}) EXPECT_EQ(batch.MakeItem(item), "");
  EXPECT_EQ(Written(), (std::vector<std::string>{"a1.png", "d4.png"}));
  CxImage made;
  ASSERT_TRUE(made.Load(target.file("d4.png"), kFormatPng));
  EXPECT_EQ(made.GetWidth(), 10);
  EXPECT_EQ(made.GetHeight(), 5);
}

TEST_F(PictureBatchTest, ACancelledBatchLeavesWholeFilesAndSaysHowFarItGot) {
  const PictureBatch batch = PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, target.path());
  // The callback has to cancel the very job it is passed to, which does not exist yet while the
  // lambda is written. The pointer is filled in after construction and must be set before the run.
  JobControl* watched = nullptr;
  JobControl job([&](const JobProgress& progress) {
    if (progress.done == 2) watched->Cancel();
  });
  watched = &job;
  // One worker, so that no later picture is under way when the cancel comes.
  job.SetWorkers(1);
  EXPECT_EQ(batch.Run(job), 2);
  EXPECT_EQ(job.Progress().done, 2);
  // The total stays at the planned four, so done against total tells how far the batch got.
  // Cancelled pictures do not count as failures.
  EXPECT_EQ(job.Progress().total, 4);
  EXPECT_TRUE(job.Failures().empty());
  // Only the two finished pictures, each complete: no temporary or partial file is left.
  ASSERT_EQ(Written(), (std::vector<std::string>{"a0.png", "b1.png"}));
  for (const std::string& name : Written()) {
    CxImage made;
    EXPECT_TRUE(made.Load(target.file(name), kFormatPng)) << name;
  }
}

// Kept items are no work: neither made nor reported, in one pass and in two paired ones.
TEST_F(PictureBatchTest, KeptItemsAreNeitherMadeNorReported) {
  const auto keepBAndD = [](const PlannedPicture& item) {
    return item.source.title == "b" || item.source.title == "d";
  };
  PictureBatch batch = PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, target.path());
  // Keeping has to be settled before the run, because the kept items are left out of the job's
  // total.
  batch.KeepUnchanged(keepBAndD);
  JobControl job;
  std::vector<char> written;
  EXPECT_EQ(batch.Run(job, &written), 2);
  // One flag for each planned item, kept ones included, so positions still match the plan.
  EXPECT_EQ(written, (std::vector<char>{1, 0, 1, 0}));
  EXPECT_EQ(job.Progress().total, 2);
  EXPECT_EQ(Written(), (std::vector<std::string>{"a0.png", "c2.png"}));

  test::TempDir large;
  PictureBatch second = PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, large.path());
  // The second batch keeps only b, so d is made for this batch although the first one keeps it.
  // That gives 2 + 3 = 5 files.
  second.KeepUnchanged([](const PlannedPicture& item) { return item.source.title == "b"; });
  JobControl paired;
  std::vector<char> firstWritten, secondWritten;
  EXPECT_EQ(PictureBatch::RunPaired(batch, second, paired, &firstWritten, &secondWritten), 5);
  EXPECT_EQ(firstWritten, (std::vector<char>{1, 0, 1, 0}));
  EXPECT_EQ(secondWritten, (std::vector<char>{1, 0, 1, 1}));
  EXPECT_EQ(paired.Progress().total, 5);
  EXPECT_EQ(paired.Progress().done, 5);
}

std::vector<uint8_t> Bytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

TEST_F(PictureBatchTest, WorkersWriteTheFilesOfOneWorkerByteForByte) {
  // JPEGs large enough to be decoded reduced, among the PNGs.
  for (const char* name : {"e.jpg", "f.jpg", "g.jpg"}) {
    const std::string path = test::WritePicture(source, name, 900, 600, {20, 140, 90});
    sources.push_back({path, StripExtension(name), "jpg", kFormatJpeg, nullptr, static_cast<int>(sources.size())});
  }
  // The four PNGs are converted as well, so all seven results go through the JPEG encoder.
  recipe.pictureType = "jpg";
  recipe.jpegQuality = 70;
  recipe.border = true;
  test::TempDir alone;
  JobControl job;
  job.SetWorkers(1);
  EXPECT_EQ(PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, alone.path()).Run(job), 7);
  job.SetWorkers(4);
  EXPECT_EQ(PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, target.path()).Run(job), 7);
  // Makes sure the loop below has seven files to compare and cannot pass on an empty folder.
  ASSERT_EQ(Written().size(), 7u);
  for (const std::string& name : Written()) EXPECT_EQ(Bytes(target.file(name)), Bytes(alone.file(name))) << name;
}

TEST_F(PictureBatchTest, AFailingPictureAmongWorkersIsReportedInItsPlace) {
  // Replaces the contents after the source was listed, so the plan still includes c and the
  // failure appears only when it is read.
  source.write("c.png", "not a picture");
  std::vector<std::string> finished;
  JobControl job([&](const JobProgress& progress) {
    // Records an item only when the done count has passed the number already recorded. A second
    // report with done at 3 finds three entries and adds nothing.
    if (finished.size() < static_cast<size_t>(progress.done)) finished.push_back(progress.item);
  });
  job.SetWorkers(3);
  EXPECT_EQ(PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, target.path()).Run(job), 3);
  // The failed picture keeps its number: d is still d3.
  EXPECT_EQ(Written(), (std::vector<std::string>{"a0.png", "b1.png", "d3.png"}));
  EXPECT_EQ(job.Failures(), (std::vector<ItemFailure>{{sources[2].path, kUnreadablePictureReason}}));
  std::vector<std::string> paths;
  for (const SourcePicture& picture : sources) paths.push_back(picture.path);
  // Completion is reported in plan order even with three workers, and the failed picture takes its
  // turn like the others.
  EXPECT_EQ(finished, paths);
}

TEST_F(PictureBatchTest, OfPicturesNamedAlikeTheLastMakesTheFileAtAnyWorkerCount) {
  // A square source gives 10 x 10 where the first picture gives 10 x 5, so the height of a0.png
  // tells which of the two made it.
  sources[3].path = test::WritePicture(source, "square.png", 40, 40);
  sources[3].title = "a";
  sources[3].index = 0;  // named a0.png, as the first picture
  for (int workers : {1, 4}) {
    test::TempDir out;
    const PictureBatch batch = PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, out.path());
    JobControl job;
    job.SetWorkers(workers);
    // Three files come from four items. The replaced picture still counts as done and is not a
    // failure, and the shared target is listed once.
    EXPECT_EQ(batch.Run(job), 3) << workers;
    EXPECT_EQ(job.Progress().done, 4);
    EXPECT_TRUE(job.Failures().empty());
    EXPECT_EQ(batch.RepeatedTargets(), std::vector<std::string>{out.file("a0.png")});
    CxImage made;
    ASSERT_TRUE(made.Load(out.file("a0.png"), kFormatPng));
    EXPECT_EQ(made.GetHeight(), 10) << workers;  // the square, not the first picture
  }
}

// (name, width x height) of every file of a folder.
std::vector<std::pair<std::string, std::string>> Sizes(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> sizes;
  for (const FolderEntry& entry : ListFolder(folder)) {
    CxImage made;
    made.Load(JoinPath(folder, entry.name), FormatOfFileName(entry.name));
    sizes.emplace_back(entry.name, std::to_string(made.GetWidth()) + "x" + std::to_string(made.GetHeight()));
  }
  return sizes;
}

TEST_F(PictureBatchTest, PairedBatchesDecodeOnceAndWriteTheFilesOfTwoRuns) {
  const std::string photo = test::WritePicture(source, "e.jpg", 900, 600, {20, 140, 90});
  sources.push_back({photo, "e", "jpg", kFormatJpeg, nullptr, 4});
  // Unreadable for both batches: four good pictures out of five, made twice, give the 8 files
  // expected below.
  source.write("c.png", "not a picture");
  PictureRecipe large;
  large.width = large.height = 60;
  large.resizeMode = ResizeMode::FixProportional;
  large.border = true;
  test::TempDir largeFolder, apartSmall, apartLarge;
  JobControl apart;
  // The reference runs use one worker and one batch at a time, so sharing a decode cannot
  // influence them.
  apart.SetWorkers(1);
  PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, apartSmall.path()).Run(apart);
  PictureBatch::Plan(sources, large, {nullptr, 1, {}}, apartLarge.path()).Run(apart);

  std::vector<std::string> finished;
  JobControl job([&](const JobProgress& progress) {
    // Each source counts once for each batch, so its name is recorded twice in a row and the
    // failed c.png also appears twice.
    if (finished.size() < static_cast<size_t>(progress.done)) finished.push_back(FileNameOf(progress.item));
  });
  const PictureBatch first = PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, target.path());
  const PictureBatch second = PictureBatch::Plan(sources, large, {nullptr, 1, {}}, largeFolder.path());
  job.SetWorkers(3);
  EXPECT_EQ(PictureBatch::RunPaired(first, second, job), 8);
  // Only names and sizes are compared for the small pictures. They come from the decode chosen for
  // the large ones, so their bytes may differ from those of a separate run.
  EXPECT_EQ(Sizes(target.path()), Sizes(apartSmall.path()));
  EXPECT_EQ(Sizes(largeFolder.path()), Sizes(apartLarge.path()));
  // The larger size decides the decode, so the large pictures are those of a run of their own.
  for (const FolderEntry& entry : ListFolder(largeFolder.path())) {
    EXPECT_EQ(Bytes(largeFolder.file(entry.name)), Bytes(apartLarge.file(entry.name))) << entry.name;
  }
  EXPECT_EQ(finished, (std::vector<std::string>{"a.png", "a.png", "b.png", "b.png", "c.png", "c.png", "d.png", "d.png",
                                                "e.jpg", "e.jpg"}));
  EXPECT_EQ(job.Failures(), (std::vector<ItemFailure>{{sources[2].path, kUnreadablePictureReason},
                                                      {sources[2].path, kUnreadablePictureReason}}));
}

// A file of the batch may never be one of its own pictures, however the destination is
// spelled: the same folder, a hard link of a source, a folder reached through a link.
TEST_F(PictureBatchTest, NeverWritesOverItsOwnSources) {
  std::filesystem::create_directories(target.file("links"));
  // A hard link is a second name for the same file, so comparing paths would not reveal it. Only
  // b.png is refused in this folder; the other names there belong to no source.
  std::filesystem::create_hard_link(source.file("b.png"), target.file("links/b.png"));
  std::filesystem::create_directory_symlink(source.path(), target.file("through"));
  const struct {
    std::string folder;
    std::vector<std::string> refused;
  } cases[] = {
      {source.path(), {"a.png", "b.png", "c.png", "d.png"}},
      {source.path() + "/./", {"a.png", "b.png", "c.png", "d.png"}},
      {target.file("links"), {"b.png"}},
      {target.file("through"), {"a.png", "b.png", "c.png", "d.png"}},
  };
  CTRenamer keepNames;  // the plain pattern keeps the source name
  for (const auto& c : cases) {
    JobControl job;
    const PictureBatch batch = PictureBatch::Plan(sources, recipe, {&keepNames, 0, {}}, c.folder);
    batch.Run(job);
    std::vector<std::string> refused;
    for (const ItemFailure& failure : job.Failures()) {
      // Searching backwards from position 0 can match only at the start, so this tests the prefix
      // and lets details follow it.
      EXPECT_EQ(failure.reason.rfind(kOwnSourceReason, 0), 0u) << failure.reason;
      refused.push_back(FileNameOf(failure.item));
    }
    EXPECT_EQ(refused, c.refused) << c.folder;
  }
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
    CxImage original;
    ASSERT_TRUE(original.Load(source.file(name), kFormatPng));
    // A picture written over its source would be 10 wide.
    EXPECT_EQ(original.GetWidth(), 40) << name;
  }
}

// A name that is not one path component is refused like a failed write: nothing is written
// outside the destination.
TEST_F(PictureBatchTest, NamesLeavingTheDestinationAreRefused) {
  sources.resize(1);
  // Two levels deep, so that ../../x would land directly in the target folder, where the listing
  // below would show it.
  std::filesystem::create_directories(target.file("out/deep"));
  CTRenamer escaping;
  for (const char* text : {"../../x", "sub/x", "/tmp/x"}) {
    // The custom text becomes part of the file name, which lets a separator in it reach the
    // planned target.
    escaping.slots[CTRenamer::kMiddle] = {kSlotCustomName, 1, 1, 1, text, 0};
    JobControl job;
    EXPECT_EQ(PictureBatch::Plan(sources, recipe, {&escaping, 0, {}}, target.file("out/deep")).Run(job), 0) << text;
    ASSERT_EQ(job.Failures().size(), 1u) << text;
    EXPECT_EQ(job.Failures()[0].reason.rfind(kNotAFileNameReason, 0), 0u) << job.Failures()[0].reason;
  }
  EXPECT_EQ(Written(), (std::vector<std::string>{"out"}));
  EXPECT_TRUE(ListFolder(target.file("out/deep")).empty());
}

TEST_F(PictureBatchTest, APictureThatCannotBeMadeAtTheAskedSizeFails) {
  sources.resize(1);
  // Stretch takes the box as it is, so both sides are asked for at 65535, over four billion
  // pixels. The refusal is an ordinary item failure whose reason ends with the size.
  recipe.resizeMode = ResizeMode::Stretch;
  recipe.width = recipe.height = 65535;
  JobControl job;
  EXPECT_EQ(PictureBatch::Plan(sources, recipe, {nullptr, 0, {}}, target.path()).Run(job), 0);
  EXPECT_EQ(job.Failures(),
            (std::vector<ItemFailure>{{sources[0].path, std::string(kUnmakableSizeReason) + "65535 x 65535"}}));
  EXPECT_TRUE(Written().empty());
}

}  // namespace
}  // namespace velmor
