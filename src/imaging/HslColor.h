#pragma once
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// Hue, saturation and lightness, each 0 to 255, as Colorize uses them.
struct HslColor {
  int hue = 0;
  int saturation = 0;
  int lightness = 0;
  bool operator==(const HslColor&) const = default;
};

// Integer conversion: all divisions are integer divisions. A grey colour has saturation 0
// and hue 170.
HslColor RgbToHsl(uint8_t red, uint8_t green, uint8_t blue);
// Single precision conversion back; alpha of the result is 255.
PixelColor HslToRgb(HslColor hsl);

}  // namespace velmor
