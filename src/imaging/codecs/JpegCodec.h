#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// JPEG through libjpeg-turbo: baseline and progressive, greyscale, RGB, CMYK and YCCK (also
// the inverted CMYK that Adobe programs write). The result is always a colour picture.
// Truncated data is refused, not filled with grey.
bool DecodeJpeg(const uint8_t* data, size_t size, CxImage& image);
// Quality 0 to 100; palette pictures are written with their colours, alpha is dropped.
bool EncodeJpeg(const CxImage& image, int quality, std::vector<uint8_t>& out);

}  // namespace velmor
