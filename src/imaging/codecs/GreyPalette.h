#pragma once
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// The 256 grey levels, index i being grey i: the palette of every 8-bit grey picture.
inline std::vector<PixelColor> GreyPalette() {
  std::vector<PixelColor> palette(256);
  for (int i = 0; i < 256; ++i) {
    uint8_t level = static_cast<uint8_t>(i);
    palette[i] = PixelColor{level, level, level, 255};
  }
  return palette;
}

}  // namespace velmor
