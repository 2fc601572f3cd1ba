#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// HEIC/HEIF and AVIF through libheif, which tells the two apart by their brands: the primary
// picture, 8 bits per channel (deeper pictures are reduced), alpha kept. The file's own turn,
// mirror and crop are applied by libheif; an EXIF orientation inside it is not applied again.
bool DecodeHeif(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
