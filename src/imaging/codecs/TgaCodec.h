#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// Truevision targa: colour-mapped (8-bit indexes), true colour (15, 16, 24 and 32 bits) and
// grey (8 bits, or 16 with alpha) pictures, uncompressed or run-length encoded, stored from
// either corner.
bool DecodeTga(const uint8_t* data, size_t size, CxImage& image);
// Writes an uncompressed 24-bit picture, or 32 bits when the picture has an alpha channel;
// palette pictures are written as colour.
bool EncodeTga(const CxImage& image, std::vector<uint8_t>& out);

}  // namespace velmor
