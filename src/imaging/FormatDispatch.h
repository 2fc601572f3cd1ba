#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmor {

class CxImage;

// Hands encoded bytes to the reader of a format code (see PictureFormats) and back. Both return
// false for a format that has no reader or writer.
bool DecodeFormat(const uint8_t* data, size_t size, int format, CxImage& image);
bool EncodeFormat(const CxImage& image, int format, int jpegQuality, std::vector<uint8_t>& out);

}  // namespace velmor
