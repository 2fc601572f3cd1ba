/*
 * Tests the making of thumbnails from the options to the written files. The option checks, the
 * preview canvas and the steps that resize, frame and save are tested on their own first, then
 * together through MakeThumbnails. That function resizes a picture, applies the entry's
 * adjustments, draws the frame and saves the result under a name from the pattern. Its tests keep
 * source and target in separate temporary folders, so a listing of the target shows just what a
 * run wrote. Messages are read from the recording prompter and unreadable pictures from the job's
 * failures.
 */
#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "TempDir.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/RecordingPrompter.h"
#include "pictures/PictureBatch.h"
#include "pictures/ThumbnailMaker.h"
#include "pictures/ThumbnailOptions.h"

namespace velmor {
namespace {

using test::SolidPicture;

TEST(ThumbnailOptionsTest, DefaultsAndRules) {
  ThumbnailOptions options;
  EXPECT_EQ(options.pictureType, "Same as orginal");
  EXPECT_EQ(options.thumbWidth, 100);
  EXPECT_EQ(options.thumbHeight, 100);
  EXPECT_EQ(options.resizeMode, ResizeMode::Stretch);
  EXPECT_EQ(options.jpegQuality, 100);
  EXPECT_FALSE(options.QualityEnabled());
  EXPECT_FALSE(options.useBorder);
  EXPECT_EQ(options.borderWidth, 1);
  EXPECT_EQ(options.borderColor, 0xFFFFFFu);
  EXPECT_EQ(options.sampleName, "OrginalName.ext");
  // The default pattern passes the original name through and adds the extension.
  EXPECT_EQ(options.namePattern.MakeName("photo", "png"), "photo.png");

  options.thumbWidth = 0;
  options.thumbHeight = -3;
  options.borderWidth = 2;
  // Only values below one are raised: 0 and -3 become 1, while the border width of 2 stays.
  options.RaiseSizesToOne();
  EXPECT_EQ(options.thumbWidth, 1);
  EXPECT_EQ(options.thumbHeight, 1);
  EXPECT_EQ(options.borderWidth, 2);
  EXPECT_EQ(AtLeastOne(0), 1);
  EXPECT_EQ(AtLeastOne(250), 250);
}

// The type text must match exactly, in case and in spelling. "Same as orginal" is the accepted
// form, so changing its spelling in one place alone would make the default type fail this check. A
// refused type gives one message, an accepted one none.
TEST(ThumbnailOptionsTest, OnlyTheFourTypeTextsAreAccepted) {
  const struct {
    const char* type;
    bool accepted;
  } cases[] = {
      {"Same as orginal", true},
      {"jpg", true},
      {"gif", true},
      {"png", true},
      {"bmp", false},
      {"JPG", false},
      {"", false},
      {"Same as original", false},
  };
  for (const auto& c : cases) {
    ThumbnailOptions options;
    options.pictureType = c.type;
    RecordingPrompter prompter;
    EXPECT_EQ(options.CheckType(prompter), c.accepted) << c.type;
    EXPECT_EQ(prompter.Texts(),
              c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Wrong type declaration"});
    // Quality depends on the type alone and applies to "jpg", not to "Same as orginal", even
    // though that type can write JPEG files too.
    EXPECT_EQ(options.QualityEnabled(), std::string(c.type) == "jpg");
  }
}

TEST(OptionsPreviewTest, ShowsTheFirstPictureAfterTheTypesCompression) {
  ThumbnailOptions options;
  PictureList list;
  // With an empty list the canvas is still drawn: its middle, (74, 104), is white and its corner
  // has another colour.
  const CxImage canvas = UpdateOptionsPreview(options, list);
  ASSERT_EQ(canvas.GetWidth(), 148);
  ASSERT_EQ(canvas.GetHeight(), 208);
  EXPECT_EQ(canvas.GetPixelColor(74, 104), (PixelColor{255, 255, 255}));
  EXPECT_NE(canvas.GetPixelColor(0, 0), canvas.GetPixelColor(74, 104));

  list.entries.push_back(test::NamedEntry("a.png", 0));
  // The preview is drawn from the entry's previewImage, which is set by hand here; the test writes
  // no file for the entry's path.
  list.entries[0].previewImage = SolidPicture(60, 40, {10, 120, 240});
  for (const char* type : {"Same as orginal", "png", "jpg", "gif"}) {
    options.pictureType = type;
    options.jpegQuality = 90;
    const PixelColor shown = UpdateOptionsPreview(options, list).GetPixelColor(74, 104);
    // JPEG compression and the GIF palette may shift a colour slightly, so each channel may be off
    // by up to 8.
    EXPECT_NEAR(shown.red, 10, 8) << type;
    EXPECT_NEAR(shown.green, 120, 8) << type;
    EXPECT_NEAR(shown.blue, 240, 8) << type;
  }
}

TEST(ResizeToFitTest, ResamplesToTheTargetSize) {
  // Sizes are pinned to the pixel: 400 x 300 at width 100 comes out 74 high in mode 1 but 75 in
  // mode 3. For 400 x 1 the height would be a quarter of a pixel, and it is held at 1 so that the
  // picture stays valid.
  const struct {
    int width, height, mode, boxWidth, boxHeight, newWidth, newHeight;
  } cases[] = {
      {400, 300, 1, 100, 100, 100, 74},
      {400, 300, 0, 33, 44, 33, 44},
      {400, 300, 3, 100, 200, 100, 75},
      {400, 1, 1, 100, 100, 100, 1},  // a sliver keeps one pixel
  };
  for (const auto& c : cases) {
    CxImage image = SolidPicture(c.width, c.height);
    EXPECT_TRUE(ResizeToFit(image, static_cast<ResizeMode>(c.mode), c.boxWidth, c.boxHeight));
    EXPECT_EQ(image.GetWidth(), c.newWidth);
    EXPECT_EQ(image.GetHeight(), c.newHeight);
  }
  // A picture without pixels must pass through without being given any; only its state is checked,
  // not the return value.
  CxImage empty;
  ResizeToFit(empty, ResizeMode::FixWidth, 100, 100);
  EXPECT_FALSE(empty.IsValid());
}

// Pictures large enough to be decoded reduced come out exactly as large as from the full decode.
TEST(ResizeToFitTest, ReducedDecodeGivesTheSizesOfTheFullPicture) {
  test::TempDir dir;
  // The decoded widths here are a half, a quarter or an eighth of the file's and stay above the
  // final width: 3000 is read at 375 for a result 225 wide. In mode 3 the result can be larger
  // than the box, as 674 x 449 for a box of 450 x 450 shows.
  const struct {
    int width, height, mode, boxWidth, boxHeight, decodedWidth, newWidth, newHeight;
  } cases[] = {
      {3000, 2000, 3, 450, 450, 1500, 674, 449}, {3000, 2000, 3, 150, 150, 375, 225, 150},
      {400, 300, 1, 100, 100, 200, 100, 74},     {400, 300, 2, 100, 100, 200, 133, 100},
      {400, 300, 3, 100, 200, 200, 100, 75},     {400, 300, 0, 33, 44, 100, 33, 44},
  };
  for (const auto& c : cases) {
    const std::string path = test::WritePicture(dir, "p.jpg", c.width, c.height);
    CxImage image;
    ASSERT_TRUE(
        image.Load(path, kFormatJpeg, ResizeTargetOf(static_cast<ResizeMode>(c.mode), c.boxWidth, c.boxHeight)));
    // Checked before resizing, since the final size alone would not show whether the decode was
    // reduced at all.
    EXPECT_EQ(image.GetWidth(), c.decodedWidth);
    ResizeToFit(image, static_cast<ResizeMode>(c.mode), c.boxWidth, c.boxHeight);
    // The first and third 400 x 300 rows repeat...
    EXPECT_EQ((PictureSize{image.GetWidth(), image.GetHeight()}), (PictureSize{c.newWidth, c.newHeight}))
        << c.width << "x" << c.height << " mode " << c.mode;
  }
}

TEST(DrawBorderTest, PaintsAFrameInsideThePicture) {
  const PixelColor blue{0, 0, 255};
  CxImage image = SolidPicture(20, 10);
  DrawBorder(image, true, 3, 0xFF0000);  // 0x00BBGGRR: blue
  ASSERT_EQ(image.GetWidth(), 20);
  ASSERT_EQ(image.GetHeight(), 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool frame = x < 3 || y < 3 || x >= 17 || y >= 7;
      EXPECT_EQ(image.GetPixelColor(x, y), frame ? blue : test::kRed) << x << "," << y;
    }
  }
  CxImage untouched = SolidPicture(20, 10);
  DrawBorder(untouched, false, 3, 0xFF0000);
  EXPECT_EQ(untouched.ToRgba(), SolidPicture(20, 10).ToRgba());
  CxImage narrow = SolidPicture(4, 2);
  DrawBorder(narrow, true, 5, 0xFF0000);  // wider than the picture: all frame
  EXPECT_EQ(narrow.ToRgba(), SolidPicture(4, 2, blue).ToRgba());
}

class SaveAsTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  CxImage image = SolidPicture(8, 6);
};

TEST_F(SaveAsTest, WritesTheTypesExtensionInItsFormat) {
  const struct {
    const char* type;
    const char* ownExtension;
    const char* file;
    int format;
  } cases[] = {
      {"Same as orginal", "JPG", "IMG_1.jpg", kFormatJpeg},
      {"Same as orginal", "tif", "IMG_1.tif", kFormatTiff},
      {"png", "JPG", "IMG_1.png", kFormatPng},
      {"jpg", "png", "IMG_1.jpg", kFormatJpeg},
      {"gif", "png", "IMG_1.gif", kFormatGif},
      {"bmp", "png", "IMG_1.bmp", kFormatBmp},
  };
  for (const auto& c : cases) {
    CxImage copy = image;
    EXPECT_TRUE(SaveAs(copy, "IMG_1", c.ownExtension, dir.path(), c.type, 80, "", MetadataChoice::None)) << c.type;
    CxImage written;
    EXPECT_TRUE(written.Load(dir.file(c.file), c.format)) << c.file;
    EXPECT_EQ(written.GetWidth(), 8) << c.file;
  }
}

TEST_F(SaveAsTest, UnknownTypesWriteNothing) {
  EXPECT_FALSE(SaveAs(image, "x", "jpg", dir.path(), "jpeg", 80, "", MetadataChoice::None));
  EXPECT_FALSE(SaveAs(image, "x", "txt", dir.path(), "Same as orginal", 80, "", MetadataChoice::None));
  EXPECT_TRUE(ListFolder(dir.path()).empty());
}

class MakeThumbnailsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.png", "b.png", "c.BMP"}) {
      ASSERT_TRUE(list.AddFile(test::WritePicture(source, name, 40, 20)));
    }
    options.resizeMode = ResizeMode::FixWidth;
    options.thumbWidth = 10;
    options.pictureType = "png";
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(target.path())) names.push_back(entry.name);
    return names;
  }

  test::TempDir source;
  test::TempDir target;
  PictureList list;
  ThumbnailOptions options;
  RecordingPrompter prompter;
  JobControl job;
};

TEST_F(MakeThumbnailsTest, RefusesWithoutAFolderOrPictures) {
  EXPECT_EQ(MakeThumbnails(list, options, "", prompter, job), -1);
  EXPECT_EQ(MakeThumbnails(list, options, target.file("gone"), prompter, job), -1);
  EXPECT_EQ(MakeThumbnails(list, options, source.file("a.png"), prompter, job), -1);
  PictureList empty;
  EXPECT_EQ(MakeThumbnails(empty, options, target.path(), prompter, job), -1);
  EXPECT_EQ(
      prompter.Texts(),
      (std::vector<std::string>{"Choose Destination Folder and try again.", "Choose Destination Folder and try again.",
                                "Choose Destination Folder and try again.", "Picture list is empty!"}));
  for (const auto& message : prompter.messages) EXPECT_EQ(message.icon, PromptIcon::Error);
  EXPECT_TRUE(Written().empty());
}

TEST_F(MakeThumbnailsTest, NamesComeFromThePatternWhoseCountersAreRestored) {
  options.namePattern.slots[CTRenamer::kStart] = {kSlotCustomName, 1, 1, 1, "th_", 0};
  options.namePattern.slots[CTRenamer::kMiddle] = {kSlotOriginalName, 1, 1, 1, "", 0};
  options.namePattern.slots[CTRenamer::kEnd] = {kSlotCounter, 5, 2, 2, "", 0};
  const CTRenamer before = options.namePattern;
  std::vector<std::pair<int, int>> progress;
  JobControl watched([&](const JobProgress& now) { progress.emplace_back(now.done, now.total); });
  EXPECT_EQ(MakeThumbnails(list, options, target.path(), prompter, watched), 3);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(Written(), (std::vector<std::string>{"th_a05.png", "th_b07.png", "th_c09.png"}));
  // Planned, then each picture started and finished.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {1, 3}, {1, 3}, {2, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(options.namePattern.slots[CTRenamer::kEnd].counterStart, before.slots[CTRenamer::kEnd].counterStart);
}

TEST_F(MakeThumbnailsTest, ResizesThenAdjustsThenFrames) {
  list.entries[0].rotation = 90;
  options.useBorder = true;
  options.borderWidth = 1;
  options.borderColor = 0x00FF00;
  options.pictureType = "Same as orginal";
  EXPECT_EQ(MakeThumbnails(list, options, target.path(), prompter, job), 3);
  EXPECT_EQ(Written(), (std::vector<std::string>{"a.png", "b.png", "c.bmp"}));
  CxImage turned;
  ASSERT_TRUE(turned.Load(target.file("a.png"), kFormatPng));
  // 40 x 20 at fix width 10 is 10 x 5, then turned: the height derives from the 10.
  EXPECT_EQ(turned.GetWidth(), 5);
  EXPECT_EQ(turned.GetHeight(), 10);
  // The frame goes on after the turn, so it runs along the turned picture's edges.
  EXPECT_EQ(turned.GetPixelColor(0, 9), (PixelColor{0, 255, 0}));
  EXPECT_EQ(turned.GetPixelColor(4, 0), (PixelColor{0, 255, 0}));
  EXPECT_EQ(turned.GetPixelColor(2, 5), test::kRed);
  CxImage plain;
  ASSERT_TRUE(plain.Load(target.file("c.bmp"), kFormatBmp));
  EXPECT_EQ(plain.GetWidth(), 10);
  EXPECT_EQ(plain.GetHeight(), 5);
}

TEST_F(MakeThumbnailsTest, UnreadablePicturesArePassedOverAndSameNamesReplace) {
  list.AddFile(list.entries[0].picturePath);  // a.png twice: the later thumbnail replaces the earlier
  source.write("b.png", "gone bad");
  EXPECT_EQ(MakeThumbnails(list, options, target.path(), prompter, job), 2);
  EXPECT_EQ(Written(), (std::vector<std::string>{"a.png", "c.png"}));
  EXPECT_EQ(job.Failures(), (std::vector<ItemFailure>{{source.file("b.png"), kUnreadablePictureReason}}));
  ASSERT_EQ(prompter.Texts(), std::vector<std::string>{kRepeatedNamesMessage});
  EXPECT_EQ(prompter.messages[0].details, target.file("a.png"));
}

// Thumbnails check their pattern as the renamer's "Go!" does, before any file is written.
TEST_F(MakeThumbnailsTest, ThePatternIsCheckedFirst) {
  const struct {
    const char* startType;
    const char* startText;
    bool answer;
    int result;
    const char* message;
    std::vector<std::string> written;
    std::vector<std::string> afterwards;
  } cases[] = {
      {kSlotNotUsed, "", true, -1, "Wrong type of name declaration", {}, {}},
      {kSlotCustomName, "same", false, -1, "One or more files may be overwriten!", {}, {}},
      {kSlotCustomName, "same", true, 1, "One or more files may be overwriten!", {"same.png"}, {kRepeatedNamesMessage}},
  };
  for (const auto& c : cases) {
    test::TempDir out;
    options.namePattern.slots[CTRenamer::kStart] = {c.startType, 1, 1, 1, c.startText, 0};
    options.namePattern.slots[CTRenamer::kMiddle] = {kSlotNotUsed, 1, 1, 1, "", 0};
    prompter.messages.clear();
    prompter.answers = {c.answer};
    EXPECT_EQ(MakeThumbnails(list, options, out.path(), prompter, job), c.result) << c.message;
    std::vector<std::string> texts = {c.message};
    texts.insert(texts.end(), c.afterwards.begin(), c.afterwards.end());
    EXPECT_EQ(prompter.Texts(), texts);
    std::vector<std::string> written;
    for (const FolderEntry& entry : ListFolder(out.path())) written.push_back(entry.name);
    EXPECT_EQ(written, c.written) << c.message;
  }
}

}  // namespace
}  // namespace velmor
