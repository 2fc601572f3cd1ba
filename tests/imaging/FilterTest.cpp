#include <gtest/gtest.h>

#include "TestPictures.h"
#include "imaging/CxImage.h"
#include "imaging/HslColor.h"

namespace velmor {
namespace {

using test::Rgb;

const int32_t kSharpen[9] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};

// A one-row colour picture holding the given grey values, with an alpha channel of 77.
CxImage GreyRow(const std::vector<int>& values) {
  CxImage image;
  image.Create(static_cast<int>(values.size()), 1, true);
  for (size_t i = 0; i < values.size(); ++i) {
    image.SetPixelColor(static_cast<int>(i), 0,
                        PixelColor{uint8_t(values[i]), uint8_t(values[i]), uint8_t(values[i]), 77}, true);
  }
  return image;
}

TEST(LightTest, ValuesFollowTheContrastFactorAndBrightness) {
  struct Case {
    int brightness, contrast, before, after;
  } cases[] = {
      {0, 0, 0, 0},
      {0, 0, 128, 128},
      {0, 0, 255, 255},   // no change at all
      {50, 0, 220, 255},  // clamped
      {0, 100, 192, 255},
      {0, 100, 64, 0},       // k = 2
      {0, 50, 100, 86},      // (100 - 128) * 1.5 + 128 = 86
      {0, 50, 101, 87},      // -40.5 + 128 = 87.5, truncated
      {-10, -50, 255, 181},  // 127 * 0.5 + 128 - 10 = 181.5
      {-10, -50, 0, 54},     // -64 + 128 - 10
      {-200, 0, 10, 0},      // clamped below
      {0, -100, 3, 128},     // k = 0
      {0, INT32_MAX, 0, 0},
      {0, INT32_MAX, 255, 255},  // contrast + 100 past the int range
      {0, INT32_MAX - 99, 127, 0},
      {0, INT32_MIN, 0, 255},  // huge factors of either sign
      {INT32_MAX, 0, 0, 255},
      {INT32_MIN, 0, 255, 0},  // huge brightness
  };
  for (const Case& c : cases) {
    CxImage image = GreyRow({c.before});
    ASSERT_TRUE(image.Light(c.brightness, c.contrast));
    PixelColor result = image.GetPixelColor(0, 0);
    EXPECT_EQ(result, (PixelColor{uint8_t(c.after), uint8_t(c.after), uint8_t(c.after), 77}))
        << "brightness " << c.brightness << ", contrast " << c.contrast << ", value " << c.before;
  }
}

TEST(LightTest, PalettePicturesChangeTheirPaletteOnly) {
  CxImage image;
  image.CreatePalette(2, 1, {Rgb(220, 10, 128), Rgb(0, 0, 0)});
  image.Bits()[1] = 1;
  ASSERT_TRUE(image.Light(50, 0));
  EXPECT_TRUE(image.IsPalette());
  EXPECT_EQ(image.Palette()[0], Rgb(255, 60, 178));
  EXPECT_EQ(image.Palette()[1], Rgb(50, 50, 50));
  EXPECT_EQ(image.Bits()[1], 1);
}

TEST(HslTest, RgbToHslByIntegerDivisions) {
  struct Case {
    PixelColor rgb;
    HslColor hsl;
  } cases[] = {
      // Grey: L = (200 * 255 + 255) / 510 = 100; S = 0 and H = 170.
      {Rgb(100, 100, 100), {170, 0, 100}},
      // max 255, min 0: L = 65280 / 510 = 128; L > 127 so S = (65025 + 127) / 255 = 255;
      // Gd = Bd = (255 * 42 + 127) / 255 = 42, H = Bd - Gd = 0.
      {Rgb(255, 0, 0), {0, 255, 128}},
      // max 200, min 50, d 150: L = 64005 / 510 = 125; S = (38250 + 125) / 250 = 153;
      // Gd = (100 * 42 + 75) / 150 = 28, Bd = (150 * 42 + 75) / 150 = 42, H = 42 - 28 = 14.
      {Rgb(200, 100, 50), {14, 153, 125}},
      // Same with green and blue swapped: H = 28 - 42 = -14, modulo 256 = 242.
      {Rgb(200, 50, 100), {242, 153, 125}},
      // Green largest: Rd = 42, Bd = 28, H = 85 + 42 - 28 = 99.
      {Rgb(50, 200, 100), {99, 153, 125}},
      // Blue largest: max 200, min 10, d 190: L = 53805 / 510 = 105; S = (48450 + 105) / 210 = 231;
      // Rd = (190 * 42 + 95) / 190 = 42, Gd = (180 * 42 + 95) / 190 = 40, H = 170 + 40 - 42 = 168.
      {Rgb(10, 20, 200), {168, 231, 105}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RgbToHsl(c.rgb.red, c.rgb.green, c.rgb.blue), c.hsl)
        << int(c.rgb.red) << "," << int(c.rgb.green) << "," << int(c.rgb.blue);
  }
}

TEST(HslTest, HslToRgbInSinglePrecision) {
  struct Case {
    HslColor hsl;
    PixelColor rgb;
  } cases[] = {
      // s = 0: every channel truncate(100 / 255 * 255) = 100.
      {{170, 0, 100}, Rgb(100, 100, 100)},
      {{170, 0, 0}, Rgb(0, 0, 0)},
      {{170, 0, 255}, Rgb(255, 255, 255)},
      // l = 128 / 255 = 0.50196081, s = 1: m2 = l + s - l * s rounds to 0.99999994, so red is
      // truncate(254.99998) = 254; m1 = 2l - m2 = 0.0039216, green = blue = truncate(1.00003) = 1.
      {{0, 255, 128}, Rgb(254, 1, 1)},
      // l = 64 / 255 <= 0.5: m2 = l * 2 = 0.50196081, m1 = 0; h = 85 * 360 / 255 = 120:
      // red f(240) = m1, green f(120) = m2 -> 128, blue f(0) = m1.
      {{85, 255, 64}, Rgb(0, 128, 0)},
      // Converting (200, 100, 50) there and back loses a little: (14, 153, 125) -> (200, 99, 49).
      {{14, 153, 125}, Rgb(200, 99, 49)},
      // h - 120 below 0 wraps by + 360: hue 168 is 237.2 degrees.
      {{168, 231, 105}, Rgb(9, 18, 200)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HslToRgb(c.hsl), c.rgb) << c.hsl.hue << "," << c.hsl.saturation << "," << c.hsl.lightness;
  }
}

TEST(ColorizeTest, KeepsLightnessAndAlpha) {
  CxImage image;
  image.Create(2, 1, true);
  image.SetPixelColor(0, 0, PixelColor{200, 100, 50, 33}, true);  // L = 125
  image.SetPixelColor(1, 0, PixelColor{10, 20, 200, 44}, true);   // L = 105
  CxImage grey = image;

  ASSERT_TRUE(image.Colorize(85, 255));
  // (85, 255, 125): m2 = 2l = 0.98039, m1 = 0, green = truncate(250.0) = 250.
  EXPECT_EQ(image.GetPixelColor(0, 0), (PixelColor{0, 250, 0, 33}));
  EXPECT_EQ(image.GetPixelColor(1, 0).alpha, 44);

  ASSERT_TRUE(grey.Colorize(200, 0));  // saturation 0: grey of the same lightness
  EXPECT_EQ(grey.GetPixelColor(0, 0), (PixelColor{125, 125, 125, 33}));
  EXPECT_EQ(grey.GetPixelColor(1, 0), (PixelColor{105, 105, 105, 44}));
}

TEST(ColorizeTest, PalettePicturesChangeTheirPalette) {
  CxImage image;
  image.CreatePalette(1, 1, {Rgb(200, 100, 50), Rgb(10, 20, 200)});
  ASSERT_TRUE(image.Colorize(0, 0));
  EXPECT_TRUE(image.IsPalette());
  EXPECT_EQ(image.Palette()[0], Rgb(125, 125, 125));
  EXPECT_EQ(image.Palette()[1], Rgb(105, 105, 105));
}

// Red, green and blue planes of a 3 x 3 picture.
CxImage ThreeByThree(const int (&red)[9], const int (&green)[9], int blue, bool palette) {
  CxImage image;
  if (palette) {
    std::vector<PixelColor> colors;
    for (int i = 0; i < 9; ++i) colors.push_back(Rgb(red[i], green[i], blue));
    image.CreatePalette(3, 3, colors);
    for (int i = 0; i < 9; ++i) image.Bits()[i] = static_cast<uint8_t>(i);
  } else {
    image.Create(3, 3, true);
    for (int i = 0; i < 9; ++i) {
      image.SetPixelColor(i % 3, i / 3, PixelColor{uint8_t(red[i]), uint8_t(green[i]), uint8_t(blue), uint8_t(i * 20)},
                          true);
    }
  }
  return image;
}

TEST(RepairTest, ThreeByThreeCentreByHand) {
  // Red: c = 70, l = 40, r = 60, u = 20, w = 80. Ix = (60 - 40) / 2 = 10, Iy = (80 - 20) / 2 = 30,
  // Ixx = 60 - 140 + 40 = -40, Iyy = 80 - 140 + 20 = -40, Ixy = (100 + 10 - 70 - 30) / 4 = 2.5;
  // q = (901 * -40 - 30 * 10 * 2.5 + 101 * -40) / (100 + 1 + 900) = -40830 / 1001 = -40.789;
  // 70 + 0.25 * q = 59.80, truncated to 59.
  const int red[9] = {10, 20, 30, 40, 70, 60, 70, 80, 100};
  // Green: the same with c = 50: Ixx = Iyy = 0, q = -750 / 1001, 50 - 0.187 -> 49.
  const int green[9] = {10, 20, 30, 40, 50, 60, 70, 80, 100};
  // Blue is flat: q = 0, unchanged.
  for (bool palette : {false, true}) {
    CxImage image = ThreeByThree(red, green, 128, palette);
    ASSERT_TRUE(image.Repair(0.25f, 1, 0));
    EXPECT_FALSE(image.IsPalette());
    for (int i = 0; i < 9; ++i) {
      PixelColor expected = i == 4 ? Rgb(59, 49, 128) : Rgb(red[i], green[i], 128);
      if (!palette) expected.alpha = static_cast<uint8_t>(i * 20);
      EXPECT_EQ(image.GetPixelColor(i % 3, i / 3), expected) << "pixel " << i << (palette ? " (palette)" : "");
    }
  }
}

TEST(RepairTest, PicturesWithoutInnerPixelsStayTheSame) {
  for (auto [width, height] : {std::pair{1, 1}, {2, 2}, {2, 7}, {9, 1}, {5, 2}}) {
    CxImage image = test::MakeColorPattern(width, height, true);
    CxImage before = image;
    ASSERT_TRUE(image.Repair(0.25f, 1, 0));
    EXPECT_TRUE(test::SamePixels(before, image)) << width << "x" << height;
  }
}

TEST(SharpenTest, BorderNeighboursTakeTheTopLeftColour) {
  // 2 x 2 picture, red and green 100 50 / 0 200, blue flat 60. At (0, 0) the five outside
  // neighbours count as 100: 15 * 100 - (5 * 100 + 50 + 0 + 200) = 750, / 7 = 107.
  // At (1, 0): 750 - (3 * 100 + 100 + 100 + 0 + 200 + 100) = -50 -> 0 (clamped).
  // At (0, 1): 0 - 850 -> 0. At (1, 1): 3000 - (100 + 50 + 100 + 0 + 100 + 300) = 2350 -> 335 -> 255.
  // Blue: 15 * 60 - 8 * 60 = 420, / 7 = 60.
  CxImage image;
  image.Create(2, 2, true);
  const int values[4] = {100, 50, 0, 200};
  for (int i = 0; i < 4; ++i)
    image.SetPixelColor(i % 2, i / 2, PixelColor{uint8_t(values[i]), uint8_t(values[i]), 60, uint8_t(i)}, true);
  ASSERT_TRUE(image.Filter(kSharpen, 3, 7, 0));
  const int expected[4] = {107, 0, 0, 255};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(image.GetPixelColor(i % 2, i / 2),
              (PixelColor{uint8_t(expected[i]), uint8_t(expected[i]), 60, uint8_t(i)}))
        << "pixel " << i;
  }
}

TEST(SharpenTest, FlatAreaStaysAndBrightPixelStandsOut) {
  CxImage flat;
  flat.Create(4, 3);
  for (int i = 0; i < 12; ++i) flat.SetPixelColor(i % 4, i / 4, Rgb(90, 140, 33));
  CxImage before = flat;
  ASSERT_TRUE(flat.Filter(kSharpen, 3, 7, 0));
  EXPECT_TRUE(test::SamePixels(before, flat));

  CxImage spot;
  spot.Create(3, 3);
  spot.SetPixelColor(1, 1, Rgb(100, 20, 200));
  ASSERT_TRUE(spot.Filter(kSharpen, 3, 7, 0));
  // 15 * 100 / 7 = 214, 15 * 20 / 7 = 42, 15 * 200 / 7 = 428 -> 255; neighbours -v / 7 -> 0.
  EXPECT_EQ(spot.GetPixelColor(1, 1), Rgb(214, 42, 255));
  for (int i = 0; i < 9; ++i) {
    if (i != 4) {
      EXPECT_EQ(spot.GetPixelColor(i % 3, i / 3), Rgb(0, 0, 0)) << "pixel " << i;
    }
  }
}

TEST(SharpenTest, PalettePicturesTakeTheNearestPaletteColour) {
  // 200 in the middle of black becomes 428 -> 255: the white entry (exact match, the first
  // of the two whites); its neighbours become black.
  CxImage image;
  image.CreatePalette(3, 3, {Rgb(0, 0, 0), Rgb(200, 200, 200), Rgb(255, 255, 255), Rgb(255, 255, 255)});
  image.Bits()[4] = 1;
  ASSERT_TRUE(image.Filter(kSharpen, 3, 7, 0));
  EXPECT_TRUE(image.IsPalette());
  for (int i = 0; i < 9; ++i) EXPECT_EQ(image.Bits()[i], i == 4 ? 2 : 0) << "pixel " << i;
}

TEST(NearestPaletteColourTest, FirstOfEquallyNearEntriesWins) {
  CxImage image;
  image.CreatePalette(1, 1, {Rgb(90, 100, 100), Rgb(110, 100, 100), Rgb(100, 100, 100), Rgb(100, 100, 100)});
  image.SetPixelColor(0, 0, Rgb(100, 100, 101));  // entries 2 and 3 at distance 1: the first
  EXPECT_EQ(image.Bits()[0], 2);
  image.SetPixelColor(0, 0, Rgb(100, 150, 100));  // entries 2 and 3 again, not 0 or 1
  EXPECT_EQ(image.Bits()[0], 2);
  image.SetPixelColor(0, 0, Rgb(10, 100, 100));
  EXPECT_EQ(image.Bits()[0], 0);
}

}  // namespace
}  // namespace velmor
