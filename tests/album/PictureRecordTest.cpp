/*
 * Checks when a repeated table album run may leave a picture alone and when it has to make it
 * again. A first run fills the album, something is changed, and a second run follows; write times
 * show which pictures were made again, and a byte comparison with a run into a fresh folder shows
 * that reuse did not alter the result. Both runs draw on the fixture's records and picture list,
 * so a change reaches both and has to be undone before the next case. The recipe text is tested on
 * its own, value by value.
 */
#include <filesystem>
#include <functional>
#include <map>

#include "EngineFixture.h"
#include "PictureFiles.h"
#include "album/PictureRecord.h"
#include "album/WizardRecords.h"
#include "imaging/ColourManagement.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // path below the album: bytes
using Times = std::map<std::string, fs::file_time_type>;

// Each source gives a thumbnail and a large picture, so a full run writes 2 * 6 = 12 pictures.
constexpr int kPictures = 6;

// Table runs over a picture list into "album", and full runs with the same records into
// fresh folders to compare with.
class PictureReuse : public test::EngineTest {
 protected:
  void SetUp() override {
    records.table.rows = 2;
    records.table.templatePath = dir.write("tpl/album.htm", "<html>\n<body><velmor_fa></body>\n</html>");
    records.largeImages.useLargeImages = 1;
    for (int i = 0; i < kPictures; ++i) {
      const std::string path = dir.file("src/p" + std::to_string(i) + ".jpg");
      // Widths run from 90 to 95, so no two sources have the same size.
      ASSERT_TRUE(test::WritePicture(path, 90 + i, 60));
      ASSERT_TRUE(pictures.AddFile(path));
    }
  }
  // A run into `folder` (below the temporary folder) with `workers` threads; `job` may stop it.
  AlbumOutcome RunInto(const std::string& folder, int workers = 1, JobControl* stopping = nullptr) {
    // The destination is set in a copy, taken at the moment of the call. The shared records stay
    // free of a folder, and changes a test made to them earlier are included.
    TableWizardRecords own = records;
    own.folders.destinationFolder = dir.file(folder);
    fs::create_directories(own.folders.destinationFolder);
    JobControl job;
    // The worker count is set on whichever control is used, so a caller's own control also gets
    // the value of `workers`.
    JobControl& used = stopping ? *stopping : job;
    used.SetWorkers(workers);
    return RunTableAlbum(own, pictures, prompter, used);
  }
  // Every file of the album but its record.
  Files Contents(const std::string& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.file(folder))) {
      // Keys are relative to the folder, so two albums in different places compare file by file;
      // the map makes the order of the walk irrelevant.
      const std::string name = fs::relative(entry.path(), dir.file(folder)).string();
      if (entry.is_regular_file() && name != PictureRecord::kFileName)
        files[name] = test::ReadText(entry.path().string());
    }
    return files;
  }
  // Needs an album with large pictures to exist already: directory_iterator throws when one of the
  // two folders is missing.
  Times PictureTimes() {
    Times times;
    for (const char* folder : {"images/thumbnails", "images/largeimages"}) {
      for (const auto& entry : fs::directory_iterator(dir.file(std::string("album/") + folder))) {
        times[fs::relative(entry.path(), dir.file("album")).string()] = entry.last_write_time();
      }
    }
    return times;
  }
  // The pictures written since `before`.
  std::vector<std::string> Rewritten(const Times& before) {
    std::vector<std::string> changed;
    for (const auto& [name, time] : PictureTimes()) {
      // A name that was not there before counts as written. A picture that has vanished is not
      // reported, since only present files are walked. The map yields sorted names, so expected
      // lists must be sorted as well, with largeimages ahead of thumbnails.
      if (!before.contains(name) || before.at(name) != time) changed.push_back(name);
    }
    return changed;
  }
  // Moves the write time five seconds ahead and leaves the bytes alone, so the source looks newer
  // but must give the same pictures again.
  void Touch(int picture) {
    const fs::path path = dir.file("src/p" + std::to_string(picture) + ".jpg");
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
  }

  TableWizardRecords records;
  PictureList pictures;
};

TEST_F(PictureReuse, ASecondRunKeepsEveryPictureAndATouchedSourceIsMadeAgainAtAnyWorkerCount) {
  for (int workers : {1, 4}) {
    SCOPED_TRACE(workers);
    // Without this, the round with 4 workers would find the pictures of the round with 1 worker,
    // and its first run would not write all 12.
    fs::remove_all(dir.file("album"));
    const AlbumOutcome full = RunInto("album", workers);
    ASSERT_TRUE(full.Clean());
    EXPECT_EQ(full.picturesWritten, 2 * kPictures);
    const Files made = Contents("album");
    ASSERT_EQ(made.size(), 3u * kPictures + 2);  // the pictures, their large pages and two album pages

    Times before = PictureTimes();
    const AlbumOutcome second = RunInto("album", workers);
    ASSERT_TRUE(second.Clean());
    EXPECT_EQ(second.picturesWritten, 0);
    // Only pictures are reused: the second run writes as many pages as the first.
    EXPECT_EQ(second.pagesWritten, full.pagesWritten);
    EXPECT_TRUE(Rewritten(before).empty());
    EXPECT_EQ(Contents("album"), made);

    // File names count from 1, so sources 0, 3 and 5 are the pictures 01, 04 and 06; at two
    // pictures each, that makes the 6 expected below.
    for (int picture : {0, 3, 5}) Touch(picture);
    before = PictureTimes();
    const AlbumOutcome touched = RunInto("album", workers);
    ASSERT_TRUE(touched.Clean());
    EXPECT_EQ(touched.picturesWritten, 6);
    EXPECT_EQ(Rewritten(before),
              (std::vector<std::string>{"images/largeimages/p0_big_01.jpg", "images/largeimages/p3_big_04.jpg",
                                        "images/largeimages/p5_big_06.jpg", "images/thumbnails/p0_small_01.jpg",
                                        "images/thumbnails/p3_small_04.jpg", "images/thumbnails/p5_small_06.jpg"}));
    EXPECT_EQ(Contents("album"), made);
  }
}

// Each change makes again the pictures it names (or a count of them), and the album is then the
// same as a full run with the same values into a fresh folder.
TEST_F(PictureReuse, WhatMakesPicturesAgain) {
  const std::string record = dir.file("album/") + PictureRecord::kFileName;
  const std::string thumbnail = dir.file("album/images/thumbnails/p2_small_03.jpg");
  // These lists serve only through their length: 12 entries when all pictures are made again, 6
  // when just the thumbnails are.
  const std::vector<std::string> all(2 * kPictures, "*");
  const std::vector<std::string> thumbnails(kPictures, "*");
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> rewritten;  // "*" for a picture not named
  };
  // The lambdas hold references and run only when the loop calls them, after the album exists; the
  // record and the pictures they damage are not there yet when the table is built.
  const std::vector<Case> cases = {
      {"rebuild every picture", [&] { records.folders.rebuildAll = 1; }, all},
      {"no record", [&] { fs::remove(record); }, all},
      {"damaged record",
       [&] {
         // Flips one bit in the middle of the record and keeps its length. One such bit is enough
         // for nothing to be reused.
         std::string text = test::ReadText(record);
         text[text.size() / 2] ^= 1;
         dir.write("album/" + std::string(PictureRecord::kFileName), text);
       },
       all},
      {"foreign record", [&] { dir.write("album/" + std::string(PictureRecord::kFileName), "velmor\n"); }, all},
      {"thumbnail quality", [&] { records.thumbnails.jpegQuality = 90; }, thumbnails},
      {"colour management", [&] { SetColourManagement(false); }, all},
      {"adjustments",
       [&] { pictures.entries[1].rotation = 90; },
       {"images/largeimages/p1_big_02.jpg", "images/thumbnails/p1_small_02.jpg"}},
      {"large picture size", [&] { records.largeImages.width = 300; }, all},
      {"picture changed by hand",
       [&] { dir.write("album/images/thumbnails/p2_small_03.jpg", "not it"); },
       {"images/thumbnails/p2_small_03.jpg"}},
      {"picture removed", [&] { fs::remove(thumbnail); }, {"images/thumbnails/p2_small_03.jpg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.file("album"));
    fs::remove_all(dir.file("fresh"));
    // Taken before the change, so that the end of the loop can put the records back.
    const TableWizardRecords kept = records;
    ASSERT_TRUE(RunInto("album").Clean());
    const Times before = PictureTimes();
    c.change();
    const AlbumOutcome again = RunInto("album");
    ASSERT_TRUE(again.Clean());
    const std::vector<std::string> rewritten = Rewritten(before);
    // Looking at the first entry is enough, because a list holds either only stars or only names.
    if (c.rewritten.front() == "*") {
      EXPECT_EQ(rewritten.size(), c.rewritten.size());
    } else {
      EXPECT_EQ(rewritten, c.rewritten);
    }
    // The run's own count has to agree with what the write times on disk show.
    EXPECT_EQ(again.picturesWritten, static_cast<int>(rewritten.size()));
    // Uses the changed records too, so this is the album the second run should have arrived at.
    ASSERT_TRUE(RunInto("fresh").Clean());
    EXPECT_EQ(Contents("album"), Contents("fresh"));
    // Whatever a case changes outside the album folder must be put back here. Rotation and colour
    // management are not part of the records, so restoring those alone would let them leak into
    // the next case; a new case that touches something else needs its own line.
    records = kept;
    pictures.entries[1].rotation = 0;
    SetColourManagement(true);
  }
}

// A run stopped after two pictures remembers only what it wrote: the pictures it did not
// reach are made at the new quality by the next run, which then equals a full run.
TEST_F(PictureReuse, ACancelledRunClaimsOnlyThePicturesItWrote) {
  ASSERT_TRUE(RunInto("album").Clean());
  records.thumbnails.jpegQuality = 95;
  records.largeImages.jpegQuality = 95;
  // The callback has to cancel the very control it is handed to, so it goes through a pointer that
  // is filled in after construction and before the run starts.
  JobControl* self = nullptr;
  JobControl stopping([&](const JobProgress& progress) {
    if (progress.done >= 4) self->Cancel();
  });
  self = &stopping;
  const AlbumOutcome stopped = RunInto("album", 1, &stopping);
  ASSERT_TRUE(stopped.cancelled);
  // Makes sure the stop came early enough: had all 12 been written, the next run would have
  // nothing left to prove.
  ASSERT_LT(stopped.picturesWritten, 2 * kPictures);

  const AlbumOutcome finished = RunInto("album");
  ASSERT_TRUE(finished.Clean());
  // The two runs together write each picture once at the new quality: had the first managed 4, the
  // second would write 12 - 4 = 8. Pictures left from the very first run must not pass for new
  // ones.
  EXPECT_EQ(finished.picturesWritten, 2 * kPictures - stopped.picturesWritten);
  ASSERT_TRUE(RunInto("fresh").Clean());
  EXPECT_EQ(Contents("album"), Contents("fresh"));
}

TEST(PictureRecipeText, NamesEveryValueThatDecidesThePicture) {
  PictureRecipe recipe;
  SourcePicture source;
  const std::string plain = PictureRecipeText(recipe, nullptr, source);
  // Each entry changes one value away from its default. A value equal to the default would leave
  // the text as it was and fail the test, so a new entry needs one that differs.
  std::vector<std::function<void()>> changes = {
      [&] { recipe.width = 99; },
      [&] { recipe.height = 99; },
      [&] { recipe.resizeMode = ResizeMode::FixWidth; },
      [&] { recipe.border = true; },
      [&] { recipe.borderWidth = 3; },
      [&] { recipe.borderColor = 0xff; },
      [&] { recipe.pictureType = "png"; },
      [&] { recipe.jpegQuality = 50; },
      [&] { recipe.metadata = MetadataChoice::None; },
      [&] { recipe.scale = 2; },
      [&] { source.format = kFormatPng; },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // Both structures are restored after each step, so a difference from `plain` can come only
    // from the one change under test.
    const PictureRecipe keptRecipe = recipe;
    const SourcePicture keptSource = source;
    changes[i]();
    EXPECT_NE(PictureRecipeText(recipe, nullptr, source), plain) << "change " << i;
    recipe = keptRecipe;
    source = keptSource;
  }
  // The second recipe is optional; merely giving one must change the text, with the first recipe
  // and the source as they were.
  const PictureRecipe other{300, 300};
  EXPECT_NE(PictureRecipeText(recipe, &other, source), plain);
  Adjustments sharpened;
  sharpened.sharpenFlag = true;
  // The source holds just a pointer, so `sharpened` has to live until the text is made.
  source.adjustments = &sharpened;
  EXPECT_NE(PictureRecipeText(recipe, nullptr, source), plain);
}

}  // namespace
}  // namespace velmor
