#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CodecFixtures.h"
#include "ExifJpeg.h"
#include "PhoneFormats.h"
#include "TempDir.h"
#include "TestPictures.h"
#include "imaging/CxImage.h"
#include "imaging/ImageOrientation.h"

namespace velmor {
namespace {

// Stored pictures are 3 x 2 blocks of 16 pixels (whole JPEG blocks, so the colours survive
// compression); the corner blocks carry the colours A (top left), B (top right), C (bottom
// left) and D (bottom right), the middle ones grey.
constexpr int kBlock = 16;
enum Corner { A, B, C, D };
const PixelColor kCornerColors[] = {{220, 30, 30}, {30, 200, 30}, {30, 30, 220}, {230, 220, 40}};

CxImage CornerPicture() {
  CxImage image;
  image.Create(3 * kBlock, 2 * kBlock);
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const int column = x / kBlock, row = y / kBlock;
      const PixelColor color = column == 1 ? PixelColor{128, 128, 128} : kCornerColors[row * 2 + column / 2];
      image.SetPixelColor(x, y, color);
    }
  }
  return image;
}

// The stored corner seen at the visual top left, top right, bottom left and bottom right,
// from the tag's definition: where the stored top row and left column are to be seen.
struct Expected {
  int orientation;
  bool sidewaysStored;  // the stored width is the visual height
  Corner topLeft, topRight, bottomLeft, bottomRight;
};
const Expected kOrientations[] = {
    {1, false, A, B, C, D},  // top row at the top, left column at the left
    {2, false, B, A, D, C},  // top row at the top, left column at the right
    {3, false, D, C, B, A},  // top row at the bottom, left column at the right
    {4, false, C, D, A, B},  // top row at the bottom, left column at the left
    {5, true, A, C, B, D},   // top row at the left, left column at the top
    {6, true, C, A, D, B},   // top row at the right, left column at the top
    {7, true, D, B, C, A},   // top row at the right, left column at the bottom
    {8, true, B, D, A, C},   // top row at the left, left column at the bottom
};

bool Near(PixelColor a, PixelColor b) {
  return std::abs(a.red - b.red) < 12 && std::abs(a.green - b.green) < 12 && std::abs(a.blue - b.blue) < 12;
}

void ExpectCorners(const CxImage& image, const Expected& e, const std::string& what) {
  const int width = e.sidewaysStored ? 2 * kBlock : 3 * kBlock, height = e.sidewaysStored ? 3 * kBlock : 2 * kBlock;
  ASSERT_EQ(image.GetWidth(), width) << what;
  ASSERT_EQ(image.GetHeight(), height) << what;
  const int near = kBlock / 2, farX = width - kBlock / 2, farY = height - kBlock / 2;
  EXPECT_TRUE(Near(image.GetPixelColor(near, near), kCornerColors[e.topLeft])) << what << " top left";
  EXPECT_TRUE(Near(image.GetPixelColor(farX, near), kCornerColors[e.topRight])) << what << " top right";
  EXPECT_TRUE(Near(image.GetPixelColor(near, farY), kCornerColors[e.bottomLeft])) << what << " bottom left";
  EXPECT_TRUE(Near(image.GetPixelColor(farX, farY), kCornerColors[e.bottomRight])) << what << " bottom right";
}

std::vector<uint8_t> EncodedJpeg(const CxImage& image) {
  std::vector<uint8_t> bytes;
  CxImage copy = image;
  copy.SetJpegQuality(95);
  EXPECT_TRUE(copy.Encode(bytes, kFormatJpeg));
  return bytes;
}

std::vector<uint8_t> TiffWithOrientation(const CxImage& image, int orientation, const std::string& scratch) {
  test::TiffSpec spec;
  spec.width = image.GetWidth();
  spec.height = image.GetHeight();
  spec.orientation = orientation;
  spec.samples.assign(image.Bits(), image.Bits() + spec.width * spec.height * 3);
  return test::WriteTiff(spec, scratch);
}

class Orientation : public ::testing::Test {
 protected:
  void TearDown() override { SetAutoOrient(true); }
};

TEST_F(Orientation, JpegAndTiffComeOutUprightForEachTag) {
  test::TempDir folder;
  const CxImage stored = CornerPicture();
  const std::vector<uint8_t> jpeg = EncodedJpeg(stored);
  for (const Expected& e : kOrientations) {
    // Both byte orders of EXIF occur in cameras.
    const test::ExifOrder order = e.orientation % 2 ? test::ExifOrder::Intel : test::ExifOrder::Motorola;
    const std::string name = "orientation " + std::to_string(e.orientation);
    const std::vector<uint8_t> tagged = test::WithApp1(jpeg, test::ExifWithOrientation(e.orientation, order));
    EXPECT_EQ(ReadOrientation(tagged.data(), tagged.size(), kFormatJpeg), e.orientation) << name;
    CxImage fromJpeg;
    ASSERT_TRUE(fromJpeg.Decode(tagged.data(), tagged.size(), kFormatJpeg)) << name;
    ExpectCorners(fromJpeg, e, "JPEG " + name);

    const std::vector<uint8_t> tiff = TiffWithOrientation(stored, e.orientation, folder.file("scratch.tif"));
    CxImage fromTiff;
    ASSERT_TRUE(fromTiff.Decode(tiff.data(), tiff.size(), kFormatTiff)) << name;
    ExpectCorners(fromTiff, e, "TIFF " + name);
  }
}

test::RgbaPicture RgbaOf(const CxImage& image) { return {image.GetWidth(), image.GetHeight(), image.ToRgba(), false}; }

// HEIF and AVIF turn and mirror their pictures by boxes of their own, which libheif applies;
// the EXIF tag that phones write beside them says the same and must not turn the picture again.
TEST_F(Orientation, HeifAndAvifAreTurnedByTheirOwnBoxesOnce) {
  const test::RgbaPicture stored = RgbaOf(CornerPicture());
  for (const bool avif : {false, true}) {
    for (const Expected& e : kOrientations) {
      const std::string name = std::string(avif ? "AVIF" : "HEIC") + " orientation " + std::to_string(e.orientation);
      const std::vector<uint8_t> bytes = test::WriteHeif(
          stored, (avif ? test::HeifExtras().Avif() : test::HeifExtras()).Turn(e.orientation).Exif(e.orientation));
      CxImage image;
      ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), avif ? kFormatAvif : kFormatHeif)) << name;
      ExpectCorners(image, e, name);
    }
  }
}

TEST_F(Orientation, SwitchedOffThePictureStaysAsStored) {
  test::TempDir folder;
  const CxImage stored = CornerPicture();
  const std::vector<uint8_t> jpeg =
      test::WithApp1(EncodedJpeg(stored), test::ExifWithOrientation(6, test::ExifOrder::Intel));
  const std::vector<uint8_t> tiff = TiffWithOrientation(stored, 7, folder.file("scratch.tif"));
  SetAutoOrient(false);
  for (const auto& [bytes, format] : {std::pair{jpeg, kFormatJpeg}, std::pair{tiff, kFormatTiff}}) {
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), format));
    ExpectCorners(image, kOrientations[0], "format " + std::to_string(format));
  }
}

TEST_F(Orientation, MissingBrokenOrUnknownTagsLeaveThePictureUpright) {
  const std::vector<uint8_t> jpeg = EncodedJpeg(CornerPicture());
  std::vector<uint8_t> cut = test::ExifWithOrientation(6, test::ExifOrder::Intel);
  cut.resize(20);  // "Exif\0\0", the TIFF header, the entry count and half the orientation entry
  const std::vector<uint8_t> garbage = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"no tag", jpeg},
      {"value 9", test::WithApp1(jpeg, test::ExifWithOrientation(9, test::ExifOrder::Intel))},
      {"value 0", test::WithApp1(jpeg, test::ExifWithOrientation(0, test::ExifOrder::Motorola))},
      {"cut in the entry", test::WithApp1(jpeg, cut)},
      {"directory far out", test::WithApp1(jpeg, garbage)},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_EQ(ReadOrientation(bytes.data(), bytes.size(), kFormatJpeg), 1) << what;
    CxImage image;
    ASSERT_TRUE(image.Decode(bytes.data(), bytes.size(), kFormatJpeg)) << what;
    ExpectCorners(image, kOrientations[0], what);
  }
}

TEST_F(Orientation, TurnsCarryAlphaAndPaletteIndexes) {
  // Orientation 5 mirrors and turns: the pixel at (x, y) comes from (y, x).
  const CxImage colors = test::MakeColorPattern(5, 3, true);
  const CxImage indexes = test::MakePalettePattern(5, 3, 7);
  for (const CxImage& stored : {colors, indexes}) {
    CxImage image = stored;
    TurnUpright(image, 5);
    ASSERT_EQ(image.GetWidth(), 3);
    ASSERT_EQ(image.GetHeight(), 5);
    EXPECT_EQ(image.IsPalette(), stored.IsPalette());
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(image.GetPixelColor(x, y), stored.GetPixelColor(y, x)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace velmor
