/*
 * Scales, turns and draws pictures held as a plane of palette indexes or RGB triples with an
 * optional alpha plane of one byte per pixel. Resample and Rotate build each new plane from the
 * old one and change the stored size last, because both planes are read with the old width and
 * height. Draw leaves its own picture alone: it scales the visible part of a colour copy into a
 * buffer and writes that to the target pixel by pixel.
 */
#include <algorithm>
#include <cmath>

#include "imaging/CxImage.h"
#include "imaging/Resampling.h"

namespace velmor {

namespace {

using ResampleFunction = void (*)(const PlaneView&, const TargetRegion&, uint8_t*);

std::vector<uint8_t> ResamplePlane(ResampleFunction resample, const std::vector<uint8_t>& plane, int channels,
                                   int width, int height, int targetWidth, int targetHeight) {
  std::vector<uint8_t> out(static_cast<size_t>(targetWidth) * targetHeight * channels);
  // The region spans the whole target, so `out` receives the full scaled plane.
  resample(PlaneView{plane.data(), channels, width, height},
           TargetRegion{targetWidth, targetHeight, 0, 0, targetWidth, targetHeight}, out.data());
  return out;
}

// Moves every pixel of a plane for `turns` quarter turns counter-clockwise.
std::vector<uint8_t> TurnPlane(const std::vector<uint8_t>& plane, int channels, size_t width, size_t height,
                               int turns) {
  std::vector<uint8_t> out(plane.size());
  // Works backwards from each target pixel to its source, so no target pixel is left unset. For
  // one turn of a 3 x 2 plane the target is 2 x 3, and its top-left pixel comes from source (2,
  // 0), the old top-right corner.
  const size_t targetWidth = turns == 2 ? width : height;
  const size_t targetHeight = turns == 2 ? height : width;
  for (size_t y = 0; y < targetHeight; ++y) {
    for (size_t x = 0; x < targetWidth; ++x) {
      size_t sourceX, sourceY;
      if (turns == 1) {
        sourceX = width - 1 - y;
        sourceY = x;
      } else if (turns == 2) {
        sourceX = width - 1 - x;
        sourceY = height - 1 - y;
      } else {
        sourceX = y;
        sourceY = height - 1 - x;
      }
      std::copy_n(&plane[(sourceY * width + sourceX) * channels], channels, &out[(y * targetWidth + x) * channels]);
    }
  }
  return out;
}

}  // namespace

bool CxImage::Resample(int width, int height, int method) {
  if (!IsValid() || width <= 0 || height <= 0 || !SizeAllowed(width, height)) return false;
  ResampleFunction resample;
  if (method == 1) {
    resample = ResampleNearest;  // palette pictures stay palette pictures: indexes are copied
  } else if (method == 0) {
    ConvertToColor();
    // Averaging is used only when both sides shrink: 200 x 100 to 100 x 150 is done bilinearly.
    resample = width < width_ && height < height_ ? ResampleAreaAverage : ResampleBilinear;
  } else {
    return false;
  }
  // Must follow ConvertToColor, which changes the pixels from one byte to three.
  const int channels = IsPalette() ? 1 : 3;
  pixels_ = ResamplePlane(resample, pixels_, channels, width_, height_, width, height);
  if (AlphaIsValid()) alpha_ = ResamplePlane(resample, alpha_, 1, width_, height_, width, height);
  width_ = width;
  height_ = height;
  sourceSize_ = {};
  return true;
}

bool CxImage::Rotate(float angle) {
  if (!IsValid() || !std::isfinite(angle) || std::fmod(angle, 90.0f) != 0.0f) return false;
  // Taking the remainder of 360 first keeps the cast to int in range, and adding 4 makes negative
  // turns positive: -90 gives -1, then 3, and 450 gives 1.
  const int turns = ((static_cast<int>(std::fmod(angle, 360.0f) / 90.0f) % 4) + 4) % 4;
  if (turns == 0) return true;
  pixels_ = TurnPlane(pixels_, IsPalette() ? 1 : 3, width_, height_, turns);
  if (AlphaIsValid()) alpha_ = TurnPlane(alpha_, 1, width_, height_, turns);
  if (turns != 2) {
    std::swap(width_, height_);
    std::swap(sourceSize_.width, sourceSize_.height);
  }
  return true;
}

void CxImage::Draw(CxImage& target, int x, int y, int width, int height, StretchMode mode) const {
  if (!IsValid() || !target.IsValid() || width <= 0 || height <= 0) return;
  // The part of the box that lies on the target, in box coordinates.
  const int64_t left = std::max<int64_t>(0, -int64_t{x});
  const int64_t top = std::max<int64_t>(0, -int64_t{y});
  const int64_t right = std::min<int64_t>(width, int64_t{target.width_} - x);
  const int64_t bottom = std::min<int64_t>(height, int64_t{target.height_} - y);
  // For x = -10, a box 50 wide and a target 30 wide, left is 10 and right is 40, so box columns 10
  // to 39 land on target columns 0 to 29.
  if (left >= right || top >= bottom) return;

  // Averaging needs colours; nearest can copy indexes as well, but colours keep it simple.
  CxImage colors = *this;
  colors.ConvertToColor();
  std::vector<uint8_t> part(static_cast<size_t>((right - left) * (bottom - top)) * 3);
  const PlaneView source{colors.pixels_.data(), 3, width_, height_};
  // Carries the size of the whole box beside the clipped edges, so that clipping does not change
  // the scale.
  const TargetRegion region{width, height, left, top, right, bottom};
  (mode == StretchMode::Averaging ? ResampleAreaAverage : ResampleNearest)(source, region, part.data());

  const uint8_t* color = part.data();
  for (int64_t row = top; row < bottom; ++row) {
    for (int64_t column = left; column < right; ++column, color += 3) {
      const int targetX = static_cast<int>(x + column);
      const int targetY = static_cast<int>(y + row);
      target.SetPixelColor(targetX, targetY, PixelColor{color[0], color[1], color[2], 255});
    }
  }
}

}  // namespace velmor
