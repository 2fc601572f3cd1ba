#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// Hands encoded bytes to the reader of a format code (see PictureFormats) and back. Both return
// false for a format that has no reader or writer.
bool DecodeFormat(const uint8_t* data, size_t size, int format, CxImage& image);
// As DecodeFormat; with a target size a JPEG is decoded at the strongest reduction that still
// serves it (JpegScaleFor). `full` receives the size the file holds.
bool DecodeFormatFor(const uint8_t* data, size_t size, int format, const TargetSize& target, CxImage& image,
                     PictureSize& full);
bool EncodeFormat(const CxImage& image, int format, int quality, std::vector<uint8_t>& out);

}  // namespace velmor
