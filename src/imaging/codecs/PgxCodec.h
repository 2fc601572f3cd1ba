#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// PGX grey pictures (one JPEG 2000 component): a text line "PG ML|LM [+|-]depth width height"
// then the samples, one byte each up to 8 bits deep, two bytes up to 16 ("ML": most
// significant byte first, "LM": least first), signed with "-". Samples are scaled to 8 bits
// and the picture is a grey palette picture.
bool DecodePgx(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
