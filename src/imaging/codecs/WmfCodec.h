#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// Windows metafiles (with or without the placeable header) rendered by libwmf at 96 dots per
// inch on white into a colour picture. Enhanced metafiles have no renderer here and fail.
bool DecodeWmf(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
