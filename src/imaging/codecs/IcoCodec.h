#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// Windows icons and cursors: the largest image of the file (the deepest among equals), either
// a PNG or a device-independent bitmap of 1, 4, 8, 16, 24 or 32 bits whose AND mask (or, for
// 32 bits, its own alpha) becomes the alpha channel.
bool DecodeIco(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
