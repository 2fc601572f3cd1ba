#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// WebP through libwebp: lossy and lossless, alpha kept; an animated WebP gives its first
// frame as shown on its canvas.
bool DecodeWebp(const uint8_t* data, size_t size, CxImage& image);
// Whether the file's chunks are whole and its canvas has an allowed size, without decoding it.
bool WebpHeaderAccepted(const uint8_t* data, size_t size);
// Lossy WebP at quality 0 to 100, with alpha when the picture has it (palette pictures are
// written with their colours); the pixels alone, no profile or metadata. False for pictures
// over WebP's limit of 16383 pixels a side.
bool EncodeWebp(const CxImage& image, int quality, std::vector<uint8_t>& out);

}  // namespace velmor
