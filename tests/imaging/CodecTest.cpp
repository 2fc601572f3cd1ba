/*
 * Tests how CxImage reads and writes BMP, GIF, JPEG, PNG and TIFF. The first tests encode pictures
 * and decode them again, exactly for lossless formats and within a tolerance for lossy ones. The
 * reading tests decode files made by the codec fixtures, or by Bitmap here, and compare pixels
 * worked out by hand. The last group feeds truncated, damaged and oversized files and expects a
 * refusal that leaves the image invalid and takes little memory, with a counterpart showing that
 * large but well packed pictures still load.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <tiffio.h>

#include <random>

#include "CodecFixtures.h"
#include "TempDir.h"
#include "TestPictures.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"

namespace velmor {
namespace {

using test::Rgb;

// The average absolute difference per colour channel; alpha is not counted. In a 2 x 2 picture a
// single channel off by 12 gives 12 / (3 * 4) = 1. The size is taken from `a`, so `b` must be at
// least as large.
double MeanDifference(const CxImage& a, const CxImage& b) {
  double total = 0;
  for (int y = 0; y < a.GetHeight(); ++y) {
    for (int x = 0; x < a.GetWidth(); ++x) {
      PixelColor p = a.GetPixelColor(x, y), q = b.GetPixelColor(x, y);
      total += std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue);
    }
  }
  return total / (3.0 * a.GetWidth() * a.GetHeight());
}

// Goes row by row from y = 0, the order in which the expected lists of the reading tests are
// written.
std::vector<PixelColor> AllPixels(const CxImage& image) {
  std::vector<PixelColor> pixels;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) pixels.push_back(image.GetPixelColor(x, y));
  }
  return pixels;
}

// The casts are needed because brace initialization refuses to narrow int to uint8_t.
PixelColor Rgba(int red, int green, int blue, int alpha) {
  return PixelColor{uint8_t(red), uint8_t(green), uint8_t(blue), uint8_t(alpha)};
}

TEST(CodecRoundTripTest, LosslessFormatsGiveBackEveryPixel) {
  // The odd width makes row padding matter: 37 RGB pixels are 111 bytes, which a 24-bit BMP row
  // fills up to 112. Seven colours do not fill a power of two, while 256 use every index of a
  // byte.
  struct Picture {
    const char* name;
    CxImage image;
  } pictures[] = {
      {"colour", test::MakeColorPattern(37, 23)},
      {"colour with alpha", test::MakeColorPattern(37, 23, true)},
      {"7 colours", test::MakePalettePattern(37, 23, 7)},
      {"256 colours", test::MakePalettePattern(64, 64, 256)},
  };
  test::TempDir folder;
  for (int format : {kFormatBmp, kFormatPng, kFormatTiff, kFormatGif}) {
    for (const Picture& picture : pictures) {
      const bool palette = picture.image.IsPalette();
      if (format == kFormatGif && !palette) continue;  // GIF keeps palette pictures only exactly
      // The name has no extension, so Save and Load have to go by the format passed to them.
      const std::string path = folder.file("picture" + std::to_string(format));
      ASSERT_TRUE(picture.image.Save(path, format)) << picture.name << " as " << format;
      CxImage back;
      ASSERT_TRUE(back.Load(path, format)) << picture.name << " as " << format;
      EXPECT_TRUE(test::SamePixels(picture.image, back)) << picture.name << " as " << format;
      // Equal pixels are not enough: a palette picture must come back as one, and a picture
      // without alpha must not gain a channel.
      EXPECT_EQ(back.IsPalette(), palette) << picture.name << " as " << format;
      EXPECT_EQ(back.AlphaIsValid(), picture.image.AlphaIsValid()) << picture.name << " as " << format;
    }
  }
}

TEST(CodecRoundTripTest, PalettePicturesWithAlpha) {
  CxImage picture = test::MakePalettePattern(20, 10, 5);
  picture.AlphaCreate();
  // The picture has 20 * 10 = 200 pixels, and every third one becomes fully transparent. The GIF
  // check below expects exactly this pattern back.
  for (int i = 0; i < 200; i += 3) picture.AlphaBits()[i] = 0;
  for (int format : {kFormatPng, kFormatBmp, kFormatTiff}) {  // written as RGBA
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(picture.Encode(bytes, format)) << format;
    CxImage back;
    ASSERT_TRUE(back.Decode(bytes.data(), bytes.size(), format)) << format;
    EXPECT_TRUE(test::SamePixels(picture, back)) << format;
  }
  // GIF: a transparent index; the opaque pixels keep their colours.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(picture.Encode(bytes, kFormatGif));
  CxImage back;
  ASSERT_TRUE(back.Decode(bytes.data(), bytes.size(), kFormatGif));
  ASSERT_TRUE(back.AlphaIsValid());
  for (int i = 0; i < 200; ++i) {
    PixelColor expected = picture.GetPixelColor(i % 20, i / 20), actual = back.GetPixelColor(i % 20, i / 20);
    EXPECT_EQ(actual.alpha, expected.alpha) << i;
    // A transparent GIF pixel stores only the transparent index, so its former colour is lost and
    // only its alpha can be compared.
    if (expected.alpha == 255) {
      EXPECT_EQ(actual, expected) << i;
    }
  }
}

TEST(CodecRoundTripTest, LossyFormatsStayClose) {
  const CxImage photo = test::MakePhotoLike(64, 48);
  // The quality is changed on a copy, so `photo` remains the reference for both comparisons.
  CxImage copy = photo;
  copy.SetJpegQuality(90);
  std::vector<uint8_t> good, poor;
  ASSERT_TRUE(copy.Encode(good, kFormatJpeg));
  copy.SetJpegQuality(10);
  ASSERT_TRUE(copy.Encode(poor, kFormatJpeg));
  // A smaller file at quality 10 shows that the setting reaches the encoder.
  EXPECT_LT(poor.size(), good.size());
  CxImage back;
  ASSERT_TRUE(back.Decode(good.data(), good.size(), kFormatJpeg));
  EXPECT_FALSE(back.IsPalette());
  EXPECT_LT(MeanDifference(photo, back), 4.0);  // the noise costs most of it

  std::vector<uint8_t> gif;
  ASSERT_TRUE(photo.Encode(gif, kFormatGif));  // reduced to 256 colours on the way
  ASSERT_TRUE(back.Decode(gif.data(), gif.size(), kFormatGif));
  EXPECT_TRUE(back.IsPalette());
  EXPECT_LT(MeanDifference(photo, back), 4.0);

  CxImage palette = test::MakePalettePattern(16, 16, 9);  // JPEG of a palette picture: its colours
  std::vector<uint8_t> jpeg;
  ASSERT_TRUE(palette.Encode(jpeg, kFormatJpeg));
  ASSERT_TRUE(back.Decode(jpeg.data(), jpeg.size(), kFormatJpeg));
  EXPECT_LT(MeanDifference(palette, back), 12.0);
}

TEST(JpegReadTest, GreyCmykAndProgressive) {
  std::vector<uint8_t> grey(16 * 16), cmyk, rgb;
  // A ramp from left to right, the same in each row: column 0 is 0, column 1 is 16 and column 15
  // is 240.
  for (int i = 0; i < 256; ++i) grey[i] = static_cast<uint8_t>((i % 16) * 16);
  for (int i = 0; i < 256; ++i) cmyk.insert(cmyk.end(), {0, 255, 255, 0});  // red
  const CxImage photo = test::MakePhotoLike(32, 32);
  // Bits() is copied as 32 * 32 * 3 = 3072 bytes without gaps, in the r, g, b order that WriteJpeg
  // expects.
  rgb.assign(photo.Bits(), photo.Bits() + 32 * 32 * 3);

  CxImage image;
  std::vector<uint8_t> bytes = test::WriteJpeg(16, 16, test::JpegKind::Grey, grey);
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatJpeg));
  for (int i = 0; i < 256; ++i) {
    PixelColor color = image.GetPixelColor(i % 16, i / 16);
    EXPECT_EQ(color.red, color.green);
    EXPECT_EQ(color.red, color.blue);
    EXPECT_NEAR(color.red, grey[i], 4) << i;
  }
  // The two files store opposite ink values for the same red and differ in the Adobe marker. A
  // reader that treats both alike gets one of them wrong.
  for (auto kind : {test::JpegKind::Cmyk, test::JpegKind::AdobeCmyk}) {
    bytes = test::WriteJpeg(16, 16, kind, cmyk);
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatJpeg));
    PixelColor color = image.GetPixelColor(5, 5);
    // The limits leave a few levels for JPEG rounding, far less than an inversion of the inks
    // would cause.
    EXPECT_GE(color.red, 252);
    EXPECT_LE(color.green, 3);
    EXPECT_LE(color.blue, 3);
  }
  bytes = test::WriteJpeg(32, 32, test::JpegKind::ProgressiveRgb, rgb);
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatJpeg));
  EXPECT_LT(MeanDifference(photo, image), 4.0);
}

TEST(PngReadTest, GreyDeepAlphaInterlacedAndTransparency) {
  // Packed rows are read from the high bits. 0xB0 starts with 1011, so the four pixels are white,
  // black, white, white; 0x24 is 00 10 01, so the 2-bit file shows entries 0, 2 and 1. The 16-bit
  // samples have two equal bytes, such as 0x8080, and give 128 in either byte order. The tRNS list
  // has two values for three entries, and the third entry stays opaque.
  struct Case {
    const char* what;
    test::PngSpec spec;
    bool palette;
    std::vector<PixelColor> expected;
  } cases[] = {
      {"grey, 1 bit",
       {4, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0xB0}},
       false,
       {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
      {"RGB, 16 bits",
       {2, 1, PNG_COLOR_TYPE_RGB, 16, false, {0, 0, 0x80, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x01, 0x01}},
       false,
       {Rgb(0, 128, 255), Rgb(255, 0, 1)}},
      {"grey and alpha",
       {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {10, 200, 250, 0}},
       false,
       {Rgba(10, 10, 10, 200), Rgba(250, 250, 250, 0)}},
      {"RGB with a transparent colour",
       {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {10, 20, 30, 10, 20, 31}, {}, {}, {10, 20, 30}},
       false,
       {Rgba(10, 20, 30, 0), Rgba(10, 20, 31, 255)}},
      {"palette with tRNS",
       {3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 128}},
       true,
       {Rgba(1, 2, 3, 0), Rgba(4, 5, 6, 128), Rgba(7, 8, 9, 255)}},
      {"palette, 2 bits",
       {3, 1, PNG_COLOR_TYPE_PALETTE, 2, false, {0x24}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
       true,
       {Rgb(1, 2, 3), Rgb(7, 8, 9), Rgb(4, 5, 6)}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = test::WritePng(c.spec);
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatPng)) << c.what;
    EXPECT_EQ(image.IsPalette(), c.palette) << c.what;
    // AllPixels includes alpha, so the transparent colour and the tRNS values are checked along
    // with the colours.
    EXPECT_EQ(AllPixels(image), c.expected) << c.what;
  }

  const CxImage pattern = test::MakeColorPattern(11, 9);
  // The rows are given in normal order, since png_write_image splits them into the Adam7 passes
  // itself. The result must equal the pattern as if it had not been interlaced.
  test::PngSpec interlaced{11, 9, PNG_COLOR_TYPE_RGB, 8, true};
  interlaced.rows.assign(pattern.Bits(), pattern.Bits() + 11 * 9 * 3);
  std::vector<uint8_t> bytes = test::WritePng(interlaced);
  CxImage image;
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatPng));
  EXPECT_TRUE(test::SamePixels(pattern, image));
}

TEST(GifReadTest, InterlacedPartialFrameAndTransparency) {
  const std::vector<uint8_t> colors = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  test::GifSpec interlaced{3, 10, 0, 0, 3, 10, true, {}, colors};
  // Each row holds one index, its row number modulo 4, so a row put in the wrong place usually
  // shows a wrong index.
  for (int i = 0; i < 30; ++i) interlaced.indexes.push_back(static_cast<uint8_t>((i / 3) % 4));
  std::vector<uint8_t> bytes = test::WriteGif(interlaced);
  CxImage image;
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatGif));
  EXPECT_FALSE(image.AlphaIsValid());
  // Palette pictures keep one byte per pixel; y * 3 + 2 is the last pixel of the row, which also
  // shows that the row was filled to its end.
  for (int y = 0; y < 10; ++y) EXPECT_EQ(image.Bits()[y * 3 + 2], y % 4) << "row " << y;

  // A 2 x 2 frame at (1, 1) of a 4 x 3 screen, index 1 transparent: the uncovered screen and
  // the transparent pixel have alpha 0.
  test::GifSpec partial{4, 3, 1, 1, 2, 2, false, {1, 2, 3, 0}, colors, 1};
  bytes = test::WriteGif(partial);
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatGif));
  ASSERT_EQ(image.GetWidth(), 4);
  ASSERT_TRUE(image.AlphaIsValid());
  // The frame's indexes 1 2 / 3 0 cover columns 1 to 2 of rows 1 and 2. Index 1 at (1, 1) is
  // transparent, which leaves opaque pixels at (2, 1), (1, 2) and (2, 2), at positions 6, 9 and
  // 10.
  const int alpha[12] = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 255, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(image.AlphaBits()[i], alpha[i]) << i;
  EXPECT_EQ(image.GetPixelColor(2, 1), Rgb(0, 255, 0));
  EXPECT_EQ(image.GetPixelColor(1, 2), Rgb(0, 0, 255));
}

TEST(TiffReadTest, LayoutsThroughTheRgbaReader) {
  test::TempDir folder;
  const CxImage pattern = test::MakeColorPattern(20, 18);
  // White is zero turns 0 into 255 and 255 into 0. In the bottom-first file the second stored row
  // is the upper one, so 4 5 6 is expected before 1 2 3. The tiled picture of 20 x 18 needs four
  // tiles of 16 x 16, three of them only partly filled.
  struct Case {
    const char* what;
    test::TiffSpec spec;
    std::vector<PixelColor> expected;  // empty: the pattern
  } cases[] = {
      {"grey",
       {3, 1, 1, 8, PHOTOMETRIC_MINISBLACK, ORIENTATION_TOPLEFT, false, {0, 100, 255}},
       {Rgb(0, 0, 0), Rgb(100, 100, 100), Rgb(255, 255, 255)}},
      {"white is zero",
       {2, 1, 1, 8, PHOTOMETRIC_MINISWHITE, ORIENTATION_TOPLEFT, false, {0, 255}},
       {Rgb(255, 255, 255), Rgb(0, 0, 0)}},
      {"bottom row first",
       {1, 2, 3, 8, PHOTOMETRIC_RGB, ORIENTATION_BOTLEFT, false, {1, 2, 3, 4, 5, 6}},
       {Rgb(4, 5, 6), Rgb(1, 2, 3)}},
      {"tiled",
       {20, 18, 3, 8, PHOTOMETRIC_RGB, ORIENTATION_TOPLEFT, true,
        std::vector<uint8_t>(pattern.Bits(), pattern.Bits() + 20 * 18 * 3)},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = test::WriteTiff(c.spec, folder.file("scratch.tif"));
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatTiff)) << c.what;
    if (c.expected.empty()) {
      EXPECT_TRUE(test::SamePixels(pattern, image)) << c.what;
    } else {
      EXPECT_EQ(AllPixels(image), c.expected) << c.what;
    }
  }
  // 16-bit samples scaled to 8 bits, rounded: 0x00FF -> 1, 0xFF00 -> 254.
  test::TiffSpec deep{2, 1, 3, 16, PHOTOMETRIC_RGB, ORIENTATION_TOPLEFT, false, {}};
  // Dividing by 257 with rounding gives the expected bytes: 0x8080 is 128, 0x1234 is 4660 / 257 =
  // 18.1 and so 0x12. Dropping the low byte would turn 0x00FF into 0 and 0xFF00 into 255.
  for (uint16_t value : {0xFFFF, 0x8080, 0x0000, 0x1234, 0x00FF, 0xFF00}) {
    deep.samples.push_back(static_cast<uint8_t>(value));  // little-endian host
    deep.samples.push_back(static_cast<uint8_t>(value >> 8));
  }
  std::vector<uint8_t> bytes = test::WriteTiff(deep, folder.file("deep.tif"));
  CxImage image;
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatTiff));
  EXPECT_EQ(AllPixels(image), (std::vector<PixelColor>{Rgb(255, 128, 0), Rgb(0x12, 1, 254)}));
}

// Windows bitmap bytes: file header, an info header of `headerSize` bytes (masks inside it
// when it is larger than 40, else after it), palette (0x00RRGGBB), then the pixel bytes.
std::vector<uint8_t> Bitmap(uint32_t headerSize, int32_t width, int32_t height, int bitCount, uint32_t compression,
                            const std::vector<uint32_t>& palette, const std::vector<uint32_t>& masks,
                            const std::vector<uint8_t>& pixels) {
  // The info header, the masks and the palette are gathered here first, because the file header in
  // front of them has to state where the pixels begin.
  std::vector<uint8_t> header;
  // Writes the low bytes first. Negative sizes pass through uint32_t unchanged in their bits, so a
  // height of -2 arrives as the file's top-row-first mark.
  auto put = [&header](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  put(headerSize, 4);
  // The 12-byte core header has 16-bit sizes and no fields for compression, masks or the number of
  // colours, so those arguments have no effect on it.
  if (headerSize == 12) {
    put(width, 2);
    put(height, 2);
    put(1, 2);
    put(bitCount, 2);
  } else {
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(bitCount, 2);
    put(compression, 4);
    put(static_cast<uint32_t>(pixels.size()), 4);
    put(2835, 4);
    put(2835, 4);
    put(static_cast<uint32_t>(palette.size()), 4);
    put(0, 4);
    for (uint32_t mask : masks) put(mask, 4);
    // Four masks bring a 108-byte header to 40 + 16 = 56 bytes, and zeros fill the rest. After a
    // 40-byte header three masks make 52, which is already larger, so nothing is added and the
    // masks simply follow it.
    if (header.size() < headerSize) header.resize(headerSize, 0);
  }
  // Low byte first turns 0x00RRGGBB into blue, green, red and zero, the order of a palette entry;
  // the core header's entries lack the fourth byte.
  for (uint32_t color : palette) put(color, headerSize == 12 ? 3 : 4);
  std::vector<uint8_t> file = {'B', 'M'};
  // With a 40-byte header and two palette entries the pixels begin at 14 + 40 + 8 = 62.
  const uint32_t offset = static_cast<uint32_t>(14 + header.size());
  for (uint32_t value : {offset + static_cast<uint32_t>(pixels.size()), 0u, offset}) {
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  file.insert(file.end(), header.begin(), header.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

TEST(BmpReadTest, DepthsCompressionsAndRowOrders) {
  const PixelColor black = Rgb(0, 0, 0), white = Rgb(255, 255, 255), red = Rgb(255, 0, 0), green = Rgb(0, 255, 0),
                   blue = Rgb(0, 0, 255);
  const std::vector<uint32_t> rgbPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080};
  // Rows are padded to four bytes. In the 1-bit file the bottom row 0xA0 is 101 and the top row
  // 0x40 is 010. A 5-bit 16 scales to 16 * 255 / 31 = 132. In the 5-6-5 value 0x0410 the green
  // part is 32, giving 32 * 255 / 63 = 130, and the blue part is 16, giving 132.
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    bool palette;
    std::vector<PixelColor> expected;  // top row first
  } cases[] = {
      {"1 bit, bottom row first",
       Bitmap(40, 3, 2, 1, 0, {0x000000, 0xFFFFFF}, {}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
       true,
       {black, white, black, white, black, white}},
      {"4 bits",
       Bitmap(40, 3, 1, 4, 0, {0xFF0000, 0x00FF00, 0x0000FF}, {}, {0x12, 0x00, 0, 0}),
       true,
       {green, blue, red}},
      // Bottom row: a run of three 1s, end of line; top row: three literal indexes, a run of one 5, end.
      {"RLE8",
       Bitmap(40, 4, 2, 8, 1, rgbPalette, {}, {3, 1, 0, 0, 0, 3, 2, 3, 4, 0, 1, 5, 0, 1}),
       true,
       {blue, black, white, Rgb(128, 128, 128), green, green, green, red}},
      // Five nibbles alternating 1 and 2, three literal nibbles 3 4 5, end.
      {"RLE4",
       Bitmap(40, 8, 1, 4, 2, rgbPalette, {}, {5, 0x12, 0, 3, 0x34, 0x50, 0, 1}),
       true,
       {green, blue, green, blue, green, black, white, Rgb(128, 128, 128)}},
      // Move 2 right and 1 up from the start, then a run: the skipped pixels keep index 0.
      {"RLE8 with a move",
       Bitmap(40, 3, 2, 8, 1, rgbPalette, {}, {0, 2, 2, 1, 1, 2, 0, 1}),
       true,
       {red, red, blue, red, red, red}},
      {"24 bits, top row first",
       Bitmap(40, 2, -2, 24, 0, {}, {}, {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0}),
       false,
       {blue, green, red, black}},
      {"16 bits, 5-5-5",
       Bitmap(40, 4, 1, 16, 0, {}, {}, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}),
       false,
       {red, green, blue, Rgb(132, 132, 132)}},
      {"16 bits, 5-6-5 masks",
       Bitmap(40, 2, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0x10, 0x04}),
       false,
       {red, Rgb(0, 130, 132)}},
      {"32 bits, unused fourth byte", Bitmap(40, 1, 1, 32, 0, {}, {}, {1, 2, 3, 4}), false, {Rgb(3, 2, 1)}},
      {"32 bits with an alpha mask",
       Bitmap(108, 2, 1, 32, 3, {}, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {1, 2, 3, 4, 5, 6, 7, 8}),
       false,
       {Rgba(3, 2, 1, 4), Rgba(7, 6, 5, 8)}},
      {"core header",
       Bitmap(12, 2, 1, 8, 0, {0x102030, 0x405060}, {}, {1, 0, 0, 0}),
       true,
       {Rgb(0x40, 0x50, 0x60), Rgb(0x10, 0x20, 0x30)}},
  };
  for (const Case& c : cases) {
    CxImage image;
    ASSERT_TRUE(image.Decode(c.file.data(), c.file.size(), kFormatBmp)) << c.what;
    EXPECT_EQ(image.IsPalette(), c.palette) << c.what;
    EXPECT_EQ(AllPixels(image), c.expected) << c.what;
  }
}

// Valid encodings of a small picture in every format this reader set handles.
std::vector<std::pair<int, std::vector<uint8_t>>> ValidEncodings() {
  std::vector<std::pair<int, std::vector<uint8_t>>> encodings;
  const CxImage colour = test::MakePhotoLike(37, 23);
  const CxImage palette = test::MakePalettePattern(37, 23, 20);
  // GIF gets the palette picture; the other formats get the photo, whose varied pixels do not pack
  // down to a few bytes.
  for (int format : {kFormatBmp, kFormatGif, kFormatJpeg, kFormatPng, kFormatTiff}) {
    std::vector<uint8_t> bytes;
    (format == kFormatGif ? palette : colour).Encode(bytes, format);
    encodings.emplace_back(format, bytes);
  }
  // 14 + 40 + 8 + 14 = 76 bytes, which is still above the 60 that the truncation test requires.
  // The codes cover a run, an end of line, a literal group with its padding byte and the end code.
  std::vector<uint8_t> rle = Bitmap(40, 4, 2, 8, 1, {0, 0xFFFFFF}, {}, {3, 1, 0, 0, 0, 3, 1, 0, 1, 0, 1, 1, 0, 1});
  encodings.emplace_back(kFormatBmp, rle);
  return encodings;
}

TEST(MalformedInputTest, TruncatedDataIsRefused) {
  for (const auto& [format, bytes] : ValidEncodings()) {
    ASSERT_GT(bytes.size(), 60u) << format;
    // The cuts run from a single byte to a file that lacks only its last five, so both a broken
    // header and a missing end have to be noticed.
    for (size_t length :
         {size_t{1}, size_t{7}, size_t{20}, size_t{60}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 5}) {
      // The image starts out with a valid picture, so the IsValid check below also proves that a
      // failed Decode does not leave the old one in place.
      CxImage image = test::MakeColorPattern(2, 2);
      EXPECT_FALSE(image.Decode(bytes.data(), length, format)) << "format " << format << ", " << length << " bytes";
      EXPECT_FALSE(image.IsValid());
    }
    CxImage image;
    EXPECT_TRUE(image.Decode(bytes.data(), bytes.size(), format)) << format;
    EXPECT_FALSE(image.Decode(nullptr, 0, format));
    // A format's header check takes the whole file and refuses one cut within its header.
    if (const PictureHeaderCheck headerAccepted = FindPictureFormat(format)->headerCheck) {
      EXPECT_TRUE(headerAccepted(bytes.data(), bytes.size())) << format;
      // The longer cuts are left out, because they may hold a complete header that the check
      // rightly accepts.
      for (size_t length : {size_t{1}, size_t{7}, size_t{20}}) {
        EXPECT_FALSE(headerAccepted(bytes.data(), length)) << "format " << format << ", " << length << " bytes";
      }
    }
  }
}

TEST(MalformedInputTest, DamagedBytesNeverCrash) {
  // The fixed seed repeats the same damage in every run, so a failure can be reproduced.
  std::mt19937 random(12345);
  for (const auto& [format, bytes] : ValidEncodings()) {
    // Spreads the 120 single-byte trials over the file: 1200 bytes give a step of 11. The modulo
    // below wraps positions past the end, as happens with the 76-byte bitmap.
    const size_t step = bytes.size() / 120 + 1;
    for (size_t trial = 0; trial < 240; ++trial) {
      std::vector<uint8_t> damaged = bytes;
      // The first half inverts one byte at a time; the second half overwrites up to four random
      // places at once.
      if (trial < 120) {
        damaged[(trial * step) % damaged.size()] ^= 0xFF;
      } else {
        for (int k = 0; k < 4; ++k) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
      }
      CxImage image;
      // Damaged data may still decode, for instance when only a colour changed. What counts is
      // that success means an allowed size and failure an invalid image.
      if (image.Decode(damaged.data(), damaged.size(), format)) {
        EXPECT_TRUE(CxImage::SizeAllowed(image.GetWidth(), image.GetHeight()));
      } else {
        EXPECT_FALSE(image.IsValid());
      }
    }
  }
}

TEST(MalformedInputTest, AbsurdSizesAreRefusedBeforeDecoding) {
  // JPEG and GIF: a valid file whose size fields are changed.
  std::vector<uint8_t> jpeg, gif;
  test::MakePhotoLike(16, 16).Encode(jpeg, kFormatJpeg);
  test::MakePalettePattern(16, 16, 4).Encode(gif, kFormatGif);
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: height, then width, big-endian
      // After the two marker bytes come a length of two bytes and the precision, so the high bytes
      // of height and width are at i + 5 and i + 7. Both sides go from 16 to 0xFD10 = 64784.
      jpeg[i + 5] = jpeg[i + 7] = 0xFD;
      break;
    }
  }
  for (int at : {6, 8}) gif[at + 1] = 0xEA;  // screen 59920 x 59920
  // The search starts after the 13 header bytes and the four palette entries of three bytes, so a
  // colour byte of 0x2C is not mistaken for the descriptor.
  for (size_t i = 13 + 3 * 4; i + 9 < gif.size(); ++i) {
    if (gif[i] == 0x2C) {  // image descriptor: left, top, width, height, little-endian
      gif[i + 6] = gif[i + 8] = 0xEA;
      break;
    }
  }
  // Each case aims at one reason for refusal. The 100000-pixel row comes with its full 300000
  // bytes, so only its width is wrong; the lowest 32-bit height has no positive counterpart to
  // flip it to; the mask 0xF00F has a gap between its bits.
  struct Case {
    const char* what;
    int format;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"BMP over the pixel budget", kFormatBmp, Bitmap(40, 60000, 60000, 24, 0, {}, {}, std::vector<uint8_t>(64))},
      {"BMP wider than 65535", kFormatBmp, Bitmap(40, 100000, 1, 24, 0, {}, {}, std::vector<uint8_t>(300000))},
      {"BMP of negative width", kFormatBmp, Bitmap(40, -4, 1, 24, 0, {}, {}, std::vector<uint8_t>(16))},
      {"BMP of the lowest height", kFormatBmp, Bitmap(40, 1, INT32_MIN, 24, 0, {}, {}, std::vector<uint8_t>(16))},
      {"BMP with too little pixel data", kFormatBmp, Bitmap(40, 100, 100, 24, 0, {}, {}, std::vector<uint8_t>(64))},
      {"BMP with an unknown depth", kFormatBmp, Bitmap(40, 2, 2, 7, 0, {}, {}, std::vector<uint8_t>(64))},
      {"BMP with a broken mask", kFormatBmp, Bitmap(40, 2, 2, 16, 3, {}, {0xF00F, 0x0F0, 0}, std::vector<uint8_t>(64))},
      {"PNG over the pixel budget", kFormatPng, test::PngHeaderOnly(60000, 60000)},
      {"PNG wider than 65535", kFormatPng, test::PngHeaderOnly(70000, 1)},
      {"PNG of width 0", kFormatPng, test::PngHeaderOnly(0, 5)},
      {"TIFF over the pixel budget", kFormatTiff, test::TiffDirectoryOnly(60000, 60000)},
      {"TIFF wider than 65535", kFormatTiff, test::TiffDirectoryOnly(70000, 1)},
      {"JPEG over the pixel budget", kFormatJpeg, jpeg},
      {"GIF over the pixel budget", kFormatGif, gif},
  };
  for (const Case& c : cases) {
    CxImage image;
    EXPECT_FALSE(image.Decode(c.bytes.data(), c.bytes.size(), c.format)) << c.what;
    EXPECT_FALSE(image.IsValid()) << c.what;
  }
  // The directory-only TIFF is readable at a sensible size, so the refusals above are the sizes'.
  std::vector<uint8_t> small = test::TiffDirectoryOnly(4, 4);
  CxImage image;
  EXPECT_TRUE(image.Decode(small.data(), small.size(), kFormatTiff));
}

// The most memory the process has held so far, in kilobytes.
long PeakMemoryKb() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux reports this in kilobytes. The value is a peak that does not fall when memory is freed,
  // so even a short-lived allocation during Decode remains visible.
  return usage.ru_maxrss;
}

// An 8-bit run-length bitmap of one colour, packed as tightly as its codes allow: runs of 255
// pixels, an end of line after each row, an end of picture.
std::vector<uint8_t> PackedRunLengthBitmap(int width, int height) {
  std::vector<uint8_t> codes;
  for (int y = 0; y < height; ++y) {
    // A row of 3000 pixels takes eleven runs of 255 and one of 195, which is 24 bytes, plus two
    // for the end of line.
    for (int left = width; left > 0; left -= 255) codes.insert(codes.end(), {uint8_t(std::min(left, 255)), 1});
    codes.insert(codes.end(), {0, 0});
  }
  codes.insert(codes.end(), {0, 1});
  return Bitmap(40, width, height, 8, 1, {0, 0x3366CC}, {}, codes);
}

TEST(MalformedInputTest, SmallFilesClaimingLargePicturesAreRefusedBeforeAllocating) {
  constexpr int kSide = 16384;  // 2^28 pixels: within the pixel budget
  std::vector<uint8_t> jpeg, gif;
  test::MakePhotoLike(16, 16).Encode(jpeg, kFormatJpeg);
  test::MakePalettePattern(16, 16, 4).Encode(gif, kFormatGif);
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: height, then width, big-endian
      // 16384 is 0x4000, so the high byte is 0x40 and the low byte has to be cleared from the
      // original 16.
      jpeg[i + 5] = jpeg[i + 7] = kSide >> 8;
      jpeg[i + 6] = jpeg[i + 8] = 0;
      break;
    }
  }
  // Only the high bytes change, so the old low byte 0x10 stays and the screen becomes 0x4010 =
  // 16400 pixels on each side.
  for (int at : {6, 8}) gif[at + 1] = kSide >> 8;  // the screen; the 16 x 16 frame stays
  std::vector<uint8_t> fullRuns;
  // A thousand runs cover 255000 pixels, far fewer than the 2^28 the header claims, although every
  // code is as dense as it can be.
  for (int i = 0; i < 1000; ++i) fullRuns.insert(fullRuns.end(), {255, 1});
  std::vector<uint8_t> lzwTiff = test::TiffDirectoryOnly(kSide, kSide);
  // The entries begin at byte 10 and the compression entry is the fourth, so its value is at 10 +
  // 3 * 12 + 8 = 54. The value 5 is LZW, which rules out judging the size by the rules for
  // uncompressed data.
  lzwTiff[54] = 5;  // the compression entry's value
  const struct {
    const char* what;
    int format;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"BMP, 24 bits", kFormatBmp, Bitmap(40, kSide, kSide, 24, 0, {}, {}, std::vector<uint8_t>(1000))},
      {"BMP, RLE8 ending at once", kFormatBmp, Bitmap(40, kSide, kSide, 8, 1, {0, 0xFFFFFF}, {}, {0, 1})},
      {"BMP, RLE8 of full runs", kFormatBmp, Bitmap(40, kSide, kSide, 8, 1, {0, 0xFFFFFF}, {}, fullRuns)},
      {"PNG with one row", kFormatPng, test::PngWithImageData(kSide, kSide, std::vector<uint8_t>(1 + 3 * kSide))},
      {"JPEG with a larger frame", kFormatJpeg, jpeg},
      {"GIF with a larger screen", kFormatGif, gif},
      {"TIFF, a directory only", kFormatTiff, test::TiffDirectoryOnly(kSide, kSide)},
      {"TIFF, LZW, a directory only", kFormatTiff, lzwTiff},
  };
  // Taken after the test files have been built, so that their own memory does not count against
  // the readers.
  const long before = PeakMemoryKb();
  for (const auto& c : cases) {
    CxImage image;
    EXPECT_FALSE(image.Decode(c.bytes.data(), c.bytes.size(), c.format)) << c.what;
    // Where a format has a header check, it must also see that the file is too small for the
    // picture, and not leave this to Decode.
    if (const PictureHeaderCheck headerAccepted = FindPictureFormat(c.format)->headerCheck) {
      EXPECT_FALSE(headerAccepted(c.bytes.data(), c.bytes.size())) << c.what;
    }
  }
  // At one byte per pixel 2^28 pixels would take 256 MB, and as RGB 768 MB, so a single allocation
  // of that kind goes well past the limit of 64 MB.
  EXPECT_LT(PeakMemoryKb() - before, 64 * 1024) << "memory was taken for a picture the file cannot hold";
}

TEST(MalformedInputTest, RunLengthMovesOffThePictureAreRefused) {
  const std::vector<uint32_t> palette = {0, 0xFFFFFF};
  // A 4 x 3 picture: one run of 4, a move down by 5 rows or right by 9 pixels, the end.
  for (const std::vector<uint8_t>& codes :
       {std::vector<uint8_t>{4, 1, 0, 2, 0, 5, 0, 1}, std::vector<uint8_t>{4, 1, 0, 2, 9, 0, 0, 1}}) {
    // Both code lists have a proper end code and a valid first run, so the move is the one thing
    // left to refuse. Bytes 4 and 5 are its distance to the right and up the picture, printed on
    // failure.
    const std::vector<uint8_t> file = Bitmap(40, 4, 3, 8, 1, palette, {}, codes);
    CxImage image;
    EXPECT_FALSE(image.Decode(file.data(), file.size(), kFormatBmp)) << int(codes[4]) << ", " << int(codes[5]);
  }
}

// The counterpart to the refusals above: the size estimate must not reject honest files that are
// merely packed well. The bitmap describes 6,000,000 pixels in 2000 * 26 + 2 = 52002 bytes of
// codes, about 115 pixels per byte.
TEST(MalformedInputTest, LargeWellPackedPicturesStillLoad) {
  constexpr int kWidth = 3000, kHeight = 2000;
  CxImage flat;
  // The single colour is the 0x3366CC that PackedRunLengthBitmap uses, so one expected value
  // serves all the files.
  flat.CreatePalette(kWidth, kHeight, {Rgb(51, 102, 204)});
  std::vector<std::pair<int, std::vector<uint8_t>>> files = {{kFormatBmp, PackedRunLengthBitmap(kWidth, kHeight)}};
  for (int format : {kFormatGif, kFormatPng, kFormatJpeg}) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(flat.Encode(bytes, format)) << format;
    files.emplace_back(format, bytes);
  }
  for (const auto& [format, bytes] : files) {
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), format)) << format;
    EXPECT_EQ(image.GetWidth(), kWidth) << format;
    EXPECT_EQ(image.GetHeight(), kHeight) << format;
    if (format != kFormatJpeg) {
      // The far corner shows that the data was followed over the full width and height. JPEG is
      // left out because it may change the colour slightly.
      EXPECT_EQ(image.GetPixelColor(kWidth - 1, kHeight - 1), Rgb(51, 102, 204)) << format;
    }
  }
}

}  // namespace
}  // namespace velmor
