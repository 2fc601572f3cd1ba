/*
 * Converts colours between RGB and hue, saturation and lightness, each on a scale of 0 to 255.
 * RgbToHsl works in integers and HslToRgb in floats, so a round trip need not give back the exact
 * colour.
 */
#include "imaging/HslColor.h"

#include <algorithm>

namespace velmor {

HslColor RgbToHsl(uint8_t red, uint8_t green, uint8_t blue) {
  const int r = red, g = green, b = blue;
  const int most = std::max({r, g, b});
  const int least = std::min({r, g, b});
  HslColor hsl;
  // Adding half the divisor before dividing rounds to the nearest value.
  hsl.lightness = ((most + least) * 255 + 255) / 510;
  if (most == least) {
    hsl.saturation = 0;
    hsl.hue = 170;
    return hsl;
  }
  // Above 0 from here on, so no division below is by zero.
  const int delta = most - least;
  const int sum = most + least;
  hsl.saturation = hsl.lightness <= 127 ? (delta * 255 + sum / 2) / sum : (delta * 255 + (510 - sum) / 2) / (510 - sum);
  const int redDelta = ((most - r) * 42 + delta / 2) / delta;
  const int greenDelta = ((most - g) * 42 + delta / 2) / delta;
  const int blueDelta = ((most - b) * 42 + delta / 2) / delta;
  int hue;
  if (r == most) {
    hue = blueDelta - greenDelta;
  } else if (g == most) {
    hue = 85 + redDelta - blueDelta;
  } else {
    hue = 170 + greenDelta - redDelta;
  }
  // Reds leaning to blue come out negative: (255, 0, 128) gives 21 - 42 = -21, which wraps to 235.
  hsl.hue = ((hue % 256) + 256) % 256;
  return hsl;
}

namespace {

float HueToValue(float m1, float m2, float x) {
  // One wrap is enough, as a hue of 0 to 360 degrees is shifted by 120 at most.
  if (x > 360.0f) {
    x -= 360.0f;
  } else if (x < 0.0f) {
    x += 360.0f;
  }
  if (x < 60.0f) return m1 + (m2 - m1) * x / 60.0f;
  if (x < 180.0f) return m2;
  if (x < 240.0f) return m1 + (m2 - m1) * (240.0f - x) / 60.0f;
  return m1;
}

uint8_t ToChannel(float value) { return static_cast<uint8_t>(static_cast<int>(value * 255.0f)); }

}  // namespace

PixelColor HslToRgb(HslColor hsl) {
  const float l = static_cast<float>(hsl.lightness) / 255.0f;
  const float s = static_cast<float>(hsl.saturation) / 255.0f;
  const float h = static_cast<float>(hsl.hue * 360) / 255.0f;
  if (s == 0.0f) {
    uint8_t grey = ToChannel(l);
    return PixelColor{grey, grey, grey, 255};
  }
  // m2 is the strongest channel's value and m1 the weakest's; red and blue read the same curve as
  // green, 120 degrees to either side. Hue 85 is 120 degrees, so green gets m2 and the others m1.
  const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float m1 = 2.0f * l - m2;
  return PixelColor{ToChannel(HueToValue(m1, m2, h + 120.0f)), ToChannel(HueToValue(m1, m2, h)),
                    ToChannel(HueToValue(m1, m2, h - 120.0f)), 255};
}

}  // namespace velmor
