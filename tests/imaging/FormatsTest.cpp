// Reading and writing of TGA, PCX, ICO, WBMP, PNM, RAS, PGX, JPEG 2000 and WMF pictures:
// small files made here byte by byte, round trips through the writers, truncated and
// malformed input, and headers that claim huge pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Jp2Fixtures.h"
#include "imaging/CxImage.h"

// Records the largest single allocation, to show that huge headers are refused before the
// picture is allocated.
namespace {
// Atomic because operator new can be called from any thread. It only grows until a test sets it
// back to 0.
std::atomic<size_t> largestAllocation{0};
// When another thread changes the maximum in between, compare_exchange_weak reloads seen with the
// new value, and the loop ends as soon as that value is at least size.
void NoteAllocation(size_t size) {
  size_t seen = largestAllocation.load();
  while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
  }
}
// malloc(0) may return null, which would look like running out of memory, so at least one byte is
// requested. Failure has to throw, since operator new may not return null.
void* Allocate(size_t size) {
  NoteAllocation(size);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

// These replace the global operators for the whole program this file is linked into, not just for
// these tests. Because new takes its memory from malloc, each form of delete, sized or not, has to
// give it back with free. Memory that a C library takes directly from malloc is not recorded.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace velmor {
namespace {

using Bytes = std::vector<uint8_t>;

// Alpha is 255 in these constants because a picture without an alpha channel reports 255 for its
// pixels; they can then be compared directly with GetPixelColor.
constexpr PixelColor kRed{255, 0, 0, 255};
constexpr PixelColor kGreen{0, 255, 0, 255};
constexpr PixelColor kBlue{0, 0, 255, 255};
constexpr PixelColor kWhite{255, 255, 255, 255};
constexpr PixelColor kBlack{0, 0, 0, 255};
constexpr PixelColor kYellow{255, 255, 0, 255};

// A 3 x 2 reference picture with equal neighbours, so that encoded runs appear.
const std::vector<PixelColor> kReference = {kRed, kRed, kBlue, kBlue, kWhite, kWhite};
constexpr int kWidth = 3;
constexpr int kHeight = 2;

PixelColor Grey(uint8_t level, uint8_t alpha = 255) { return PixelColor{level, level, level, alpha}; }
// The last two values differ from each other, so a run-length encoder also has single pixels to
// write, next to the pairs of 0 and 128.
const std::vector<PixelColor> kGreyReference = {Grey(0), Grey(0), Grey(128), Grey(128), Grey(255), Grey(37)};

// Low byte first. Higher bits are cut off, so a negative coordinate ends up as its 16-bit two's
// complement.
void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
void Put32(Bytes& out, uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}
// High byte first, as RAS headers and PNG chunks store their numbers.
void Put32Big(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
void Append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// Row by row from the top, so pixel (x, y) is at y * width + x, the same order as the reference
// pictures.
std::vector<PixelColor> PixelsOf(const CxImage& image) {
  std::vector<PixelColor> pixels;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) pixels.push_back(image.GetPixelColor(x, y));
  }
  return pixels;
}

// A failed decode is reported but does not stop the caller, which then gets an empty picture of
// width 0.
CxImage Decoded(const Bytes& bytes, int format) {
  CxImage image;
  EXPECT_TRUE(image.Decode(bytes.data(), bytes.size(), format));
  return image;
}

void ExpectPixels(const Bytes& bytes, int format, int width, int height, const std::vector<PixelColor>& expected) {
  CxImage image = Decoded(bytes, format);
  // The size is asserted before the pixels are compared, but ASSERT in a helper leaves only the
  // helper: the calling test goes on.
  ASSERT_EQ(image.GetWidth(), width);
  ASSERT_EQ(image.GetHeight(), height);
  EXPECT_EQ(PixelsOf(image), expected);
}

CxImage ColourPicture(const std::vector<PixelColor>& pixels, int width, int height, bool alpha) {
  CxImage image;
  EXPECT_TRUE(image.Create(width, height, alpha));
  // The final true also writes the alpha values; without an alpha channel they are ignored.
  for (int i = 0; i < width * height; ++i) image.SetPixelColor(i % width, i / width, pixels[i], true);
  return image;
}

// Every cut of the file short of its end must fail cleanly.
void ExpectTruncationsFail(const Bytes& bytes, int format, size_t keepAtLeast = 0) {
  // Cuts start at length 0 and stop one byte short of the full file. A fixture passed here must
  // therefore end with a byte its decoder needs: a spare byte at the end would make the longest
  // cut decode and the check fail.
  for (size_t length = keepAtLeast; length < bytes.size(); ++length) {
    CxImage image;
    EXPECT_FALSE(image.Decode(bytes.data(), length, format)) << "format " << format << " cut at " << length;
    EXPECT_FALSE(image.IsValid());
  }
}

// ---------------------------------------------------------------- TGA

struct TgaVariant {
  // Becomes part of the test name, where GoogleTest wants unique names of letters, digits and
  // underscores. The variants built directly inside tests can leave it empty.
  const char* name;
  uint8_t type;  // 1 mapped, 2 true colour, 3 grey; +8 for run-length encoding
  uint8_t bits;
  // 0x20 stores the top row first, 0x10 stores each row from right to left, and the low four bits
  // give the number of alpha bits per pixel, so 0x28 is top first with 8 alpha bits.
  uint8_t descriptor;
  bool grey;
};

void PutTgaValue(Bytes& out, const TgaVariant& v, PixelColor c, const std::vector<PixelColor>& map) {
  if ((v.type & 7) == 1) {
    for (size_t i = 0; i < map.size(); ++i) {
      // The map's colours are distinct, so one index is written: blue, at position 1, becomes 3. A
      // colour outside the map would write nothing and shift the pixels after it.
      if (map[i] == c) out.push_back(static_cast<uint8_t>(i + 2));  // the map starts at index 2
    }
  } else if ((v.type & 7) == 3) {
    out.push_back(c.red);
    if (v.bits == 16) out.push_back(c.alpha);
  } else if (v.bits == 15 || v.bits == 16) {
    // Five bits per channel with red on top and the alpha flag in the highest bit: opaque red is
    // 31 << 10 | 0x8000 = 0xfc00. The reference colours survive the cut to five bits because their
    // channels are 0 or 255.
    unsigned word = (c.red >> 3) << 10 | (c.green >> 3) << 5 | (c.blue >> 3) | (c.alpha ? 0x8000 : 0);
    Put16(out, word);
  } else {
    out.insert(out.end(), {c.blue, c.green, c.red});
    if (v.bits == 32) out.push_back(c.alpha);
  }
}

// Writes the 18-byte header, a three-byte identification text, the colour map for mapped types,
// and then the pixels in the order the descriptor asks for. The first header byte is the length of
// the text, so it has to change together with it.
Bytes MakeTga(const TgaVariant& v, const std::vector<PixelColor>& pixels) {
  const std::vector<PixelColor> map = {kRed, kBlue, kWhite};
  bool mapped = (v.type & 7) == 1;
  Bytes out = {3, static_cast<uint8_t>(mapped ? 1 : 0), v.type};
  // Index of the first map entry, then the number of entries and the bits per entry. A decoder
  // that ignores the first index would look up colours two places too far.
  Put16(out, mapped ? 2 : 0);
  Put16(out, mapped ? 3 : 0);
  out.push_back(mapped ? 24 : 0);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, kWidth);
  Put16(out, kHeight);
  out.push_back(v.bits);
  out.push_back(v.descriptor);
  Append(out, "id!");
  for (PixelColor c : map) {
    if (mapped) out.insert(out.end(), {c.blue, c.green, c.red});
  }
  std::vector<PixelColor> stored;
  for (int row = 0; row < kHeight; ++row) {
    // Without 0x20 the bottom row comes first: with two rows, the first one written is y = 1.
    int y = (v.descriptor & 0x20) ? row : kHeight - 1 - row;
    for (int column = 0; column < kWidth; ++column) {
      int x = (v.descriptor & 0x10) ? kWidth - 1 - column : column;
      stored.push_back(pixels[y * kWidth + x]);
    }
  }
  if (!(v.type & 8)) {
    for (PixelColor c : stored) PutTgaValue(out, v, c, map);
    return out;
  }
  // Runs of equal pixels become repeat packets, the rest one raw packet each; runs cross rows.
  for (size_t i = 0; i < stored.size();) {
    size_t run = 1;
    while (i + run < stored.size() && stored[i + run] == stored[i]) ++run;
    // A repeat packet stores its length minus one, so two equal pixels give 0x81; 0 announces a
    // raw packet of one pixel. Six pixels can't exceed the 128 that one packet may cover.
    out.push_back(static_cast<uint8_t>(run > 1 ? 0x80 | (run - 1) : 0));
    PutTgaValue(out, v, stored[i], map);
    i += run;
  }
  return out;
}

class TgaVariants : public testing::TestWithParam<TgaVariant> {};

// The fixture ends with its last pixel and has no footer, which lets every shorter cut be expected
// to fail.
TEST_P(TgaVariants, DecodesTheReferencePicture) {
  const TgaVariant& v = GetParam();
  const std::vector<PixelColor>& expected = v.grey ? kGreyReference : kReference;
  Bytes bytes = MakeTga(v, expected);
  ExpectPixels(bytes, kFormatTga, kWidth, kHeight, expected);
  ExpectTruncationsFail(bytes, kFormatTga);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TgaVariants,
    testing::Values(TgaVariant{"true24_bottom", 2, 24, 0x00, false}, TgaVariant{"true24_top", 2, 24, 0x20, false},
                    TgaVariant{"true24_right_to_left", 2, 24, 0x30, false}, TgaVariant{"true15", 2, 15, 0x00, false},
                    TgaVariant{"true16", 2, 16, 0x20, false}, TgaVariant{"true32_opaque", 2, 32, 0x28, false},
                    TgaVariant{"rle24", 10, 24, 0x00, false}, TgaVariant{"rle32", 10, 32, 0x20, false},
                    TgaVariant{"mapped", 1, 8, 0x00, false}, TgaVariant{"mapped_rle", 9, 8, 0x20, false},
                    TgaVariant{"grey", 3, 8, 0x00, true}, TgaVariant{"grey_rle", 11, 8, 0x20, true}),
    [](const testing::TestParamInfo<TgaVariant>& info) { return info.param.name; });

TEST(TgaCodec, AlphaOfThirtyTwoBitsAndGreyWithAlphaIsKept) {
  std::vector<PixelColor> see = kReference;
  // Runs compare alpha as well, so this change splits the red pair into two packets, and the 128
  // below splits the white pair.
  see[1].alpha = 0;
  see[4].alpha = 128;
  CxImage colour = Decoded(MakeTga(TgaVariant{"", 10, 32, 0x28, false}, see), kFormatTga);
  EXPECT_TRUE(colour.AlphaIsValid());
  EXPECT_EQ(PixelsOf(colour), see);

  std::vector<PixelColor> grey = kGreyReference;
  grey[2].alpha = 7;
  CxImage greyAlpha = Decoded(MakeTga(TgaVariant{"", 3, 16, 0x08, true}, grey), kFormatTga);
  EXPECT_EQ(PixelsOf(greyAlpha), grey);
}

TEST(TgaCodec, AllZeroAlphaMeansOpaque) {
  std::vector<PixelColor> pixels = kReference;
  for (PixelColor& c : pixels) c.alpha = 0;
  // The stored alpha bytes are 0 throughout, yet the colours have to come back opaque and without
  // an alpha channel. A mixture of zero and nonzero alpha, as in the test above, has to be kept as
  // it is.
  CxImage image = Decoded(MakeTga(TgaVariant{"", 2, 32, 0x00, false}, pixels), kFormatTga);
  EXPECT_FALSE(image.AlphaIsValid());
  EXPECT_EQ(PixelsOf(image), kReference);
}

TEST(TgaCodec, RoundTripsColourAlphaAndPalettePictures) {
  std::vector<PixelColor> withAlpha = kReference;
  withAlpha[0].alpha = 10;
  for (bool alpha : {false, true}) {
    CxImage source = ColourPicture(alpha ? withAlpha : kReference, kWidth, kHeight, alpha);
    Bytes bytes;
    ASSERT_TRUE(source.Encode(bytes, kFormatTga));
    CxImage back = Decoded(bytes, kFormatTga);
    EXPECT_EQ(back.AlphaIsValid(), alpha);
    EXPECT_EQ(PixelsOf(back), PixelsOf(source));
  }
  CxImage palette;
  ASSERT_TRUE(palette.CreatePalette(2, 1, {kYellow, kGreen}));
  palette.Bits()[1] = 1;
  Bytes bytes;
  ASSERT_TRUE(palette.Encode(bytes, kFormatTga));
  CxImage back = Decoded(bytes, kFormatTga);
  // A palette picture comes back as true colour: the colours survive the round trip, the indexes
  // do not.
  EXPECT_FALSE(back.IsPalette());
  EXPECT_EQ(PixelsOf(back), (std::vector<PixelColor>{kYellow, kGreen}));
}

TEST(TgaCodec, RefusesUnknownTypesAndDepths) {
  Bytes good = MakeTga(TgaVariant{"", 2, 24, 0, false}, kReference);
  for (auto [offset, value] : std::vector<std::pair<size_t, uint8_t>>{{2, 4}, {2, 0}, {16, 12}, {1, 2}}) {
    Bytes bad = good;
    // Each case changes one byte: the picture type to 4 or 0, the depth to 12 bits, or the colour
    // map flag to 2.
    bad[offset] = value;
    CxImage image;
    EXPECT_FALSE(image.Decode(bad.data(), bad.size(), kFormatTga)) << offset;
  }
}

// ---------------------------------------------------------------- PCX

Bytes PcxHeader(int bits, int planes, int width, int height, size_t bytesPerLine, bool rle, uint8_t version = 5) {
  // Bytes that are not set below stay 0, among them the high bytes of the 16-bit sizes, so width
  // and height must fit in one byte. Tests that need larger sizes set the high bytes themselves.
  Bytes out(128, 0);
  out[0] = 0x0a;
  out[1] = version;
  out[2] = rle ? 1 : 0;
  out[3] = static_cast<uint8_t>(bits);
  out[4] = 1;  // picture starts at (1, 0)
  // The right edge is inclusive: from column 1 to column width there are width pixels. A decoder
  // that ignored the left edge would find one column too many.
  out[8] = static_cast<uint8_t>(width);
  out[10] = static_cast<uint8_t>(height - 1);
  out[65] = static_cast<uint8_t>(planes);
  out[66] = static_cast<uint8_t>(bytesPerLine);
  // A 16-colour palette: entry i is (16 i, 255 - 16 i, i).
  for (int i = 0; i < 16; ++i) {
    out[16 + i * 3] = static_cast<uint8_t>(16 * i);
    out[17 + i * 3] = static_cast<uint8_t>(255 - 16 * i);
    out[18 + i * 3] = static_cast<uint8_t>(i);
  }
  return out;
}

// Run-length encodes a whole stream; runs may cross scan lines, as some writers do.
void AppendPcxRle(Bytes& out, const Bytes& stream) {
  // A run marker has its two top bits set and the count in the other six, hence the limit of 63. A
  // single byte of 0xc0 or more needs a marker too, or it would be read as one: 0xc5 alone becomes
  // 0xc1 0xc5.
  for (size_t i = 0; i < stream.size();) {
    size_t run = 1;
    while (i + run < stream.size() && run < 63 && stream[i + run] == stream[i]) ++run;
    if (run > 1 || stream[i] >= 0xc0) out.push_back(static_cast<uint8_t>(0xc0 | run));
    out.push_back(stream[i]);
    i += run;
  }
}

// Must give the same colours as the palette that PcxHeader writes: entry 3 is (48, 207, 3).
PixelColor PcxHeaderColour(int i) {
  return PixelColor{static_cast<uint8_t>(16 * i), static_cast<uint8_t>(255 - 16 * i), static_cast<uint8_t>(i), 255};
}

struct PcxIndexVariant {
  const char* name;
  int bits;
  int planes;
};

class PcxIndexVariants : public testing::TestWithParam<PcxIndexVariant> {};

TEST_P(PcxIndexVariants, DecodesIndexesWithTheHeaderPalette) {
  const PcxIndexVariant& v = GetParam();
  // Eleven pixels do not fill whole bytes at 1, 2 or 4 bits, so each line ends in unused bits.
  const int width = 11, height = 2;
  const int colours = 1 << (v.bits * v.planes);
  // Rounds up to whole bytes and then to an even count: 11 pixels take 2 bytes at 1 bit, 3 rounded
  // up to 4 at 2 bits, and 6 at 4 bits.
  const size_t bytesPerLine = ((width * v.bits + 7) / 8 + 1) & ~1;
  Bytes stream;
  std::vector<PixelColor> expected;
  for (int y = 0; y < height; ++y) {
    for (int plane = 0; plane < v.planes; ++plane) {
      Bytes line(bytesPerLine, 0);
      for (int x = 0; x < width; ++x) {
        // The step of 5 has no factor in common with a power of two, so the indexes spread over
        // the palette; with 16 colours the two rows together use all of them.
        int index = (x * 5 + y * 3) % colours;
        // With several planes, each one holds a single bit of the index, the lowest first: index 6
        // puts 0, 1, 1, 0 into planes 0 to 3.
        int value = v.planes > 1 ? (index >> plane) & 1 : index;
        // The leftmost pixel takes the highest bits. At 2 bits, pixel 5 goes into byte 1 shifted
        // left by 8 - 2 - 2 = 4.
        line[x * v.bits / 8] |= static_cast<uint8_t>(value << (8 - v.bits - (x * v.bits) % 8));
        // A pixel is visited once per plane but expected once, so only the first plane adds it.
        // One bit in one plane means black and white, whatever the header palette says.
        if (plane == 0) {
          expected.push_back(v.bits * v.planes == 1 ? (index ? kWhite : kBlack) : PcxHeaderColour(index));
        }
      }
      stream.insert(stream.end(), line.begin(), line.end());
    }
  }
  Bytes bytes = PcxHeader(v.bits, v.planes, width, height, bytesPerLine, true);
  AppendPcxRle(bytes, stream);
  ExpectPixels(bytes, kFormatPcx, width, height, expected);
  ExpectTruncationsFail(bytes, kFormatPcx);
}

INSTANTIATE_TEST_SUITE_P(Formats, PcxIndexVariants,
                         testing::Values(PcxIndexVariant{"mono", 1, 1}, PcxIndexVariant{"bits1_planes2", 1, 2},
                                         PcxIndexVariant{"bits1_planes4", 1, 4}, PcxIndexVariant{"bits2", 2, 1},
                                         PcxIndexVariant{"bits4", 4, 1}),
                         [](const testing::TestParamInfo<PcxIndexVariant>& info) { return info.param.name; });

TEST(PcxCodec, EightBitsUseThePaletteAtTheEndOrGrey) {
  // The fourth byte of each line is padding, so neither 0xc5 nor the final 2 may appear as a
  // pixel.
  Bytes stream = {0, 1, 2, 0xc5, 1, 1, 2, 2};  // 3 x 2, 4 bytes per line (even), 0xc5 needs a run
  Bytes plain = PcxHeader(8, 1, 3, 2, 4, false);
  plain.insert(plain.end(), stream.begin(), stream.end());
  ExpectPixels(plain, kFormatPcx, 3, 2, {Grey(0), Grey(1), Grey(2), Grey(1), Grey(1), Grey(2)});

  Bytes withPalette = PcxHeader(8, 1, 3, 2, 4, true);
  AppendPcxRle(withPalette, stream);
  // This byte announces the 256 three-byte entries that close the file. Red equals the index, so a
  // palette read from a shifted position would give wrong colours.
  withPalette.push_back(0x0c);
  for (int i = 0; i < 256; ++i) withPalette.insert(withPalette.end(), {static_cast<uint8_t>(i), 7, 9});
  auto colour = [](uint8_t i) { return PixelColor{i, 7, 9, 255}; };
  ExpectPixels(withPalette, kFormatPcx, 3, 2, {colour(0), colour(1), colour(2), colour(1), colour(1), colour(2)});
}

TEST(PcxCodec, ColourPlanesAndAlphaPlane) {
  // 2 x 1, 2 bytes per line and plane: R plane, G plane, B plane[, A plane].
  for (int planes : {3, 4}) {
    Bytes bytes = PcxHeader(8, planes, 2, 1, 2, false);
    // One scan line holds the planes one after another: reds 255 and 1, greens 0 and 2, blues 0
    // and 3. The pixels are therefore (255, 0, 0) and (1, 2, 3).
    bytes.insert(bytes.end(), {255, 1, 0, 2, 0, 3});
    if (planes == 4) bytes.insert(bytes.end(), {128, 255});
    CxImage image = Decoded(bytes, kFormatPcx);
    EXPECT_EQ(image.AlphaIsValid(), planes == 4);
    EXPECT_EQ(PixelsOf(image), (std::vector<PixelColor>{PixelColor{255, 0, 0, uint8_t(planes == 4 ? 128 : 255)},
                                                        PixelColor{1, 2, 3, 255}}));
  }
}

TEST(PcxCodec, VersionThreeUsesTheStandardSixteenColours) {
  Bytes bytes = PcxHeader(4, 1, 2, 1, 2, false, 3);
  // 0x1f holds the indexes 1 and 15. The header palette would make index 1 (16, 239, 1); version 3
  // must ignore it and give the standard dark blue.
  bytes.insert(bytes.end(), {0x1f, 0});
  ExpectPixels(bytes, kFormatPcx, 2, 1, {PixelColor{0, 0, 170, 255}, kWhite});
}

TEST(PcxCodec, RoundTripsColourAndPalettePictures) {
  // Wide enough for runs longer than 63 and values that need a run marker.
  const int width = 150, height = 3;
  std::vector<PixelColor> pixels;
  for (int i = 0; i < width * height; ++i) {
    // 200 is 0xc8, so in the red plane the first 100 pixels need both a split run and markers,
    // while the later values change from pixel to pixel.
    uint8_t v = static_cast<uint8_t>(i < 100 ? 200 : i * 7);
    pixels.push_back(PixelColor{v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(i), 255});
  }
  CxImage colour = ColourPicture(pixels, width, height, false);
  Bytes bytes;
  ASSERT_TRUE(colour.Encode(bytes, kFormatPcx));
  EXPECT_EQ(PixelsOf(Decoded(bytes, kFormatPcx)), pixels);

  CxImage palette;
  ASSERT_TRUE(palette.CreatePalette(width, height, {kBlack, kRed, kYellow}));
  // The index changes every 70 pixels, which is longer than one run can be and does not line up
  // with the rows of 150.
  for (int i = 0; i < width * height; ++i) palette.Bits()[i] = static_cast<uint8_t>(i / 70 % 3);
  ASSERT_TRUE(palette.Encode(bytes, kFormatPcx));
  CxImage back = Decoded(bytes, kFormatPcx);
  EXPECT_TRUE(back.IsPalette());
  EXPECT_EQ(PixelsOf(back), PixelsOf(palette));

  // One colour over 190 pixels: three full runs and a single literal byte, the shortest
  // encoding there is.
  CxImage plain;
  ASSERT_TRUE(plain.CreatePalette(190, 1, {kBlack, kRed}));
  std::fill_n(plain.Bits(), 190, uint8_t{1});
  ASSERT_TRUE(plain.Encode(bytes, kFormatPcx));
  EXPECT_EQ(PixelsOf(Decoded(bytes, kFormatPcx)), std::vector<PixelColor>(190, kRed));
}

TEST(PcxCodec, TheWidestPictureRoundTrips) {
  // Its even line length would not fit the 16-bit field.
  CxImage wide;
  ASSERT_TRUE(wide.Create(65535, 1));
  // Marks the last column, so a line cut short or shifted by its odd length shows up here or in
  // the black neighbour.
  wide.SetPixelColor(65534, 0, kYellow);
  Bytes bytes;
  ASSERT_TRUE(wide.Encode(bytes, kFormatPcx));
  CxImage back = Decoded(bytes, kFormatPcx);
  ASSERT_EQ(back.GetWidth(), 65535);
  EXPECT_EQ(back.GetPixelColor(65534, 0), kYellow);
  EXPECT_EQ(back.GetPixelColor(65533, 0), kBlack);
}

TEST(PcxCodec, RefusesBadHeaders) {
  Bytes good = PcxHeader(8, 3, 2, 1, 2, false);
  // Three planes of two bytes each, uncompressed: the whole single line of the picture.
  good.insert(good.end(), 6, 0);
  for (auto [offset, value] : std::vector<std::pair<size_t, uint8_t>>{
           {0, 0x0b}, {2, 2}, {3, 16}, {65, 2}, {66, 1}, {8, 0}}) {  // xMax < xMin at the last
    Bytes bad = good;
    // One header byte is wrong at a time: the signature, the encoding, the bits per plane, the
    // number of planes, a line length shorter than the two pixels, and the right edge.
    bad[offset] = value;
    CxImage image;
    EXPECT_FALSE(image.Decode(bad.data(), bad.size(), kFormatPcx)) << offset;
  }
  ExpectTruncationsFail(good, kFormatPcx);
}

// ---------------------------------------------------------------- WBMP

TEST(WbmpCodec, DecodesTypeZero) {
  // 10 x 2: rows of two bytes, 1 for white.
  Bytes bytes = {0, 0, 10, 2, 0b10110000, 0b01000000, 0b00000000, 0b11000000};
  // The low six bits of each row's second byte are padding and give no pixels.
  std::vector<PixelColor> expected = {kWhite, kBlack, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite,
                                      kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite, kWhite};
  ExpectPixels(bytes, kFormatWbmp, 10, 2, expected);
  ExpectTruncationsFail(bytes, kFormatWbmp);

  // Sizes are stored in groups of seven bits, and the top bit says that another byte follows: 0x81
  // 0x00 is 1 * 128 + 0.
  Bytes wide = {0, 0, 0x81, 0x00, 1};  // width 128 in two bytes
  wide.insert(wide.end(), 16, 0xff);
  CxImage image = Decoded(wide, kFormatWbmp);
  EXPECT_EQ(image.GetWidth(), 128);
  EXPECT_EQ(image.GetPixelColor(127, 0), kWhite);
}

TEST(WbmpCodec, RefusesOtherTypesAndExtensionHeaders) {
  for (Bytes bad :
       {Bytes{1, 0, 1, 1, 0}, Bytes{0, 0x80, 1, 1, 0}, Bytes{0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 1, 1, 0}}) {
    CxImage image;
    // The cases are type 1, a header byte with the extension bit set, and a width spread over six
    // bytes. That last width would come to 1 with data to match, so it is refused for its length
    // and not for its value.
    EXPECT_FALSE(image.Decode(bad.data(), bad.size(), kFormatWbmp));
  }
}

// ---------------------------------------------------------------- PNM

struct PnmCase {
  const char* name;
  std::string text;
  int width;
  int height;
  std::vector<PixelColor> expected;
};

// Takes the string's full length, zero bytes included. Fixtures with binary data therefore build
// their strings with an explicit length, as a plain literal would end at its first zero.
Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Samples are scaled to 255 and rounded: 5 of 15 gives 85, 500 of 1000 gives 127.5 and so 128.
// Two-byte samples have the high byte first, and a 1 in a bitmap is black. The text variants must
// end in a one-digit number: a final 17 cut to 1 would still be a complete picture and break the
// truncation check.
std::vector<PnmCase> PnmCases() {
  using std::string;
  PixelColor c1{255, 0, 17, 255}, c2{0, 34, 255, 255};
  return {
      {"plain_bitmap", "P1\n# a comment\n3 2\n0 1 0\n110", 3, 2, {kWhite, kBlack, kWhite, kBlack, kBlack, kWhite}},
      {"plain_grey", "P2 3 1 15 0 15 # middle\n 5", 3, 1, {Grey(0), Grey(255), Grey(85)}},
      {"plain_pixmap", "P3\n2 1\n255\n255 0 17\n0 34 9", 2, 1, {c1, PixelColor{0, 34, 9, 255}}},
      {"raw_bitmap",
       string("P4\n#c\n10 1\n") + string("\xa0\x40", 2),
       10,
       1,
       {kBlack, kWhite, kBlack, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kBlack}},
      {"raw_grey", string("P5 2 1 255\n") + string("\x00\x80", 2), 2, 1, {Grey(0), Grey(128)}},
      {"raw_grey_16", string("P5 2 1 65535\n") + string("\xff\xff\x80\x00", 4), 2, 1, {Grey(255), Grey(128)}},
      {"raw_pixmap", string("P6\n2 1\n255\r") + string("\xff\x00\x11\x00\x22\xff", 6), 2, 1, {c1, c2}},
      {"raw_pixmap_16",
       string("P6 1 1 1000\n") + string("\x03\xe8\x01\xf4\x00\x00", 6),
       1,
       1,
       {PixelColor{255, 128, 0, 255}}},
  };
}

TEST(PnmCodec, DecodesEveryKind) {
  for (const PnmCase& c : PnmCases()) {
    SCOPED_TRACE(c.name);
    Bytes bytes = TextBytes(c.text);
    ExpectPixels(bytes, kFormatPnm, c.width, c.height, c.expected);
    ExpectTruncationsFail(bytes, kFormatPnm);
  }
}

TEST(PnmCodec, RefusesBadHeaders) {
  // In order: an unknown kind, a maximum of 0, one above 65535, no white space between the maximum
  // and the data, a letter where a sample belongs, a bitmap digit other than 0 and 1, a negative
  // width, and a width too large for 32 bits.
  for (std::string bad : {"P7 1 1 255\n\x01", "P5 1 1 0\n\x01", "P5 1 1 65536\n\x01\x01", "P5 1 1 255\x01",
                          "P2 1 1 255 x", "P1 1 1 2", "P5 -1 1 255\n\x01", "P5 99999999999 1 255\n\x01"}) {
    Bytes bytes = TextBytes(bad);
    CxImage image;
    EXPECT_FALSE(image.Decode(bytes.data(), bytes.size(), kFormatPnm)) << bad;
  }
}

// ---------------------------------------------------------------- RAS

Bytes RasHeader(uint32_t width, uint32_t height, uint32_t depth, uint32_t type, const Bytes& map) {
  // The header is eight big-endian numbers. The fifth, the length of the picture data, is left at
  // 0 although data follows, so a decoder can't rely on it. The last two are the map's type and
  // its length in bytes.
  Bytes out;
  for (uint32_t value :
       {0x59a66a95u, width, height, depth, 0u, type, map.empty() ? 0u : 1u, static_cast<uint32_t>(map.size())}) {
    Put32Big(out, value);
  }
  out.insert(out.end(), map.begin(), map.end());
  return out;
}

TEST(RasCodec, DecodesEveryDepth) {
  PixelColor c1{1, 2, 3, 255}, c2{250, 128, 0, 255};
  {  // 1 bit without a map: 0 white, 1 black; rows padded to 16 bits
    Bytes bytes = RasHeader(3, 2, 1, 1, {});
    bytes.insert(bytes.end(), {0b01000000, 0, 0b10100000, 0});
    ExpectPixels(bytes, kFormatRas, 3, 2, {kWhite, kBlack, kWhite, kBlack, kWhite, kBlack});
    ExpectTruncationsFail(bytes, kFormatRas);
  }
  {  // 8 bits with an RGB map (reds, then greens, then blues), odd width padded
    // Entry 0 takes the first byte of each colour group, (1, 2, 3), and entry 1 the second, (250,
    // 128, 0). The indexes 1, 0, 1 therefore give c2, c1, c2.
    Bytes bytes = RasHeader(3, 1, 8, 1, {1, 250, 2, 128, 3, 0});
    bytes.insert(bytes.end(), {1, 0, 1, 0});
    ExpectPixels(bytes, kFormatRas, 3, 1, {c2, c1, c2});
    ExpectTruncationsFail(bytes, kFormatRas);
  }
  {  // 8 bits without a map are grey
    Bytes bytes = RasHeader(2, 1, 8, 1, {});
    bytes.insert(bytes.end(), {9, 200});
    ExpectPixels(bytes, kFormatRas, 2, 1, {Grey(9), Grey(200)});
  }
  {  // 24 bits BGR, padded row
    Bytes bytes = RasHeader(1, 2, 24, 1, {});
    // Three bytes of pixel plus one of padding make up each row; without skipping it the second
    // row would start a byte early.
    bytes.insert(bytes.end(), {3, 2, 1, 0, 0, 128, 250, 0});
    ExpectPixels(bytes, kFormatRas, 1, 2, {c1, c2});
    ExpectTruncationsFail(bytes, kFormatRas);
  }
  {  // 24 bits in RGB order (type 3)
    Bytes bytes = RasHeader(2, 1, 24, 3, {});
    bytes.insert(bytes.end(), {1, 2, 3, 250, 128, 0});
    ExpectPixels(bytes, kFormatRas, 2, 1, {c1, c2});
  }
  {  // 32 bits: pad byte, then B, G, R
    Bytes bytes = RasHeader(2, 1, 32, 1, {});
    bytes.insert(bytes.end(), {0, 3, 2, 1, 0, 0, 128, 250});
    ExpectPixels(bytes, kFormatRas, 2, 1, {c1, c2});
  }
}

TEST(RasCodec, DecodesByteEncodedRuns) {
  // 8-bit grey, 5 x 2 (rows padded to 6): a run of 7 crossing the row end, an escaped 0x80.
  Bytes bytes = RasHeader(5, 2, 8, 2, {});
  // 0x80 starts a run, followed by the count minus one and the value: 0x80 6 10 is seven tens.
  // 0x80 0 is a single 0x80. With the four literals that makes 12 bytes, two rows of six. The
  // sixth ten and the final 50 are padding.
  bytes.insert(bytes.end(), {0x80, 6, 10, 0x80, 0, 20, 30, 40, 50});
  ExpectPixels(bytes, kFormatRas, 5, 2,
               {Grey(10), Grey(10), Grey(10), Grey(10), Grey(10), Grey(10), Grey(0x80), Grey(20), Grey(30), Grey(40)});
  ExpectTruncationsFail(bytes, kFormatRas);

  // The shortest encoding of a 258-byte row: the longest run, then two literal bytes.
  Bytes longRun = RasHeader(257, 1, 8, 2, {});
  // Three bytes stand for 256 here. A check that refuses headers claiming more than their data can
  // hold, as the huge headers test below expects, must still accept this ratio.
  longRun.insert(longRun.end(), {0x80, 0xff, 7, 9, 0});
  std::vector<PixelColor> expected(256, Grey(7));
  expected.push_back(Grey(9));
  ExpectPixels(longRun, kFormatRas, 257, 1, expected);
}

// ---------------------------------------------------------------- PGX

TEST(PgxCodec, DecodesDepthsSignsAndByteOrders) {
  using std::string;
  struct Case {
    string text;
    int width;
    std::vector<PixelColor> expected;
  };
  // ML means high byte first and LM low byte first. Signed samples are shifted so that the lowest
  // becomes black: at -8, 0x80 is -128 and gives 0, and 0x7f gives 255. At -12 in LM order, 00 08
  // is 0x0800, or -2048, and also gives 0. Depths other than 8 are scaled, so 5 of 15 becomes 85.
  std::vector<Case> cases = {
      {string("PG ML + 8 3 1\n") + string("\x00\x80\xff", 3), 3, {Grey(0), Grey(128), Grey(255)}},
      {string("PG ML -8 2 1\n") + string("\x80\x7f", 2), 2, {Grey(0), Grey(255)}},
      {string("PG LM 12 2 1\n") + string("\xff\x0f\x00\x00", 4), 2, {Grey(255), Grey(0)}},
      {string("PG ML 16 2 1\n") + string("\xff\xff\x80\x00", 4), 2, {Grey(255), Grey(128)}},
      {string("PG LM -12 2 1\r\n") + string("\x00\x08\xff\x07", 4), 2, {Grey(0), Grey(255)}},
      {string("PG ML +4 2 1\n") + string("\x0f\x05", 2), 2, {Grey(255), Grey(85)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 16));
    Bytes bytes = TextBytes(c.text);
    ExpectPixels(bytes, kFormatPgx, c.width, 1, c.expected);
    ExpectTruncationsFail(bytes, kFormatPgx);
  }
  // The cases are an unknown byte order, depths of 17 and 0, a header that does not end in a line
  // break, and a wrong signature.
  for (string bad :
       {"PG XX 8 1 1\n\x01", "PG ML 17 1 1\n\x01\x01", "PG ML 0 1 1\n\x01", "PG ML 8 1 1 \x01", "PX ML 8 1 1\n\x01"}) {
    Bytes bytes = TextBytes(bad);
    CxImage image;
    EXPECT_FALSE(image.Decode(bytes.data(), bytes.size(), kFormatPgx)) << bad;
  }
}

// ---------------------------------------------------------------- ICO

// A device-independent bitmap as stored in an icon: the header with a doubled height, the
// palette, the colour rows bottom up, then the AND mask rows.
Bytes IconBitmap(int width, int height, int bits, const std::vector<PixelColor>& palette,
                 const std::vector<uint32_t>& values, const std::vector<bool>& transparent, bool withMask = true) {
  Bytes out;
  Put32(out, 40);
  Put32(out, width);
  // The height counts the colour rows and the mask rows together. It stays doubled when the mask
  // is left out.
  Put32(out, height * 2);
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(palette.size()));
  Put32(out, 0);
  for (PixelColor c : palette) out.insert(out.end(), {c.blue, c.green, c.red, 0});
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, which round up to 12 bytes.
  size_t stride = (width * bits + 31) / 32 * 4;
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      // A palette index up to 8 bits, otherwise the pixel value itself, written low byte first:
      // 0x123456 becomes 56 34 12, which is blue, green, red.
      uint32_t v = values[y * width + x];
      if (bits < 8) {
        row[x * bits / 8] |= static_cast<uint8_t>(v << (8 - bits - (x * bits) % 8));
      } else {
        for (int b = 0; b < bits / 8; ++b) row[x * bits / 8 + b] = static_cast<uint8_t>(v >> (8 * b));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  if (!withMask) return out;
  size_t maskStride = (width + 31) / 32 * 4;
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(maskStride, 0);
    for (int x = 0; x < width; ++x) {
      // A set mask bit means transparent, and the leftmost pixel is the highest bit.
      if (transparent[y * width + x]) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

struct IconImage {
  int width;
  int height;
  int bits;
  Bytes data;
};

Bytes MakeIco(const std::vector<IconImage>& images, uint16_t type = 1) {
  Bytes out;
  Put16(out, 0);
  Put16(out, type);
  Put16(out, static_cast<unsigned>(images.size()));
  // Positions count from the start of the file, after 6 bytes of header and 16 per entry. With one
  // image its data starts at 22, the base of the offsets that later tests use to change single
  // bytes.
  size_t offset = 6 + 16 * images.size();
  for (const IconImage& image : images) {
    // Only the low byte is kept; in this format a 0 stands for 256.
    out.push_back(static_cast<uint8_t>(image.width));
    out.push_back(static_cast<uint8_t>(image.height));
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, image.bits);
    Put32(out, static_cast<uint32_t>(image.data.size()));
    Put32(out, static_cast<uint32_t>(offset));
    offset += image.data.size();
  }
  for (const IconImage& image : images) out.insert(out.end(), image.data.begin(), image.data.end());
  return out;
}

TEST(IcoCodec, PaletteBitmapsTakeTheirMaskAsAlpha) {
  const std::vector<PixelColor> palette = {kRed, kGreen, kBlue, kWhite};
  const std::vector<uint32_t> values = {0, 1, 2, 3, 3, 2};
  const std::vector<bool> mask = {false, true, false, false, false, true};
  for (int bits : {1, 4, 8}) {
    SCOPED_TRACE(bits);
    std::vector<PixelColor> used(palette.begin(), palette.begin() + (bits == 1 ? 2 : 4));
    std::vector<uint32_t> v = values;
    // One-bit pictures have only two colours, so the indexes 2 and 3 wrap to 0 and 1.
    for (uint32_t& value : v) value %= used.size();
    Bytes bytes = MakeIco({{3, 2, bits, IconBitmap(3, 2, bits, used, v, mask)}});
    CxImage image = Decoded(bytes, kFormatIco);
    ASSERT_TRUE(image.AlphaIsValid());
    for (int i = 0; i < 6; ++i) {
      PixelColor expected = used[v[i]];
      expected.alpha = mask[i] ? 0 : 255;
      EXPECT_EQ(image.GetPixelColor(i % 3, i / 3), expected) << i;
    }
    ExpectTruncationsFail(bytes, kFormatIco);
  }
}

TEST(IcoCodec, TrueColourBitmapsAndTheirAlpha) {
  const std::vector<uint32_t> rgb = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x000000, 0x123456};
  const std::vector<bool> mask = {true, false, false, false, false, false};
  CxImage masked = Decoded(MakeIco({{3, 2, 24, IconBitmap(3, 2, 24, {}, rgb, mask)}}), kFormatIco);
  EXPECT_EQ(masked.GetPixelColor(0, 0), (PixelColor{255, 0, 0, 0}));
  EXPECT_EQ(masked.GetPixelColor(2, 1), (PixelColor{0x12, 0x34, 0x56, 255}));

  // Only pixels 1 and 2 get an alpha of their own, 128 and 255; the others stay at 0.
  std::vector<uint32_t> argb = rgb;
  argb[1] |= 0x80000000u;
  argb[2] |= 0xff000000u;
  // Own alpha wins over the mask; the mask may be left out at 32 bits.
  for (bool withMask : {true, false}) {
    CxImage own = Decoded(MakeIco({{3, 2, 32, IconBitmap(3, 2, 32, {}, argb, mask, withMask)}}), kFormatIco);
    EXPECT_EQ(own.GetPixelColor(1, 0), (PixelColor{0, 255, 0, 128}));
    EXPECT_EQ(own.GetPixelColor(2, 0), (PixelColor{0, 0, 255, 255}));
    // The mask calls this pixel visible, but its own alpha is 0, and that is what counts once any
    // pixel has alpha.
    EXPECT_EQ(own.GetPixelColor(0, 1).alpha, 0);
  }
  // Without any own alpha a 32-bit image falls back to its mask.
  CxImage fallback = Decoded(MakeIco({{3, 2, 32, IconBitmap(3, 2, 32, {}, rgb, mask)}}), kFormatIco);
  EXPECT_EQ(fallback.GetPixelColor(0, 0).alpha, 0);
  EXPECT_EQ(fallback.GetPixelColor(1, 0).alpha, 255);

  // Five bits per channel: 0x7c00 is full red and 0x001f full blue. The mask hides nothing, so no
  // alpha channel is expected.
  CxImage sixteen =
      Decoded(MakeIco({{2, 1, 16, IconBitmap(2, 1, 16, {}, {0x7c00, 0x001f}, {false, false})}}), kFormatIco);
  EXPECT_FALSE(sixteen.AlphaIsValid());
  EXPECT_EQ(PixelsOf(sixteen), (std::vector<PixelColor>{kRed, kBlue}));
}

TEST(IcoCodec, ChoosesTheLargestAndDeepestImage) {
  IconImage small{2, 1, 24, IconBitmap(2, 1, 24, {}, {0xff0000, 0xff0000}, {false, false})};
  IconImage largeShallow{3, 2, 1, IconBitmap(3, 2, 1, {kBlack, kWhite}, {0, 0, 0, 0, 0, 0}, std::vector<bool>(6))};
  IconImage largeDeep{3, 2, 24, IconBitmap(3, 2, 24, {}, std::vector<uint32_t>(6, 0x00ff00), std::vector<bool>(6))};
  // The wanted image comes last, so taking the first entry, or the first of the largest, would
  // fail. Green is found only in the deepest one.
  CxImage image = Decoded(MakeIco({small, largeShallow, largeDeep}), kFormatIco);
  EXPECT_EQ(image.GetWidth(), 3);
  EXPECT_EQ(image.GetPixelColor(0, 0), kGreen);
  // Cursors (type 2) decode the same way.
  EXPECT_EQ(Decoded(MakeIco({small}, 2), kFormatIco).GetWidth(), 2);
}

TEST(IcoCodec, ReadsPngEntries) {
  CxImage source = ColourPicture(kReference, kWidth, kHeight, true);
  source.SetPixelColor(1, 1, PixelColor{1, 2, 3, 77}, true);
  Bytes png;
  ASSERT_TRUE(source.Encode(png, kFormatPng));
  // The entry holds a complete PNG file in place of a bitmap, and its alpha must come through
  // unchanged.
  CxImage image = Decoded(MakeIco({{kWidth, kHeight, 32, png}}), kFormatIco);
  EXPECT_EQ(PixelsOf(image), PixelsOf(source));
}

TEST(IcoCodec, RefusesBadDirectoriesAndBitmaps) {
  // The file is 74 bytes long: 22 of directory, 40 of bitmap header, 8 of colours and 4 of mask.
  // An image offset of 0xff therefore points past its end, and the height of 1 in the last case
  // halves to 0.
  Bytes good = MakeIco({{2, 1, 24, IconBitmap(2, 1, 24, {}, {1, 2}, {false, false})}});
  for (auto [offset, value] : std::vector<std::pair<size_t, uint8_t>>{{2, 3},          // type
                                                                      {4, 0},          // no images
                                                                      {18, 0xff},      // offset past the end
                                                                      {22 + 14, 12},   // depth
                                                                      {22 + 16, 1},    // compressed
                                                                      {22 + 8, 1}}) {  // height of the colour rows 0
    Bytes bad = good;
    bad[offset] = value;
    CxImage image;
    EXPECT_FALSE(image.Decode(bad.data(), bad.size(), kFormatIco)) << offset;
  }
}

// ---------------------------------------------------------------- JPEG 2000

TEST(Jp2Codec, DecodesCodeStreamsAndJp2FilesUnderBothCodes) {
  struct Case {
    // Selects the expected pixels in J2kExpected as well as labelling failures, so it can't be
    // changed here alone.
    const char* name;
    const Bytes& bytes;
    bool alpha;
    bool palette;
  };
  for (const Case& c : {Case{"grey_j2k", test::kJ2kGrey, false, true}, Case{"rgb_jp2", test::kJp2Rgb, false, false},
                        Case{"rgba_jp2", test::kJp2Rgba, true, false},
                        Case{"grey12_signed_j2k", test::kJ2kGrey12Signed, false, true}}) {
    SCOPED_TRACE(c.name);
    // Either format code has to accept both a bare code stream and a JP2 file, so each fixture is
    // decoded under both.
    for (int format : {kFormatJp2, kFormatJpc}) {
      CxImage image = Decoded(c.bytes, format);
      ASSERT_EQ(image.GetWidth(), test::kJ2kWidth);
      ASSERT_EQ(image.GetHeight(), test::kJ2kHeight);
      EXPECT_EQ(image.AlphaIsValid(), c.alpha);
      EXPECT_EQ(image.IsPalette(), c.palette);
      for (int y = 0; y < test::kJ2kHeight; ++y) {
        for (int x = 0; x < test::kJ2kWidth; ++x) {
          PixelColor expected = test::J2kExpected(c.name, x, y);
          ASSERT_EQ(image.GetPixelColor(x, y), expected) << x << "," << y;
        }
      }
    }
    ExpectTruncationsFail(c.bytes, kFormatJp2);
  }
}

// ---------------------------------------------------------------- WMF

// A Windows metafile: optional placeable header, the metafile header, then records.
Bytes MakeWmf(bool placeable, bool withShapes) {
  Bytes records;
  auto record = [&](uint16_t function, std::vector<int16_t> params) {
    // A record's length counts 16-bit words, including the three for the length and the function
    // number.
    Put32(records, static_cast<uint32_t>(3 + params.size()));
    Put16(records, function);
    for (int16_t p : params) Put16(records, static_cast<uint16_t>(p));
  };
  record(0x020b, {0, 0});      // window origin
  // Parameters are stored in reverse, so the height comes before the width here and the bottom
  // edge first in the rectangles.
  record(0x020c, {100, 200});  // window extent: 200 x 100
  if (withShapes) {
    record(0x02fc, {0, 0x00ff, 0, 0});  // solid red brush (colour 0x000000ff)
    // Selects object 0. Objects are numbered in the order of their creation, so the brush is 0 and
    // the pen 1; the null pen keeps outlines from being drawn.
    record(0x012d, {0});
    record(0x02fa, {5, 0, 0, 0, 0});  // null pen
    record(0x012d, {1});
    record(0x041b, {50, 50, 0, 0});       // rectangle top left quarter: bottom, right, top, left
    record(0x041b, {100, 200, 50, 150});  // and bottom right
  }
  record(0x0000, {});
  Bytes out;
  if (placeable) {
    Bytes header;
    Put32(header, 0x9ac6cdd7);
    Put16(header, 0);
    for (int v : {0, 0, 200, 100}) Put16(header, v);
    Put16(header, 192);  // units per inch: at 96 dots per inch the picture is 100 x 50
    Put32(header, 0);
    unsigned checksum = 0;
    // XOR of the header's ten 16-bit words. It has to be taken before the checksum itself is
    // appended.
    for (size_t i = 0; i < header.size(); i += 2) checksum ^= header[i] | header[i + 1] << 8;
    Put16(header, checksum);
    out = header;
  }
  Put16(out, 1);
  Put16(out, 9);
  Put16(out, 0x0300);
  Put32(out, static_cast<uint32_t>((18 + records.size()) / 2));
  // The number of objects, the brush and the pen. The 8 below is the size in words of the longest
  // record, the pen's: 3 + 5. Both have to be kept up to date when records are added.
  Put16(out, 2);
  Put32(out, 8);
  Put16(out, 0);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

TEST(WmfCodec, RendersMetafilesOnWhite) {
  CxImage image = Decoded(MakeWmf(true, true), kFormatWmf);
  ASSERT_EQ(image.GetWidth(), 100);
  ASSERT_EQ(image.GetHeight(), 50);
  // The drawing is halved, so the rectangles cover columns 0 to 24 of the top half and 75 to 99 of
  // the bottom half. (60, 10) lies outside both and shows the background.
  EXPECT_EQ(image.GetPixelColor(5, 5), kRed);
  EXPECT_EQ(image.GetPixelColor(94, 45), kRed);
  EXPECT_EQ(image.GetPixelColor(60, 10), kWhite);

  // Without the placeable header the file gives no physical size, so only a nonempty picture is
  // required.
  CxImage plain = Decoded(MakeWmf(false, true), kFormatWmf);
  EXPECT_GT(plain.GetWidth(), 0);
  EXPECT_EQ(plain.GetPixelColor(1, 1), kRed);
}

TEST(WmfCodec, RefusesEnhancedMetafilesAndGarbage) {
  // An enhanced metafile starts with record type 1 and has its signature at byte 40.
  Bytes emf(88, 0);
  emf[0] = 1;
  std::memcpy(emf.data() + 40, " EMF", 4);
  Bytes garbage = TextBytes("not a metafile at all, just text");
  for (const Bytes& bad : {emf, garbage}) {
    CxImage image;
    EXPECT_FALSE(image.Decode(bad.data(), bad.size(), kFormatWmf));
  }
  Bytes wmf = MakeWmf(true, true);
  Bytes hugeRecord = wmf;
  // Past the 22-byte placeable header, this is the high byte of the 32-bit size of the largest
  // record, which becomes 0x40000008 words.
  hugeRecord[22 + 15] = 0x40;  // the largest record: a billion words
  CxImage refused;
  EXPECT_FALSE(refused.Decode(hugeRecord.data(), hugeRecord.size(), kFormatWmf));
  // The cuts fall inside the placeable header, right after it, and inside the metafile header that
  // follows it.
  for (size_t length : {size_t{10}, size_t{22}, size_t{30}}) {
    CxImage image;
    EXPECT_FALSE(image.Decode(wmf.data(), length, kFormatWmf)) << length;
  }
}

// ---------------------------------------------------------------- huge headers

struct BombCase {
  std::string name;
  int format;
  Bytes bytes;
};

// Headers that claim either more than the pixel budget or an allowed but huge size (16000 x
// 16000) over a few bytes of data.
std::vector<BombCase> BombCases() {
  std::vector<BombCase> cases;
  // 65535 x 65535 is over four billion pixels. 16000 x 16000 is 256,000,000, which the pixel
  // budget allows, so those files have to be refused because their data is far too short.
  for (uint16_t side : {uint16_t{65535}, uint16_t{16000}}) {
    std::string n = side == 65535 ? "over_budget" : "short_data";
    Bytes tga = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(tga, side);
    Put16(tga, side);
    // The data is a single repeat packet of 128 pixels.
    tga.insert(tga.end(), {24, 0, 0xff, 1, 2, 3});
    cases.push_back({"tga_" + n, kFormatTga, tga});
    Bytes pcx = PcxHeader(8, 3, 2, 1, 0, true);
    // The left edge stays at 1, so the claimed width is side - 1; the line length written below
    // covers it.
    pcx[8] = static_cast<uint8_t>(side - 1);
    pcx[9] = static_cast<uint8_t>((side - 1) >> 8);
    pcx[10] = pcx[8];
    pcx[11] = pcx[9];
    pcx[66] = static_cast<uint8_t>(side);
    pcx[67] = static_cast<uint8_t>(side >> 8);
    pcx.insert(pcx.end(), {0xff, 0});
    cases.push_back({"pcx_" + n, kFormatPcx, pcx});
    // The width in three groups of seven bits. For 16000 they are 0, 125 and 0, as 125 * 128 =
    // 16000, which gives the bytes 0x80 0xfd 0x00.
    Bytes wbmp = {0, 0, static_cast<uint8_t>(0x80 | side >> 14), static_cast<uint8_t>(0x80 | ((side >> 7) & 0x7f)),
                  static_cast<uint8_t>(side & 0x7f)};
    wbmp.insert(wbmp.end(), wbmp.begin() + 2, wbmp.end());
    wbmp.insert(wbmp.end(), 8, 0xff);
    cases.push_back({"wbmp_" + n, kFormatWbmp, wbmp});
    std::string s = std::to_string(side);
    for (std::string magic : {"P1", "P2", "P3", "P4", "P5", "P6"}) {
      // P1 and P4 have no maximum value, so for them the 255 already counts as picture data.
      cases.push_back({"pnm_" + n, kFormatPnm, TextBytes(magic + " " + s + " " + s + " 255\n0 0 0 0")});
    }
    Bytes ras = RasHeader(side, side, 24, 2, {});
    ras.insert(ras.end(), {0x80, 0xff, 1});
    cases.push_back({"ras_" + n, kFormatRas, ras});
    cases.push_back({"pgx_" + n, kFormatPgx, TextBytes("PG ML +8 " + s + " " + s + "\n\x01\x02")});
    cases.push_back({"ico_" + n, kFormatIco, MakeIco({{0, 0, 32, IconBitmap(1, 1, 32, {}, {0}, {false})}})});
    // This reference is good only until the next push_back, which may move the elements, so the
    // icon has to be finished first.
    Bytes& ico = cases.back().bytes;
    ico[22 + 4] = static_cast<uint8_t>(side);
    ico[22 + 5] = static_cast<uint8_t>(side >> 8);
    // The doubled height needs a third byte: 2 * 65535 is 0x1fffe.
    ico[22 + 8] = static_cast<uint8_t>(side * 2);
    ico[22 + 9] = static_cast<uint8_t>((side * 2) >> 8);
    ico[22 + 10] = static_cast<uint8_t>((side * 2) >> 16);
    Bytes j2k = test::kJ2kGrey;
    // The SIZ segment follows SOC: marker, length, capabilities, then Xsiz and Ysiz.
    for (size_t at : {size_t{8}, size_t{12}}) {
      j2k[at] = 0;
      j2k[at + 1] = 0;
      j2k[at + 2] = static_cast<uint8_t>(side >> 8);
      j2k[at + 3] = static_cast<uint8_t>(side);
    }
    cases.push_back({"j2k_" + n, kFormatJpc, j2k});
    Bytes wmf = MakeWmf(true, false);
    wmf[10] = static_cast<uint8_t>(side);  // right edge of the placeable frame
    // The edges are signed 16-bit numbers, so 65535 is cut to 32767 to stay positive.
    wmf[11] = static_cast<uint8_t>(side >> 8 & 0x7f);
    wmf[12] = wmf[10];  // bottom
    wmf[13] = wmf[11];
    // At 96 dots per inch every unit becomes 96 pixels, so even a side of 16000 asks for 1,536,000
    // pixels, far beyond the longest side allowed.
    wmf[14] = 1;  // one unit per inch
    wmf[15] = 0;
    // The edges and units have changed, so the checksum is renewed; otherwise the file could be
    // refused for that and its size would go untested.
    unsigned checksum = 0;
    for (size_t i = 0; i < 20; i += 2) checksum ^= wmf[i] | wmf[i + 1] << 8;
    wmf[20] = static_cast<uint8_t>(checksum);
    wmf[21] = static_cast<uint8_t>(checksum >> 8);
    cases.push_back({"wmf_" + n, kFormatWmf, wmf});
  }
  return cases;
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xffffffff;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the polynomial is
    // applied only to set bits without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Headers of the library-backed and Windows formats that claim 65535 x 65535 pixels.
std::vector<BombCase> OverBudgetHeadersOfOtherFormats() {
  const uint16_t side = 65535;
  Bytes bmp = {'B', 'M'};
  // File size, a reserved field, the position of the pixels, the header size, width and height. 54
  // bytes of headers and the 16 bytes of data below make up the 70.
  for (uint32_t v : {70u, 0u, 54u, 40u, uint32_t{side}, uint32_t{side}}) Put32(bmp, v);
  Put16(bmp, 1);
  Put16(bmp, 24);
  for (int i = 0; i < 6; ++i) Put32(bmp, 0);
  bmp.insert(bmp.end(), 16, 0x55);

  Bytes gif = TextBytes("GIF89a");
  // Both the screen and the single frame below claim the full size.
  Put16(gif, side);
  Put16(gif, side);
  gif.insert(gif.end(), {0, 0, 0, 0x2c, 0, 0, 0, 0});
  Put16(gif, side);
  Put16(gif, side);
  gif.insert(gif.end(), {0, 2, 2, 0x4c, 0x01, 0, 0x3b});

  Bytes png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13};
  // The checksum covers the chunk's type and contents but not its length, so it starts here. With
  // correct checksums, the size is what has to be refused.
  size_t chunk = png.size();
  Append(png, "IHDR");
  Put32Big(png, side);
  Put32Big(png, side);
  png.insert(png.end(), {8, 2, 0, 0, 0});
  Put32Big(png, Crc32(png.data() + chunk, png.size() - chunk));
  Bytes idat = {0, 0, 0, 2, 'I', 'D', 'A', 'T', 0x78, 0x9c};
  Put32Big(idat, Crc32(idat.data() + 4, 6));
  png.insert(png.end(), idat.begin(), idat.end());

  // The frame header gives 0xffff for both height and width, with one component; a scan of two
  // bytes follows.
  Bytes jpeg = {0xff, 0xd8, 0xff, 0xc0, 0, 11, 8, 0xff, 0xff, 0xff, 0xff, 1,    1,    0x11, 0,
                0xff, 0xda, 0,    8,    1, 1,  0, 0,    63,   0,    0x12, 0x34, 0xff, 0xd9};

  Bytes tiff = {'I', 'I', 42, 0};
  Put32(tiff, 8);
  Put16(tiff, 4);
  // One value per tag, stored in the entry itself. The entries are written in ascending tag order,
  // as TIFF asks.
  auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
    Put16(tiff, tag);
    Put16(tiff, type);
    Put32(tiff, 1);
    Put32(tiff, value);
  };
  entry(256, 4, side);  // width
  entry(257, 4, side);  // length
  // 62 is where the directory ends: 8 bytes of header, 2 for the count, four entries of 12 and 4
  // for the link to a next directory. The four zero bytes added last are the strip.
  entry(273, 4, 62);    // strip offset
  entry(279, 4, 4);     // strip byte count
  Put32(tiff, 0);
  tiff.insert(tiff.end(), 4, 0);
  return {{"bmp", kFormatBmp, bmp},
          {"gif", kFormatGif, gif},
          {"png", kFormatPng, png},
          {"jpeg", kFormatJpeg, jpeg},
          {"tiff", kFormatTiff, tiff}};
}

TEST(HugeHeaders, AreRefusedBeforeThePictureIsAllocated) {
  std::vector<BombCase> cases = BombCases();
  for (BombCase& c : OverBudgetHeadersOfOtherFormats()) cases.push_back(c);
  for (const BombCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset after the case's bytes have been built, so what is recorded comes from the decoding.
    largestAllocation = 0;
    CxImage image;
    EXPECT_FALSE(image.Decode(c.bytes.data(), c.bytes.size(), c.format));
    // 16 MiB is well below the smallest picture claimed here: 16000 x 16000 pixels take about 32
    // million bytes even at one bit each. The small buffers a decoder needs for reading still fit.
    EXPECT_LT(largestAllocation.load(), size_t{16} << 20);
  }
}

}  // namespace
}  // namespace velmor
