// The thumbnails cameras store in their photos' EXIF blocks, written into test photos with
// exiftool: taken when they have the photo's shape, turned as the photo is.
#include "imaging/EmbeddedThumbnail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exiftool.h"
#include "TempDir.h"
#include "TestPictures.h"
#include "core/FileIo.h"
#include "imaging/CxImage.h"
#include "imaging/ImageOrientation.h"

namespace velmor {
namespace {

// A plain photo of `width` x `height`, with a red thumbnail of `thumbWidth` x `thumbHeight`
// and the orientation tag `orientation` when given.
std::string Photo(const test::TempDir& dir, const std::string& name, int width, int height, int thumbWidth,
                  int thumbHeight, int orientation) {
  const std::string photo = dir.file(name + ".jpg");
  EXPECT_TRUE(test::MakeColorPattern(width, height).Save(photo, kFormatJpeg));
  std::vector<std::string> command;
  if (thumbWidth > 0) {
    CxImage red;
    red.Create(thumbWidth, thumbHeight);
    for (int y = 0; y < thumbHeight; ++y) {
      for (int x = 0; x < thumbWidth; ++x) red.SetPixelColor(x, y, {230, 20, 20});
    }
    const std::string thumbnail = dir.file(name + "-thumb.jpg");
    EXPECT_TRUE(red.Save(thumbnail, kFormatJpeg));
    command.push_back("-ThumbnailImage<=" + thumbnail);
  }
  if (orientation > 0) command.push_back("-Orientation#=" + std::to_string(orientation));
  if (!command.empty()) {
    command.push_back(photo);
    EXPECT_TRUE(test::Exiftool({command}));
  }
  return photo;
}

TEST(EmbeddedThumbnail, TakenWhenItHasThePhotosShapeAndTurnedAsThePhotoIs) {
  test::TempDir dir;
  struct Case {
    const char* what;
    int width, height, thumbWidth, thumbHeight, orientation;
    bool taken;
    PictureSize thumbnail, full;  // upright
  };
  const Case cases[] = {
      {"4:3 photo, 4:3 thumbnail", 400, 300, 160, 120, 0, true, {160, 120}, {400, 300}},
      {"a pixel off in rounding", 401, 300, 160, 120, 0, true, {160, 120}, {401, 300}},
      {"stored sideways", 400, 300, 160, 120, 6, true, {120, 160}, {300, 400}},
      {"3:2 photo, 4:3 thumbnail with bars", 600, 400, 160, 120, 0, false, {}, {}},
      {"no thumbnail", 400, 300, 0, 0, 1, false, {}, {}},
      {"no metadata at all", 400, 300, 0, 0, 0, false, {}, {}},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string photo =
        Photo(dir, "photo" + std::to_string(number++), c.width, c.height, c.thumbWidth, c.thumbHeight, c.orientation);
    std::vector<uint8_t> head;
    ASSERT_TRUE(ReadFileBytes(photo, head));
    CxImage thumbnail;
    PictureSize full;
    ASSERT_EQ(ReadEmbeddedThumbnail(head.data(), head.size(), thumbnail, full), c.taken) << c.what;
    if (!c.taken) continue;
    EXPECT_EQ((PictureSize{thumbnail.GetWidth(), thumbnail.GetHeight()}), c.thumbnail) << c.what;
    EXPECT_EQ(full, c.full) << c.what;
    EXPECT_GT(thumbnail.GetPixelColor(thumbnail.GetWidth() / 2, thumbnail.GetHeight() / 2).red, 200) << c.what;
  }
}

// Where the segments before the frame header end (the EXIF block among them).
size_t FrameHeaderAt(const std::vector<uint8_t>& jpeg) {
  size_t at = 2;
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && (jpeg[at + 1] < 0xC0 || jpeg[at + 1] > 0xC2)) {
    at += 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
  }
  return at;
}

// The start of a file that ends before its frame header tells no photo size: no thumbnail is
// taken from it; with the headers up to the first scan it is.
TEST(EmbeddedThumbnail, NeedsTheFrameHeaderInTheHead) {
  test::TempDir dir;
  const std::string photo = Photo(dir, "photo", 400, 300, 160, 120, 0);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(photo, bytes));
  const size_t frame = FrameHeaderAt(bytes);
  std::vector<uint8_t> head;
  ASSERT_TRUE(ReadFileHead(photo, frame, head));
  EXPECT_EQ(head.size(), frame);
  CxImage thumbnail;
  PictureSize full;
  EXPECT_FALSE(ReadEmbeddedThumbnail(head.data(), head.size(), thumbnail, full));
  ASSERT_TRUE(ReadFileHead(photo, frame + 4096, head));
  EXPECT_TRUE(ReadEmbeddedThumbnail(head.data(), head.size(), thumbnail, full));
}

}  // namespace
}  // namespace velmor
