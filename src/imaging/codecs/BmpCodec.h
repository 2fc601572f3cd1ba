#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// Windows bitmaps: 1, 4 and 8 bits with a palette (also RLE4 and RLE8), 16, 24 and 32 bits
// (also BITFIELDS masks, with alpha when a mask names it), rows stored either way up.
bool DecodeBmp(const uint8_t* data, size_t size, CxImage& image);
// Palette pictures are written with 8 bits, colour pictures with 24 bits, pictures with an
// alpha channel with 32 bits and BITFIELDS masks.
bool EncodeBmp(const CxImage& image, std::vector<uint8_t>& out);

}  // namespace velmor
