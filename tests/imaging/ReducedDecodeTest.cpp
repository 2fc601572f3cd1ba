#include <gtest/gtest.h>

#include <cstdlib>

#include "ExifJpeg.h"
#include "TestPictures.h"
#include "imaging/CxImage.h"
#include "imaging/codecs/JpegCodec.h"

namespace velmor {
namespace {

std::vector<uint8_t> Encoded(const CxImage& picture, int format) {
  std::vector<uint8_t> bytes;
  picture.Encode(bytes, format);
  return bytes;
}

TargetSize Fixed(PictureSize size) {
  return [size](PictureSize) { return size; };
}

TEST(JpegScaleTest, StrongestReductionThatKeepsTheMargin) {
  const struct {
    PictureSize full, target;
    int denominator;
  } cases[] = {
      {{4000, 3000}, {200, 150}, 8},  // 500 x 375 holds 1.5 times the target
      {{4000, 3000}, {600, 450}, 4},   {{3000, 2000}, {674, 449}, 2},
      {{4000, 3000}, {2000, 1500}, 1}, {{400, 300}, {800, 600}, 1},  // enlarging
      {{401, 301}, {134, 100}, 2},                                   // the reduced size is rounded up: 201 x 151
      {{4000, 10}, {100, 0}, 8},                                     // a side of no pixels counts as one
      {{4000, 3000}, {2400, 100}, 1},                                // each direction must keep the margin
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JpegScaleFor(c.full, c.target), c.denominator) << c.full.width << "x" << c.full.height;
  }
}

TEST(ReducedDecodeTest, KeepsTheSourceSizeAndLooksLikeTheFullDecode) {
  const std::vector<uint8_t> jpeg = Encoded(test::MakePhotoLike(401, 301), kFormatJpeg);
  CxImage full;
  ASSERT_TRUE(full.Decode(jpeg.data(), jpeg.size(), kFormatJpeg));
  EXPECT_EQ(full.GetSourceSize(), (PictureSize{401, 301}));

  PictureSize seen;
  CxImage reduced;
  ASSERT_TRUE(reduced.Decode(jpeg.data(), jpeg.size(), kFormatJpeg, [&](PictureSize size) {
    seen = size;
    return PictureSize{100, 75};
  }));
  EXPECT_EQ(seen, (PictureSize{401, 301}));
  EXPECT_EQ(reduced.GetWidth(), 201);
  EXPECT_EQ(reduced.GetHeight(), 151);
  EXPECT_EQ(reduced.GetSourceSize(), (PictureSize{401, 301}));

  CxImage copy = reduced;
  EXPECT_EQ(copy.GetSourceSize(), (PictureSize{401, 301}));
  copy.Rotate(90);  // the source turns with the picture
  EXPECT_EQ(copy.GetSourceSize(), (PictureSize{301, 401}));
  copy.Rotate(180);
  EXPECT_EQ(copy.GetSourceSize(), (PictureSize{301, 401}));

  // Once resampled, the picture is its own source; the pixels stay close to the full path.
  full.Resample(100, 75, 0);
  reduced.Resample(100, 75, 0);
  EXPECT_EQ(reduced.GetSourceSize(), (PictureSize{100, 75}));
  double difference = 0;
  for (int y = 0; y < 75; ++y) {
    for (int x = 0; x < 100; ++x) {
      const PixelColor a = full.GetPixelColor(x, y), b = reduced.GetPixelColor(x, y);
      difference += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
    }
  }
  EXPECT_LT(difference / (3 * 100 * 75), 2.0);
}

TEST(ReducedDecodeTest, OnlyJpegIsReducedAndOnlyWhenAsked) {
  const CxImage photo = test::MakePhotoLike(400, 300);
  const struct {
    int format;
    TargetSize target;
    PictureSize decoded;
  } cases[] = {
      {kFormatJpeg, {}, {400, 300}},
      {kFormatJpeg, Fixed({400, 300}), {400, 300}},
      {kFormatJpeg, Fixed({40, 30}), {100, 75}},
      {kFormatPng, Fixed({40, 30}), {400, 300}},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes = Encoded(photo, c.format);
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), c.format, c.target));
    EXPECT_EQ((PictureSize{image.GetWidth(), image.GetHeight()}), c.decoded) << c.format;
    EXPECT_EQ(image.GetSourceSize(), (PictureSize{400, 300}));
  }
  // A reduced decode of damaged data fails as a full one does, leaving the picture empty.
  std::vector<uint8_t> cut = Encoded(photo, kFormatJpeg);
  cut.resize(cut.size() / 2);
  CxImage image = photo;
  EXPECT_FALSE(image.Decode(cut.data(), cut.size(), kFormatJpeg, Fixed({40, 30})));
  EXPECT_FALSE(image.IsValid());
  EXPECT_EQ(image.GetSourceSize(), (PictureSize{0, 0}));
}

// A photo stored sideways is asked for and measured as it is seen: the target gets the
// upright size and the source size is the upright one, so its outputs are those of the
// full decode turned upright.
TEST(ReducedDecodeTest, SpeaksOfTheUprightPicture) {
  const std::vector<uint8_t> jpeg = Encoded(test::MakePhotoLike(400, 300), kFormatJpeg);
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const std::vector<uint8_t> tagged = test::WithApp1(jpeg, test::ExifWithOrientation(orientation));
    const bool sideways = orientation >= 5;
    const PictureSize upright = sideways ? PictureSize{300, 400} : PictureSize{400, 300};
    PictureSize seen;
    CxImage image;
    ASSERT_TRUE(image.Decode(tagged.data(), tagged.size(), kFormatJpeg, [&](PictureSize size) {
      seen = size;
      return PictureSize{size.width / 10, size.height / 10};
    }));
    EXPECT_EQ(seen, upright) << orientation;
    EXPECT_EQ(image.GetSourceSize(), upright) << orientation;
    // A tenth of either side leaves the quarter decode, turned upright as well.
    EXPECT_EQ((PictureSize{image.GetWidth(), image.GetHeight()}), (PictureSize{upright.width / 4, upright.height / 4}))
        << orientation;
  }
}

}  // namespace
}  // namespace velmor
