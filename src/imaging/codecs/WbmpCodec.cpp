#include "imaging/codecs/WbmpCodec.h"

#include <vector>

namespace velmor {
namespace {

// A multi-byte integer: 7 bits per byte, most significant first, high bit set on all bytes
// but the last. Values past 32 bits are refused.
bool ReadMultiByte(const uint8_t* data, size_t size, size_t& pos, uint32_t& value) {
  value = 0;
  for (int count = 0; count < 5; ++count) {
    if (pos >= size) return false;
    uint8_t byte = data[pos++];
    if (value > (UINT32_MAX >> 7)) return false;
    value = value << 7 | (byte & 0x7f);
    if (!(byte & 0x80)) return true;
  }
  return false;
}

}  // namespace

bool DecodeWbmp(const uint8_t* data, size_t size, CxImage& image) {
  size_t pos = 0;
  uint32_t type = 0, width = 0, height = 0;
  if (!ReadMultiByte(data, size, pos, type) || type != 0) return false;
  // Type 0 has a fixed header byte of 0: no extension headers.
  if (pos >= size || data[pos++] != 0) return false;
  if (!ReadMultiByte(data, size, pos, width) || !ReadMultiByte(data, size, pos, height)) return false;
  if (!CxImage::SizeAllowed(width, height)) return false;
  size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
  if (size - pos < rowBytes * height) return false;

  CxImage picture;
  if (!picture.CreatePalette(width, height, {PixelColor{0, 0, 0, 255}, PixelColor{255, 255, 255, 255}})) return false;
  uint8_t* bits = picture.Bits();
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* row = data + pos + y * rowBytes;
    for (size_t x = 0; x < width; ++x) bits[y * width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
  }
  image = std::move(picture);
  return true;
}

}  // namespace velmor
