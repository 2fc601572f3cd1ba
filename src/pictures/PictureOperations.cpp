#include "pictures/PictureOperations.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/PathText.h"

namespace velmor {

namespace {

// Ratios are kept in single precision while the expressions around them are evaluated in
// double precision and truncated toward zero, so a ratio stored a little above or below its
// exact value moves a size by one pixel the same way on every machine.
float RatioOf(int width, int height) { return static_cast<float>(width) / static_cast<float>(height); }
int Truncate(double value) { return static_cast<int>(value); }

constexpr PixelColor kThumbnailFrame{64, 64, 64};
constexpr PixelColor kCheckerLight{240, 240, 240};
constexpr PixelColor kCheckerDark{200, 200, 200};
constexpr int kCheckerCell = 6;

void PutPixel(CxImage& image, int x, int y, PixelColor color) {
  uint8_t* pixel = image.Bits() + (static_cast<size_t>(y) * image.GetWidth() + x) * 3;
  pixel[0] = color.red;
  pixel[1] = color.green;
  pixel[2] = color.blue;
}

}  // namespace

ImageFormat FormatOfFileName(const std::string& name) {
  return FormatOfExtension(LowerCase(ExtensionOf(FileNameOf(name))));
}

void ApplyAdjustments(CxImage& image, const Adjustments& adjustments) {
  if (!image.IsValid()) return;
  const Point& light = adjustments.brightnessContrast;
  if (light.x != 0 || light.y != 0) image.Light(light.x, light.y);
  // The stored rotation counts clockwise turns, as the picture is seen; the kit's positive
  // angles turn counter-clockwise.
  if (adjustments.rotation != 0) image.Rotate(-static_cast<float>(adjustments.rotation));
  const Point& colorize = adjustments.colorization;
  if (colorize.x != -1) image.Colorize(static_cast<uint8_t>(colorize.x), static_cast<uint8_t>(colorize.y));
  if (adjustments.repairFlag) image.Repair(0.25f, 1, 0);
  if (adjustments.sharpenFlag) {
    static constexpr int32_t kSharpen[9] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
    image.Filter(kSharpen, 3, 7, 0);
  }
}

FittedBox FitIntoBox(int pictureWidth, int pictureHeight, int boxX, int boxY, int boxWidth, int boxHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {boxX, boxY, 0, 0};
  const double r = RatioOf(pictureWidth, pictureHeight);
  FittedBox box;
  if (r > 1) {
    const int drawnWidth = boxWidth < pictureWidth ? boxWidth : pictureWidth;
    box.width = drawnWidth;
    box.height = Truncate(drawnWidth / r);
    box.x = boxWidth < pictureWidth ? 0 : boxWidth / 2 - pictureWidth / 2;
    box.y = Truncate(boxHeight / 2 - drawnWidth / r / 2);
  } else {
    const int drawnHeight = boxHeight < pictureHeight ? boxHeight : pictureHeight;
    box.height = drawnHeight;
    box.width = Truncate(r * drawnHeight);
    box.x = Truncate(boxWidth / 2 - r * drawnHeight / 2);
    box.y = boxHeight < pictureHeight ? 0 : boxHeight / 2 - pictureHeight / 2;
  }
  box.x += boxX;
  box.y += boxY;
  return box;
}

void DrawFitted(CxImage& target, const CxImage& picture, int x, int y, int width, int height) {
  if (!picture.IsValid()) return;
  const FittedBox box = FitIntoBox(picture.GetWidth(), picture.GetHeight(), x, y, width, height);
  if (box.width <= 0 || box.height <= 0) return;
  picture.Draw(target, box.x, box.y, box.width, box.height, StretchMode::Nearest);
}

void FitForPreview(CxImage& image, int width, int height) {
  if (!image.IsValid()) return;
  const PictureSize source = image.GetSourceSize();
  const FittedBox box = FitIntoBox(source.width, source.height, 0, 0, width, height);
  // A sliver of a picture keeps at least one pixel across instead of failing to resample.
  image.Resample(std::max(box.width, 1), std::max(box.height, 1), 1);
}

CxImage MakeListThumbnail(const CxImage& picture, int pictureWidth, int pictureHeight) {
  CxImage thumbnail;
  thumbnail.Create(kListThumbnailSize, kListThumbnailSize);
  const int last = kListThumbnailSize - 1;
  for (int y = 0; y < kListThumbnailSize; ++y) {
    for (int x = 0; x < kListThumbnailSize; ++x) {
      const bool frame = x == 0 || y == 0 || x == last || y == last;
      const bool light = ((x - 1) / kCheckerCell + (y - 1) / kCheckerCell) % 2 == 0;
      PutPixel(thumbnail, x, y, frame ? kThumbnailFrame : (light ? kCheckerLight : kCheckerDark));
    }
  }
  const int area = kListThumbnailSize - 2;
  const FittedBox box = FitIntoBox(pictureWidth, pictureHeight, 1, 1, area, area);
  if (picture.IsValid() && box.width > 0 && box.height > 0) {
    picture.Draw(thumbnail, box.x, box.y, box.width, box.height, StretchMode::Nearest);
  }
  return thumbnail;
}

}  // namespace velmor
