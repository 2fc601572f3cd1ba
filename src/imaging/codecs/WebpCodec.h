#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// WebP through libwebp: lossy and lossless, alpha kept; an animated WebP gives its first
// frame as shown on its canvas.
bool DecodeWebp(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
