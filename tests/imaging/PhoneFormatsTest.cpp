// Reading HEIC, AVIF and WebP pictures: files made with libheif and libwebp, read back close
// to what was written; damaged files and huge claims are refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PhoneFormats.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"
#include "imaging/codecs/HeifCodec.h"

namespace velmor {
namespace {

using Bytes = std::vector<uint8_t>;

// The largest difference of any channel (alpha too, when `withAlpha`) between the picture
// and what was written.
int LargestDifference(const CxImage& image, const test::RgbaPicture& written, bool withAlpha) {
  int largest = 0;
  const std::vector<uint8_t> rgba = image.ToRgba();
  for (size_t i = 0; i < rgba.size(); ++i) {
    if (i % 4 == 3 && !withAlpha) continue;
    largest = std::max(largest, std::abs(rgba[i] - written.rgba[i]));
  }
  return largest;
}

// What the format's header check says of the bytes, as a file list asks it before reading.
bool HeaderAccepted(const Bytes& bytes, int format) {
  const PictureFormat* row = FindPictureFormat(format);
  EXPECT_NE(row->headerCheck, nullptr);
  return row->headerCheck(bytes.data(), bytes.size());
}

struct PhoneCase {
  const char* what;
  int format;
  bool alpha;
  int tolerance;  // lossy coding changes the numbers a little
  Bytes (*write)(const test::RgbaPicture&);
};

const PhoneCase kCases[] = {
    {"HEIC", kFormatHeif, false, 24, [](const test::RgbaPicture& p) { return test::WriteHeif(p); }},
    {"HEIC with alpha", kFormatHeif, true, 24, [](const test::RgbaPicture& p) { return test::WriteHeif(p); }},
    {"AVIF", kFormatAvif, false, 24,
     [](const test::RgbaPicture& p) { return test::WriteHeif(p, test::HeifExtras().Avif()); }},
    {"AVIF with alpha", kFormatAvif, true, 24,
     [](const test::RgbaPicture& p) { return test::WriteHeif(p, test::HeifExtras().Avif()); }},
    {"lossless WebP", kFormatWebp, false, 0, [](const test::RgbaPicture& p) { return test::WriteWebp(p, true); }},
    {"lossless WebP with alpha", kFormatWebp, true, 0,
     [](const test::RgbaPicture& p) { return test::WriteWebp(p, true); }},
    {"lossy WebP", kFormatWebp, false, 24, [](const test::RgbaPicture& p) { return test::WriteWebp(p, false); }},
};

TEST(PhoneFormats, PicturesReadBackAsWritten) {
  for (const PhoneCase& c : kCases) {
    const test::RgbaPicture written = test::RampPicture(64, 48, c.alpha);
    const Bytes bytes = c.write(written);
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), c.format)) << c.what;
    EXPECT_EQ(image.GetWidth(), 64) << c.what;
    EXPECT_EQ(image.GetHeight(), 48) << c.what;
    EXPECT_EQ(image.AlphaIsValid(), c.alpha) << c.what;
    EXPECT_LE(LargestDifference(image, written, c.alpha), c.tolerance) << c.what;
    EXPECT_TRUE(HeaderAccepted(bytes, c.format)) << c.what;
  }
}

TEST(PhoneFormats, AnimatedWebpGivesItsFirstFrame) {
  test::RgbaPicture first = test::RampPicture(20, 10);
  test::RgbaPicture second = first;
  for (size_t i = 0; i < second.rgba.size(); i += 4) second.rgba[i + 2] = 255 - second.rgba[i + 2];
  const Bytes bytes = test::WriteAnimatedWebp({first, second});
  CxImage image;
  ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatWebp));
  EXPECT_EQ(LargestDifference(image, first, false), 0);
}

// WebP is written lossy at the quality given, alpha and palette colours kept; the pixels come
// back close to what was written, and a lower quality makes a smaller file.
TEST(PhoneFormats, WebpIsWrittenAtItsQuality) {
  const test::RgbaPicture ramp = test::RampPicture(96, 64, true);
  CxImage withAlpha;
  ASSERT_TRUE(withAlpha.FromRgba(ramp.width, ramp.height, ramp.rgba.data(), true));
  CxImage palette;
  // All of the second colour: written as index numbers, it would come back black. (One colour
  // only, as lossy WebP blurs the edges between colours.)
  ASSERT_TRUE(palette.CreatePalette(32, 16, {{250, 10, 10}, {10, 10, 250}}));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) palette.SetPixelColor(x, y, {10, 10, 250});
  }
  const std::vector<std::pair<const char*, CxImage>> pictures = {{"with alpha", withAlpha}, {"palette", palette}};
  for (const auto& [what, picture] : pictures) {
    CxImage written = picture;
    written.SetJpegQuality(95);
    Bytes bytes;
    ASSERT_TRUE(written.Encode(bytes, kFormatWebp)) << what;
    CxImage read;
    ASSERT_TRUE(read.Decode(bytes.data(), bytes.size(), kFormatWebp)) << what;
    ASSERT_EQ(read.GetWidth(), picture.GetWidth()) << what;
    EXPECT_EQ(read.AlphaIsValid(), picture.AlphaIsValid()) << what;
    const test::RgbaPicture expected{picture.GetWidth(), picture.GetHeight(), picture.ToRgba(), true};
    EXPECT_LE(LargestDifference(read, expected, true), 40) << what;
  }
  Bytes low, high;
  withAlpha.SetJpegQuality(10);
  ASSERT_TRUE(withAlpha.Encode(low, kFormatWebp));
  withAlpha.SetJpegQuality(90);
  ASSERT_TRUE(withAlpha.Encode(high, kFormatWebp));
  EXPECT_LT(low.size(), high.size());
  CxImage tooWide;
  ASSERT_TRUE(tooWide.Create(16384, 1));
  EXPECT_FALSE(tooWide.Encode(low, kFormatWebp));
}

// The thumbnail a phone stores beside the picture is read alone, turned as the picture is,
// with the picture's size; a file without one gives none.
TEST(PhoneFormats, HeifThumbnailsAreReadAloneWithThePicturesSize) {
  const test::RgbaPicture picture = test::RampPicture(320, 240);
  const struct {
    const char* what;
    Bytes file;
    bool taken;
    PictureSize thumbnail, full;
  } cases[] = {
      {"HEIC", test::WriteHeif(picture, test::HeifExtras().Thumbnail(80)), true, {80, 60}, {320, 240}},
      {"HEIC turned by its own boxes",
       test::WriteHeif(picture, test::HeifExtras().Thumbnail(80).Turn(6)),
       true,
       {60, 80},
       {240, 320}},
      {"AVIF", test::WriteHeif(picture, test::HeifExtras().Avif().Fast().Thumbnail(80)), true, {80, 60}, {320, 240}},
      {"HEIC without a thumbnail", test::WriteHeif(picture), false, {}, {}},
  };
  for (const auto& c : cases) {
    CxImage thumbnail;
    PictureSize full;
    ASSERT_EQ(DecodeHeifThumbnail(c.file.data(), c.file.size(), thumbnail, full), c.taken) << c.what;
    if (!c.taken) continue;
    EXPECT_EQ((PictureSize{thumbnail.GetWidth(), thumbnail.GetHeight()}), c.thumbnail) << c.what;
    EXPECT_EQ(full, c.full) << c.what;
  }
}

// Overwrites the width and height of the first "ispe" box (the picture's size as the file
// declares it).
Bytes ClaimingSize(Bytes heif, uint32_t side) {
  const std::string text(heif.begin(), heif.end());
  const size_t at = text.find("ispe");
  EXPECT_NE(at, std::string::npos);
  for (size_t field = 0; field < 2; ++field) {
    for (int i = 0; i < 4; ++i) heif[at + 8 + field * 4 + i] = uint8_t(side >> (24 - 8 * i));
  }
  return heif;
}

// Damaged files and huge claims are refused by the reader, and by the header check where the
// header already shows it (a picture that breaks off in its pixels passes the check).
TEST(PhoneFormats, DamagedFilesAndHugeClaimsAreRefused) {
  const test::RgbaPicture picture = test::RampPicture(64, 48);
  const Bytes heic = test::WriteHeif(picture);
  const Bytes avif = test::WriteHeif(picture, test::HeifExtras().Avif());
  const Bytes webp = test::WriteWebp(picture, false);
  const std::vector<std::tuple<const char*, Bytes, int, bool>> cases = {
      {"truncated HEIC", Bytes(heic.begin(), heic.begin() + heic.size() * 3 / 4), kFormatHeif, false},
      {"AVIF claiming 65535 x 65535", ClaimingSize(avif, 65535), kFormatAvif, true},
      {"truncated WebP", Bytes(webp.begin(), webp.begin() + webp.size() / 2), kFormatWebp, true},
      {"HEIC read as WebP", heic, kFormatWebp, true},
      {"nothing", Bytes{}, kFormatHeif, true},
      {"a few bytes", Bytes{0, 0, 0, 24, 'f', 't', 'y', 'p'}, kFormatAvif, true},
  };
  for (const auto& [what, bytes, format, headerShowsIt] : cases) {
    CxImage image;
    image.Create(2, 2);
    EXPECT_FALSE(image.Decode(bytes.data(), bytes.size(), format)) << what;
    EXPECT_FALSE(image.IsValid()) << what;
    if (headerShowsIt) {
      EXPECT_FALSE(HeaderAccepted(bytes, format)) << what;
    }
  }
}

}  // namespace
}  // namespace velmor
