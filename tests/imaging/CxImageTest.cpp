/*
 * Checks pixel access, deep copies, the alpha channel, palette reduction, RGBA conversion, and
 * loading and saving of CxImage through its public methods. Pictures come from the TestPictures
 * helpers, are changed in place, and are then compared pixel by pixel or by their properties. The
 * two tests that touch the disk each work in a TempDir of their own, so the tests share no state
 * and can run in any order. Failing calls are checked as closely as successful ones: what they
 * return, and what they leave behind.
 */
#include "imaging/CxImage.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestPictures.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

using test::Rgb;

// Two limits are at work. 65536 x 1 is few pixels but one side is too long, while 20000 x 20000
// has allowed sides but 400,000,000 pixels; 65535 x 4096, or 268,431,360 pixels, still passes.
TEST(CxImageTest, SizeBudget) {
  EXPECT_TRUE(CxImage::SizeAllowed(1, 1));
  EXPECT_TRUE(CxImage::SizeAllowed(65535, 4096));
  EXPECT_FALSE(CxImage::SizeAllowed(65536, 1));
  EXPECT_FALSE(CxImage::SizeAllowed(0, 10));
  EXPECT_FALSE(CxImage::SizeAllowed(20000, 20000));
  CxImage image;
  EXPECT_FALSE(image.Create(20000, 20000));
  EXPECT_FALSE(image.IsValid());
  EXPECT_FALSE(image.Create(-3, 5));
  EXPECT_FALSE(image.CreatePalette(2, 2, {}));
  // Pixels index the palette with one byte, so 256 entries is the most that can be addressed.
  EXPECT_FALSE(image.CreatePalette(2, 2, std::vector<PixelColor>(257)));
}

TEST(CxImageTest, CopiesAreDeep) {
  CxImage original = test::MakeColorPattern(3, 2, true);
  CxImage copy = original;
  CxImage copied;
  copied.Copy(original);
  // Both duplicates are changed before the original is read, so a buffer shared by either way of
  // copying would show up in the original.
  copy.SetPixelColor(0, 0, PixelColor{1, 2, 3, 4}, true);
  copied.Light(50, 0);
  EXPECT_EQ(original.GetPixelColor(0, 0), (PixelColor{0, 0, 0, 0}));
  EXPECT_EQ(copy.GetPixelColor(0, 0), (PixelColor{1, 2, 3, 4}));
  EXPECT_EQ(copied.GetPixelColor(0, 0), (PixelColor{50, 50, 50, 0}));
}

TEST(CxImageTest, PixelsAlphaAndPalette) {
  CxImage image;
  ASSERT_TRUE(image.Create(2, 2));
  EXPECT_FALSE(image.AlphaIsValid());
  image.SetPixelColor(1, 0, PixelColor{9, 8, 7, 6}, true);  // no alpha channel: alpha ignored
  EXPECT_EQ(image.GetPixelColor(1, 0), (PixelColor{9, 8, 7, 255}));
  image.SetPixelColor(2, 0, Rgb(1, 1, 1));  // outside: ignored
  EXPECT_EQ(image.GetPixelColor(-1, 0), PixelColor{});
  image.AlphaCreate();
  // A new alpha channel starts opaque; the 6 passed before it existed was not stored anywhere.
  EXPECT_EQ(image.GetPixelColor(1, 0).alpha, 255);
  image.SetPixelColor(1, 0, PixelColor{9, 8, 7, 6}, true);
  EXPECT_EQ(image.GetPixelColor(1, 0).alpha, 6);
  image.SetPixelColor(1, 0, PixelColor{9, 8, 7, 99});  // colour only
  EXPECT_EQ(image.GetPixelColor(1, 0).alpha, 6);
  image.AlphaDelete();
  EXPECT_FALSE(image.AlphaIsValid());

  CxImage palette = test::MakePalettePattern(3, 1, 3);
  EXPECT_TRUE(palette.IsPalette());
  EXPECT_EQ(palette.GetPixelColor(1, 0), Rgb(1, 254, 7));
  palette.SetPalette({Rgb(5, 5, 5), Rgb(6, 6, 6)});  // index 2 now names no entry: black
  EXPECT_EQ(palette.GetPixelColor(1, 0), Rgb(6, 6, 6));
  EXPECT_EQ(palette.GetPixelColor(2, 0), Rgb(0, 0, 0));
  // Entry 1 differs from this colour by one step of blue, entry 0 by 1, 1 and 2, so index 1 is
  // stored.
  palette.SetPixelColor(0, 0, Rgb(6, 6, 7));  // nearest entry
  EXPECT_EQ(palette.Bits()[0], 1);
}

TEST(CxImageTest, RgbaBothWays) {
  CxImage image = test::MakePalettePattern(4, 3, 5);
  image.AlphaCreate();
  image.AlphaBits()[5] = 17;
  std::vector<uint8_t> rgba = image.ToRgba();
  ASSERT_EQ(rgba.size(), 4u * 3 * 4);
  CxImage back;
  ASSERT_TRUE(back.FromRgba(4, 3, rgba.data(), true));
  EXPECT_FALSE(back.IsPalette());
  EXPECT_TRUE(test::SamePixels(image, back));
  ASSERT_TRUE(back.FromRgba(4, 3, rgba.data(), false));
  EXPECT_FALSE(back.AlphaIsValid());
  EXPECT_FALSE(back.FromRgba(0, 3, rgba.data(), false));
}

TEST(CxImageTest, DecreaseBppGivesAPalettePicture) {
  CxImage photo = test::MakePhotoLike(64, 48);
  photo.AlphaCreate();
  photo.AlphaBits()[0] = 0;
  ASSERT_TRUE(photo.DecreaseBpp(8, true));
  EXPECT_TRUE(photo.IsPalette());
  EXPECT_LE(photo.Palette().size(), 256u);
  EXPECT_EQ(photo.GetPixelColor(0, 0).alpha, 0);  // alpha kept
  EXPECT_LE(test::LargestDifference(test::MakePhotoLike(64, 48), photo), 40);

  CxImage twoColours = test::MakePalettePattern(8, 8, 2);
  CxImage before = twoColours;
  // Two colours fit the two entries that one bit allows, so nothing may change.
  ASSERT_TRUE(twoColours.DecreaseBpp(1, false));  // already small enough
  EXPECT_TRUE(test::SamePixels(before, twoColours));
  CxImage many = test::MakeColorPattern(16, 16);
  ASSERT_TRUE(many.DecreaseBpp(2, false));
  EXPECT_LE(many.Palette().size(), 4u);
  EXPECT_FALSE(many.DecreaseBpp(9, false));
  EXPECT_FALSE(CxImage().DecreaseBpp(8, true));
}

TEST(CxImageTest, JpegQualityIsKeptInRange) {
  CxImage image;
  EXPECT_EQ(image.GetJpegQuality(), 90);
  image.SetJpegQuality(120);
  EXPECT_EQ(image.GetJpegQuality(), 100);
  image.SetJpegQuality(-5);
  EXPECT_EQ(image.GetJpegQuality(), 0);
}

TEST(CxImageTest, LoadFailuresLeaveAnEmptyPicture) {
  test::TempDir folder;
  CxImage good = test::MakeColorPattern(5, 4);
  ASSERT_TRUE(good.Save(folder.file("good.png"), kFormatPng));
  const std::string text = folder.write("notes.txt", "not a picture at all");
  struct Case {
    std::string path;
    int format;
  } cases[] = {
      {folder.file("missing.png"), kFormatPng},
      {folder.file("good.png"), kFormatUnknown},
      {folder.file("good.png"), 99},
      {folder.file("good.png"), -1},
      {folder.file("good.png"), kFormatJpeg},  // the wrong reader
      {text, kFormatBmp},
      {folder.path(), kFormatPng},  // a folder
  };
  for (const Case& c : cases) {
    // Starting from a valid picture shows that a failed load also clears what was there before.
    CxImage image = good;
    EXPECT_FALSE(image.Load(c.path, c.format)) << c.path << " as " << c.format;
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.GetWidth(), 0);
  }
  CxImage image;
  // The same file loads with the right path and format, so the failures above are not due to a bad
  // file.
  EXPECT_TRUE(image.Load(folder.file("good.png"), kFormatPng));
  EXPECT_TRUE(test::SamePixels(good, image));
}

TEST(CxImageTest, FailedSavesLeaveNoFile) {
  test::TempDir folder;
  CxImage good = test::MakeColorPattern(5, 4);
  EXPECT_FALSE(good.Save(folder.file("no/such/folder/a.bmp"), kFormatBmp));
  EXPECT_FALSE(good.Save(folder.file("unknown.xyz"), 99));
  EXPECT_FALSE(good.Save(folder.file("none.bmp"), kFormatUnknown));
  EXPECT_FALSE(CxImage().Save(folder.file("empty.png"), kFormatPng));
  // One listing after the four failures catches a partly written file from any of them.
  EXPECT_TRUE(ListFolder(folder.path()).empty());

  // A failed save keeps the file that was there.
  folder.write("kept.bmp", "old");
  EXPECT_FALSE(CxImage().Save(folder.file("kept.bmp"), kFormatBmp));
  EXPECT_EQ(test::ReadText(folder.file("kept.bmp")), "old");
}

}  // namespace
}  // namespace velmor
