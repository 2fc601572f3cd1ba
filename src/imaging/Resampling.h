#pragma once
#include <cstddef>
#include <cstdint>

namespace velmor {

// Pixel planes of `channels` interleaved bytes per pixel, rows packed. Each function fills
// the part [x0, x1) x [y0, y1) of a picture of targetWidth x targetHeight, written packed into
// `out` ((x1 - x0) * channels bytes per row), so that a picture drawn partly outside its
// target is only computed where it shows.
struct PlaneView {
  const uint8_t* pixels;
  int channels;
  int width;
  int height;
};

struct TargetRegion {
  int64_t targetWidth;
  int64_t targetHeight;
  int64_t x0, y0, x1, y1;
};

// Each target pixel is the average of the source area it covers, weighted by exact overlap.
void ResampleAreaAverage(const PlaneView& source, const TargetRegion& region, uint8_t* out);
// Each target pixel is interpolated between the four source pixels around its centre.
void ResampleBilinear(const PlaneView& source, const TargetRegion& region, uint8_t* out);
// Each target pixel takes the source pixel under its centre.
void ResampleNearest(const PlaneView& source, const TargetRegion& region, uint8_t* out);

}  // namespace velmor
