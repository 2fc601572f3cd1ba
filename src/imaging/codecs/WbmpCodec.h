#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// Wireless bitmap, type 0: one bit per pixel, rows padded to whole bytes, 1 for white.
// Gives a two-colour palette picture (index 0 black, 1 white).
bool DecodeWbmp(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
