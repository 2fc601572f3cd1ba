#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// ZSoft PCX: 1 bit in 1 to 4 planes, 2, 4 and 8 bits in one plane (8 bits with the 256-colour
// palette at the end of the file, or grey without it), 8 bits in 3 or 4 planes (colour, with
// alpha in the fourth); run-length encoded or plain.
bool DecodePcx(const uint8_t* data, size_t size, CxImage& image);
// Palette pictures are written with 8 bits and the 256-colour palette, colour pictures with
// 8 bits in 3 planes; both run-length encoded. Alpha is not stored.
bool EncodePcx(const CxImage& image, std::vector<uint8_t>& out);

}  // namespace velmor
