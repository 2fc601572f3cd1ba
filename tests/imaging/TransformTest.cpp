/*
 * Checks resizing, turning and drawing of CxImage on pictures small enough to work out by hand.
 * GreyPicture builds a picture from rows of numbers, the operation runs, and RedRows turns the
 * result back into rows to compare with the expected ones. Resample and Rotate change the picture
 * they are called on, so cases start from a fresh picture or a copy. Draw leaves its source alone
 * and writes into a separate target.
 */
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "imaging/CxImage.h"

namespace velmor {
namespace {

using test::Rgb;

// A grey picture from rows of values; alpha, when asked, is the value halved.
CxImage GreyPicture(const std::vector<std::vector<int>>& rows, bool withAlpha = false) {
  // The first row sets the width, so there must be at least one row and all rows must be equally
  // long. Values must lie in 0 to 255 to survive the cast to a byte.
  CxImage image;
  image.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), withAlpha);
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      uint8_t v = static_cast<uint8_t>(rows[y][x]);
      image.SetPixelColor(static_cast<int>(x), static_cast<int>(y), PixelColor{v, v, v, uint8_t(v / 2)}, true);
    }
  }
  return image;
}

// Red alone is enough for grey pictures, whose three colour channels are equal. The result is
// indexed row first, as GreyPicture takes it.
std::vector<std::vector<int>> RedRows(const CxImage& image) {
  std::vector<std::vector<int>> rows(image.GetHeight(), std::vector<int>(image.GetWidth()));
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) rows[y][x] = image.GetPixelColor(x, y).red;
  }
  return rows;
}

TEST(ResampleTest, KnownPatternsForEachMethod) {
  using Rows = std::vector<std::vector<int>>;
  struct Case {
    const char* what;
    Rows source;
    // Method 1 takes the nearest pixel. Method 0 averages areas when both sides shrink and is
    // bilinear when a side grows. In the first case, 4 to 2, target pixel 0 has its centre at 0.5
    // * 4 / 2 = 1.0, which falls in source pixel 1, hence 11 in the corner.
    int width, height, method;
    Rows expected;
  } cases[] = {
      {"nearest shrink takes the pixel under each centre",
       {{0, 1, 2, 3}, {10, 11, 12, 13}, {20, 21, 22, 23}, {30, 31, 32, 33}},
       2,
       2,
       1,
       {{11, 13}, {31, 33}}},
      {"nearest enlarge repeats pixels",
       {{0, 100}, {50, 200}},
       4,
       4,
       1,
       {{0, 0, 100, 100}, {0, 0, 100, 100}, {50, 50, 200, 200}, {50, 50, 200, 200}}},
      {"area average of whole blocks, rounded", {{0, 10, 40, 40}, {20, 31, 40, 41}}, 2, 1, 0, {{15, 40}}},
      // 3 -> 2: target pixel 0 covers source 0 fully and half of source 1: (0 * 2 + 30) / 3 = 10;
      // pixel 1: (30 + 90 * 2) / 3 = 70. The same down the columns.
      {"area average with partly covered pixels",
       {{0, 30, 90}, {0, 30, 90}, {0, 30, 90}},
       2,
       2,
       0,
       {{10, 70}, {10, 70}}},
      // Centres at -0.25, 0.25, 0.75, 1.25 source pixels (outer ones held at the edge).
      {"bilinear enlarge", {{0, 100}}, 4, 1, 0, {{0, 25, 75, 100}}},
      // Width shrinks, height grows: bilinear. Centres at 0.5 and 2.5 across.
      {"bilinear when only one side shrinks", {{0, 40, 80, 120}}, 2, 2, 0, {{20, 100}, {20, 100}}},
      {"same size is unchanged", {{5, 6}, {7, 8}}, 2, 2, 0, {{5, 6}, {7, 8}}},
  };
  for (const Case& c : cases) {
    CxImage image = GreyPicture(c.source, true);
    ASSERT_TRUE(image.Resample(c.width, c.height, c.method)) << c.what;
    EXPECT_EQ(RedRows(image), c.expected) << c.what;
    // Alpha is resampled the same way (it holds the halved values).
    EXPECT_TRUE(image.AlphaIsValid()) << c.what;
  }
}

TEST(ResampleTest, PalettePictures) {
  CxImage image;
  image.CreatePalette(2, 1, {Rgb(0, 0, 0), Rgb(200, 100, 50)});
  // Bits holds palette indexes here: the left pixel stays at index 0, black, and the right one
  // becomes the second colour.
  image.Bits()[1] = 1;
  // Copied first, because the bilinear check below needs the two-pixel original.
  CxImage nearest = image;
  ASSERT_TRUE(nearest.Resample(4, 2, 1));
  // Nearest only repeats pixels that exist, so the indexes and the palette can be kept.
  EXPECT_TRUE(nearest.IsPalette());
  EXPECT_EQ(nearest.GetPixelColor(3, 1), Rgb(200, 100, 50));

  ASSERT_TRUE(image.Resample(4, 1, 0));  // colours are interpolated: a colour picture
  EXPECT_FALSE(image.IsPalette());
  EXPECT_EQ(image.GetPixelColor(1, 0), Rgb(50, 25, 13));  // a quarter of the way: 12.5 rounds up
}

TEST(ResampleTest, RefusesBadSizesAndMethods) {
  CxImage image = test::MakeColorPattern(4, 4);
  EXPECT_FALSE(image.Resample(0, 4, 0));
  EXPECT_FALSE(image.Resample(4, -1, 1));
  EXPECT_FALSE(image.Resample(70000, 4, 0));
  // The size would not change here, yet the unknown method is still refused.
  EXPECT_FALSE(image.Resample(4, 4, 2));
  // The refused calls have left the width as it was.
  EXPECT_EQ(image.GetWidth(), 4);
  CxImage empty;
  EXPECT_FALSE(empty.Resample(4, 4, 0));
}

TEST(RotateTest, QuarterTurnsCounterClockwise) {
  // 3 x 2:  1 2 3
  //         4 5 6
  const auto source = GreyPicture({{1, 2, 3}, {4, 5, 6}}, true);
  using Rows = std::vector<std::vector<int>>;
  // The expected rows are named variables because the cases below hold only references to them.
  const Rows left = {{3, 6}, {2, 5}, {1, 4}};  // a quarter turn counter-clockwise: top right to top left
  const Rows half = {{6, 5, 4}, {3, 2, 1}};
  const Rows right = {{4, 1}, {5, 2}, {6, 3}};  // a quarter turn clockwise
  const Rows same = {{1, 2, 3}, {4, 5, 6}};
  struct Case {
    // Positive angles turn counter-clockwise and whole turns drop out: 450 and -270 both act as
    // 90.
    float angle;
    const Rows& expected;
  } cases[] = {{90, left},   {180, half}, {270, right}, {-90, right}, {-180, half},
               {-270, left}, {0, same},   {360, same},  {450, left}};
  for (const Case& c : cases) {
    CxImage image = source;
    ASSERT_TRUE(image.Rotate(c.angle)) << c.angle;
    EXPECT_EQ(RedRows(image), c.expected) << c.angle;
    // Alpha moves with its pixel.
    EXPECT_EQ(image.GetPixelColor(0, 0).alpha, c.expected[0][0] / 2) << c.angle;
  }
  CxImage palette = test::MakePalettePattern(5, 3, 7);
  // The 5 x 3 picture becomes 3 x 5, moved as palette indexes rather than colours.
  ASSERT_TRUE(palette.Rotate(90));
  EXPECT_TRUE(palette.IsPalette());
  EXPECT_EQ(palette.GetWidth(), 3);
  EXPECT_EQ(palette.Bits()[0], (4 + 3 * 0) % 7);  // top right pixel of the source
}

TEST(RotateTest, OtherAnglesAreRefused) {
  CxImage image = GreyPicture({{1, 2, 3}});
  // 89.5 shows that an angle close to a quarter turn is not rounded to one.
  for (float angle : {45.0f, 89.5f, 1.0f}) EXPECT_FALSE(image.Rotate(angle)) << angle;
  EXPECT_EQ(RedRows(image), (std::vector<std::vector<int>>{{1, 2, 3}}));
}

TEST(DrawTest, StretchesIntoTheBoxAndClipsToTheTarget) {
  using Rows = std::vector<std::vector<int>>;
  const CxImage small = GreyPicture({{10, 20}, {30, 40}});
  // Made of 2 x 2 blocks so that the modes differ: the top left block averages (0 + 10 + 20 + 30)
  // / 4 = 15, while nearest takes its 30. The bottom right averages 8.25, giving 8, against 9.
  const CxImage large = GreyPicture({{0, 10, 100, 100}, {20, 30, 100, 100}, {0, 0, 8, 8}, {0, 0, 8, 9}});
  struct Case {
    const char* what;
    const CxImage& source;
    // The box may reach past the target. The scale comes from the whole box, not its visible part:
    // with a 4 x 4 box at -1, -1, target column 0 is box column 1, still source column 0, so the
    // first row reads 10, 20, 20.
    int x, y, width, height;
    StretchMode mode;
    Rows expected;  // target of 3 x 3, black before
  } cases[] = {
      {"copy at an offset", small, 1, 1, 2, 2, StretchMode::Nearest, {{0, 0, 0}, {0, 10, 20}, {0, 30, 40}}},
      {"nearest enlarge, clipped right and below",
       small,
       1,
       0,
       4,
       4,
       StretchMode::Nearest,
       {{0, 10, 10}, {0, 10, 10}, {0, 30, 30}}},
      {"clipped left and above", small, -1, -1, 4, 4, StretchMode::Nearest, {{10, 20, 20}, {30, 40, 40}, {30, 40, 40}}},
      {"averaging shrink", large, 0, 0, 2, 2, StretchMode::Averaging, {{15, 100, 0}, {0, 8, 0}, {0, 0, 0}}},
      {"nearest shrink", large, 0, 0, 2, 2, StretchMode::Nearest, {{30, 100, 0}, {0, 9, 0}, {0, 0, 0}}},
      {"averaging clipped", large, -1, -1, 2, 2, StretchMode::Averaging, {{8, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"wholly outside", small, 3, 0, 2, 2, StretchMode::Nearest, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"empty box", small, 0, 0, 0, 2, StretchMode::Averaging, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    CxImage target;
    // A new target for each case, so nothing drawn earlier shows through; it starts black and
    // opaque.
    target.Create(3, 3, true);
    c.source.Draw(target, c.x, c.y, c.width, c.height, c.mode);
    EXPECT_EQ(RedRows(target), c.expected) << c.what;
    EXPECT_EQ(target.GetPixelColor(1, 1).alpha, 255) << c.what;  // target alpha untouched
  }
}

TEST(DrawTest, PaletteSourceAndHugeBox) {
  CxImage palette;
  palette.CreatePalette(1, 1, {Rgb(1, 2, 3)});
  CxImage target;
  target.Create(2, 2);
  // Only four pixels of the box are visible, so the work must follow the target and not the box.
  // Each side fits a 32-bit int, but twice the side, or width times height, does not.
  palette.Draw(target, 0, 0, 2000000000, 2000000000, StretchMode::Averaging);
  EXPECT_EQ(target.GetPixelColor(1, 1), Rgb(1, 2, 3));
}

}  // namespace
}  // namespace velmor
