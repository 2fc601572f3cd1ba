/*
 * Copies pixels row by row between the kit's pictures and QImage, with a packed RGBA buffer of
 * four bytes a pixel in between, and splits or joins colours whose lowest byte is red.
 */
#include "gui/ImageConversion.h"

#include <cstring>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

QImage ToQImage(const CxImage& picture) {
  if (!picture.IsValid()) return {};
  const std::vector<uint8_t> rgba = picture.ToRgba();
  const int width = picture.GetWidth();
  const int height = picture.GetHeight();
  // Without valid alpha the image is declared opaque, so painting does not blend it.
  QImage image(width, height, picture.AlphaIsValid() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
  for (int y = 0; y < height; ++y) {
    // Row y starts at y * width * 4 in the packed buffer: at width 100, row 2 starts at byte 800.
    // Widening to size_t first keeps the product from overflowing int.
    std::memcpy(image.scanLine(y), rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
  }
  return image;
}

bool FromQImage(const QImage& image, CxImage& picture) {
  if (image.isNull()) return false;
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  const int width = rgba.width();
  const int height = rgba.height();
  std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    std::memcpy(bytes.data() + static_cast<size_t>(y) * width * 4, rgba.constScanLine(y),
                static_cast<size_t>(width) * 4);
  }
  return picture.FromRgba(width, height, bytes.data(), false);
}

// 0x00FF8000 gives red 0, green 128, blue 255; the top byte is ignored.
QColor ToQColor(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The colour's alpha is dropped, and the top byte stays 0.
uint32_t FromQColor(const QColor& colour) {
  return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
         (static_cast<uint32_t>(colour.blue()) << 16);
}

}  // namespace velmor
