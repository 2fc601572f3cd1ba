#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// JPEG through libjpeg-turbo: baseline and progressive, greyscale, RGB, CMYK and YCCK (also
// the inverted CMYK that Adobe programs write). The result is always a colour picture.
// Truncated data is refused, not filled with grey. A scale denominator of 2, 4 or 8 decodes
// the picture at that fraction of its size (rounded up) by libjpeg's DCT scaling, which
// spares most of the decoding work and never makes the full-size buffer.
bool DecodeJpegScaled(const uint8_t* data, size_t size, CxImage& image, int scaleDenominator);
inline bool DecodeJpeg(const uint8_t* data, size_t size, CxImage& image) {
  return DecodeJpegScaled(data, size, image, 1);
}
// The picture size a JPEG's header gives; false when the header cannot be read.
bool ReadJpegSize(const uint8_t* data, size_t size, PictureSize& full);
// Whether decoding would start: the header reads, its size is within the budget and the data
// is long enough for its blocks. Data that breaks off or goes wrong later is found only by
// decoding.
bool JpegHeaderAccepted(const uint8_t* data, size_t size);
// The strongest reduction (8, 4, 2, else 1) at which a `full` picture still has at least
// kJpegScaleMargin times `target` in each direction, so that shrinking the reduced picture
// to `target` stays close to shrinking the full one.
inline constexpr double kJpegScaleMargin = 1.5;
int JpegScaleFor(PictureSize full, PictureSize target);
// Quality 0 to 100; palette pictures are written with their colours, alpha is dropped.
bool EncodeJpeg(const CxImage& image, int quality, std::vector<uint8_t>& out);

}  // namespace velmor
