#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// PNG through libpng. Palette files stay palette pictures (tRNS becomes the alpha channel);
// grey, 16-bit and interlaced files become colour pictures, with alpha where the file has it.
bool DecodePng(const uint8_t* data, size_t size, CxImage& image);
// Whether the file's chunks up to its pixels read and give an allowed size the file can hold,
// without decoding the pixels.
bool PngHeaderAccepted(const uint8_t* data, size_t size);
// Palette pictures without alpha are written as palette PNG, all others as RGB or RGBA.
bool EncodePng(const CxImage& image, std::vector<uint8_t>& out);

}  // namespace velmor
