#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// Sun raster files: 1, 8, 24 and 32 bits, plain or byte-encoded (type 2), with or without an
// RGB colour map; 24 and 32 bits in BGR order, or RGB order for type 3.
bool DecodeRas(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
