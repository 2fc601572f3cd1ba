#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// GIF through giflib: the first frame, as a palette picture the size of the logical screen.
// The transparent index, and screen area that the frame does not cover, become alpha 0.
bool DecodeGif(const uint8_t* data, size_t size, CxImage& image);
// Colour pictures are first reduced to 256 colours with error diffusion. Pixels with alpha
// below 128 are written with a transparent index.
bool EncodeGif(const CxImage& image, std::vector<uint8_t>& out);

}  // namespace velmor
