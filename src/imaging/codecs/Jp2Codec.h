#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// JPEG 2000 through OpenJPEG: JP2 files and bare code streams (J2K, JPC, J2C), recognised by
// their first bytes whichever of the two format codes named them. One component gives a grey
// picture, two grey with alpha, three colour (YCbCr turned into RGB), four colour with alpha
// (or CMYK turned into RGB). Samples of any depth are scaled to 8 bits.
bool DecodeJp2(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
