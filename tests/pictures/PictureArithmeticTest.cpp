#include <gtest/gtest.h>

#include <limits>

#include "pictures/PictureOperations.h"
#include "pictures/ThumbnailMaker.h"

namespace velmor {
namespace {

TEST(FormatOfExtensionTest, MapsLowerCaseExtensionsOnly) {
  const struct {
    const char* extension;
    int format;
  } cases[] = {
      {"bmp", 1},  {"gif", 2},  {"jpg", 3},  {"jpeg", 3}, {"png", 4},  {"ico", 5},  {"tiff", 6},
      {"tif", 6},  {"tga", 7},  {"pcx", 8},  {"wbmp", 9}, {"wmf", 10}, {"emf", 10}, {"jp2", 11},
      {"j2k", 11}, {"jpc", 12}, {"j2c", 12}, {"pgx", 13}, {"pnm", 14}, {"pgm", 14}, {"ppm", 14},
      {"ras", 15}, {"JPG", 0},  {"txt", 0},  {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatOfExtension(c.extension), c.format) << c.extension;
}

TEST(FormatOfExtensionTest, FileNamesAreLowerCasedFirst) {
  EXPECT_EQ(FormatOfFileName("photo.JPG"), kFormatJpeg);
  EXPECT_EQ(FormatOfFileName("/a/photo.jpeg"), kFormatJpeg);
  EXPECT_EQ(FormatOfFileName("scan.tiff"), kFormatTiff);
  EXPECT_EQ(FormatOfFileName("notes.txt"), kFormatUnknown);
  EXPECT_EQ(FormatOfFileName("/pics.jpg/folder"), kFormatUnknown);
}

TEST(FitIntoBoxTest, CentresWithoutEnlargingAndComparesOneSideOnly) {
  const struct {
    int pictureWidth, pictureHeight, boxX, boxY, boxWidth, boxHeight;
    FittedBox expected;
  } cases[] = {
      {400, 200, 0, 0, 48, 48, {0, 12, 48, 24}},  // landscape, shrunk to the box width
      {30, 20, 0, 0, 48, 48, {9, 14, 30, 20}},    // small: own size, centred
      {400, 200, 1, 1, 48, 48, {1, 13, 48, 24}},  // the box position is added
      {200, 400, 0, 0, 48, 48, {12, 0, 24, 48}},  // portrait, shrunk to the box height
      {20, 30, 0, 0, 48, 48, {13, 9, 20, 30}},    // 24 - 0.6666667 * 30 / 2 truncates to 13
      {48, 48, 0, 0, 48, 48, {0, 0, 48, 48}},     // square counts as portrait
      {1000, 500, 0, 0, 230, 220, {0, 52, 230, 115}},
      {100, 50, 0, 0, 230, 220, {65, 85, 100, 50}},
      {400, 390, 0, 0, 230, 220, {0, -2, 230, 224}},  // only the width is compared: taller than the box
      {0, 10, 3, 4, 48, 48, {3, 4, 0, 0}},            // no picture
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitIntoBox(c.pictureWidth, c.pictureHeight, c.boxX, c.boxY, c.boxWidth, c.boxHeight), c.expected)
        << c.pictureWidth << "x" << c.pictureHeight << " into " << c.boxWidth << "x" << c.boxHeight;
  }
}

TEST(ResizeTargetTest, SinglePrecisionRatiosTruncated) {
  const struct {
    int pictureWidth, pictureHeight, mode, width, height;
    PictureSize expected;
  } cases[] = {
      {400, 300, 0, 37, 41, {37, 41}},      // stretch: exactly the box
      {300, 400, 1, 100, 100, {100, 133}},  // fix width
      {400, 300, 1, 100, 100, {100, 74}},   // 400 / 300 is stored a little above 4/3
      {400, 300, 1, 120, 120, {120, 89}},    {400, 300, 2, 100, 100, {133, 100}},  // fix height
      {400, 300, 2, 120, 120, {160, 120}},   {400, 200, 3, 100, 100, {200, 100}},  // equal sides: the height scale wins
      {400, 200, 3, 100, 150, {100, 50}},                                          // narrower box: the width scale wins
      {400, 300, 3, 150, 150, {200, 150}},   {400, 300, 3, 100, 200, {100, 75}},
      {3000, 2000, 3, 450, 450, {674, 449}},                                     // 450 / 2000 is stored as 0.22499999
      {3000, 2000, 3, 150, 150, {225, 150}}, {400, 300, 4, 10, 10, {400, 300}},  // unknown mode: unchanged
      {400, 300, -1, 10, 10, {400, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResizeTarget(c.pictureWidth, c.pictureHeight, static_cast<ResizeMode>(c.mode), c.width, c.height),
              c.expected)
        << c.pictureWidth << "x" << c.pictureHeight << " mode " << c.mode << " box " << c.width << "x" << c.height;
  }
}

// High-density copies: twice the size the box gives, so exactly twice the picture; sizes that
// leave an int (a box from a settings file) stop at its limit.
TEST(ResizeTargetTest, ScaledSizesDoubleTheFittedSizeAndSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int pictureWidth, pictureHeight, mode, width, height, scale;
    PictureSize expected;
  } cases[] = {
      {400, 300, 1, 100, 100, 2, {200, 148}},  // not the 200 x 149 a doubled box gives
      {1200, 1600, 3, 66, 50, 2, {74, 100}},   // 37 x 50, doubled
      {400, 300, 0, kMost, kMost, 2, {kMost, kMost}},
      {1, 65535, 1, kMost, 1, 1, {kMost, kMost}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        ResizeTarget(c.pictureWidth, c.pictureHeight, static_cast<ResizeMode>(c.mode), c.width, c.height, c.scale),
        c.expected)
        << c.pictureWidth << "x" << c.pictureHeight << " mode " << c.mode << " box " << c.width << "x" << c.height;
  }
}

TEST(SaveTypeTest, TypeTextsGiveExtensionAndFormat) {
  const struct {
    const char* type;
    const char* ownExtension;
    const char* extension;
    int format;
  } cases[] = {
      {"jpg", "png", "jpg", kFormatJpeg},
      {"gif", "", "gif", kFormatGif},
      {"tif", "", "tif", kFormatTiff},
      {"bmp", "", "bmp", kFormatBmp},
      {"png", "", "png", kFormatPng},
      {"tga", "", "tga", kFormatTga},
      {"pcx", "", "pcx", kFormatPcx},
      {"Same as orginal", "JPG", "jpg", kFormatJpeg},
      {"Same as orginal", "tif", "tif", kFormatTiff},
      {"Same as orginal", "txt", "txt", kFormatUnknown},
      {"Same as orginal", "HEIC", "jpg", kFormatJpeg},  // read only: written as JPEG
      {"Same as orginal", "webp", "webp", kFormatWebp},
      {"webp", "JPG", "webp", kFormatWebp},
      {"Same as orginal", "ico", "jpg", kFormatJpeg},
      {"JPG", "jpg", "", kFormatUnknown},
      {"Same as original", "jpg", "", kFormatUnknown},
  };
  for (const auto& c : cases) {
    const SaveType type = SaveTypeOf(c.type, c.ownExtension);
    EXPECT_EQ(type.extension, c.extension) << c.type;
    EXPECT_EQ(type.format, c.format) << c.type;
  }
}

TEST(PixelColorOfTest, RedIsTheLowByte) {
  EXPECT_EQ(PixelColorOf(0x00332211), (PixelColor{0x11, 0x22, 0x33}));
  EXPECT_EQ(PixelColorOf(0xFFFFFF), (PixelColor{255, 255, 255}));
}

TEST(ApplyAdjustmentsTest, PositiveRotationsTurnClockwise) {
  // A 2 x 1 picture, red on the left, blue on the right; where the red pixel ends shows
  // the direction: a clockwise quarter turn brings the left side to the top.
  constexpr PixelColor kLeft{255, 0, 0}, kRight{0, 0, 255};
  const struct {
    int32_t rotation;
    int width;
    PixelColor topLeft;
  } cases[] = {{90, 1, kLeft}, {-270, 1, kLeft}, {-90, 1, kRight}, {270, 1, kRight}, {180, 2, kRight}};
  for (const auto& c : cases) {
    CxImage picture;
    picture.Create(2, 1);
    picture.SetPixelColor(0, 0, kLeft);
    picture.SetPixelColor(1, 0, kRight);
    Adjustments adjustments;
    adjustments.rotation = c.rotation;
    ApplyAdjustments(picture, adjustments);
    EXPECT_EQ(picture.GetWidth(), c.width) << c.rotation;
    EXPECT_EQ(picture.GetPixelColor(0, 0), c.topLeft) << c.rotation;
  }
}

}  // namespace
}  // namespace velmor
