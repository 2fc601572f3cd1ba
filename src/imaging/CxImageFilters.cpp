#include <algorithm>
#include <array>
#include <unordered_map>

#include "imaging/CxImage.h"
#include "imaging/HslColor.h"

// The four picture filters. Their arithmetic is fixed (single precision where noted, integer
// divisions truncating towards zero) so that every build gives the same pictures.

namespace velmor {

namespace {

uint8_t Clamp(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Applies a per-channel table to every colour: to the palette of a palette picture, to the
// pixels of a colour picture.
void ApplyTable(const std::array<uint8_t, 256>& table, std::vector<uint8_t>& pixels, std::vector<PixelColor>& palette) {
  if (!palette.empty()) {
    for (PixelColor& color : palette) {
      color.red = table[color.red];
      color.green = table[color.green];
      color.blue = table[color.blue];
    }
    return;
  }
  for (uint8_t& value : pixels) value = table[value];
}

}  // namespace

bool CxImage::Light(int brightness, int contrast) {
  if (!IsValid()) return false;
  // The sum is formed in 64 bits: a contrast read from a file may lie near the int limits.
  const float k = static_cast<float>(int64_t{contrast} + 100) / 100.0f;
  std::array<uint8_t, 256> table;
  for (int v = 0; v < 256; ++v) {
    float value = static_cast<float>(v - 128) * k + 128.0f + static_cast<float>(brightness);
    // Held inside (-1, 256) first, which truncates to the same values, so that no argument can
    // make the conversion to int overflow.
    table[v] = Clamp(static_cast<int>(std::clamp(value, -0.5f, 255.5f)));
  }
  ApplyTable(table, pixels_, palette_);
  return true;
}

bool CxImage::Colorize(uint8_t hue, uint8_t saturation) {
  if (!IsValid()) return false;
  // With hue and saturation fixed, the new colour depends on the lightness alone.
  std::array<PixelColor, 256> byLightness;
  for (int lightness = 0; lightness < 256; ++lightness) {
    byLightness[lightness] = HslToRgb(HslColor{hue, saturation, lightness});
  }
  auto recolor = [&](uint8_t& red, uint8_t& green, uint8_t& blue) {
    const PixelColor& color = byLightness[RgbToHsl(red, green, blue).lightness];
    red = color.red;
    green = color.green;
    blue = color.blue;
  };
  if (IsPalette()) {
    for (PixelColor& color : palette_) recolor(color.red, color.green, color.blue);
  } else {
    for (size_t i = 0; i < pixels_.size(); i += 3) recolor(pixels_[i], pixels_[i + 1], pixels_[i + 2]);
  }
  return true;
}

// Smooths each of red, green and blue along the edges rather than across them (curvature
// flow), in double precision. Border pixels are copied.
bool CxImage::Repair(float radius, int iterations, int colorSpace) {
  if (!IsValid() || colorSpace != 0) return false;
  ConvertToColor();
  const size_t width = width_;
  for (int pass = 0; pass < iterations; ++pass) {
    const std::vector<uint8_t> before = pixels_;
    auto at = [&](size_t x, size_t y, int channel) -> double { return before[(y * width + x) * 3 + channel]; };
    for (size_t y = 1; y + 1 < static_cast<size_t>(height_); ++y) {
      for (size_t x = 1; x + 1 < width; ++x) {
        for (int channel = 0; channel < 3; ++channel) {
          const double c = at(x, y, channel);
          const double left = at(x - 1, y, channel), right = at(x + 1, y, channel);
          const double up = at(x, y - 1, channel), down = at(x, y + 1, channel);
          const double ix = (right - left) / 2;
          const double iy = (down - up) / 2;
          const double ixx = right - 2 * c + left;
          const double iyy = down - 2 * c + up;
          const double ixy = (at(x + 1, y + 1, channel) + at(x - 1, y - 1, channel) - at(x - 1, y + 1, channel) -
                              at(x + 1, y - 1, channel)) /
                             4;
          const double q = ((iy * iy + 1) * ixx - iy * ix * ixy + (ix * ix + 1) * iyy) / (ix * ix + 1 + iy * iy);
          const double value = std::clamp(c + static_cast<double>(radius) * q, 0.0, 255.0);
          pixels_[(y * width + x) * 3 + channel] = static_cast<uint8_t>(value);
        }
      }
    }
  }
  return true;
}

// Convolution with a square kernel. Neighbours outside the picture take the colour of the top
// left pixel; a palette picture gets the nearest palette colour of each result.
bool CxImage::Filter(const int32_t* kernel, int size, int divisor, int offset) {
  if (!IsValid() || kernel == nullptr || size < 1 || size % 2 == 0) return false;
  if (divisor == 0) divisor = 1;
  const int half = size / 2;
  const size_t width = width_;
  const size_t paddedWidth = width + 2 * half;
  const size_t paddedHeight = static_cast<size_t>(height_) + 2 * half;

  // The picture's colours inside a frame of `half` pixels of the outside colour.
  const std::array<PixelColor, 256> table = PaletteTable();
  auto colorAt = [&](size_t i) -> std::array<uint8_t, 3> {
    if (IsPalette()) return {table[pixels_[i]].red, table[pixels_[i]].green, table[pixels_[i]].blue};
    return {pixels_[i * 3], pixels_[i * 3 + 1], pixels_[i * 3 + 2]};
  };
  const std::array<uint8_t, 3> outside = colorAt(0);
  std::vector<uint8_t> padded(paddedWidth * paddedHeight * 3);
  for (size_t i = 0; i < paddedWidth * paddedHeight; ++i) std::copy_n(outside.begin(), 3, &padded[i * 3]);
  for (size_t y = 0; y < static_cast<size_t>(height_); ++y) {
    for (size_t x = 0; x < width; ++x) {
      std::array<uint8_t, 3> color = colorAt(y * width + x);
      std::copy_n(color.begin(), 3, &padded[((y + half) * paddedWidth + x + half) * 3]);
    }
  }

  std::unordered_map<uint32_t, uint8_t> nearest;
  for (size_t y = 0; y < static_cast<size_t>(height_); ++y) {
    for (size_t x = 0; x < width; ++x) {
      int sums[3] = {0, 0, 0};
      for (int ky = 0; ky < size; ++ky) {
        const uint8_t* row = &padded[((y + ky) * paddedWidth + x) * 3];
        for (int kx = 0; kx < size; ++kx) {
          const int weight = kernel[ky * size + kx];
          sums[0] += weight * row[kx * 3];
          sums[1] += weight * row[kx * 3 + 1];
          sums[2] += weight * row[kx * 3 + 2];
        }
      }
      const PixelColor color{Clamp(sums[0] / divisor + offset), Clamp(sums[1] / divisor + offset),
                             Clamp(sums[2] / divisor + offset), 255};
      const size_t i = y * width + x;
      if (IsPalette()) {
        const uint32_t key = color.red | color.green << 8 | color.blue << 16;
        auto found = nearest.find(key);
        if (found == nearest.end()) found = nearest.emplace(key, NearestIndex(color)).first;
        pixels_[i] = found->second;
      } else {
        pixels_[i * 3] = color.red;
        pixels_[i * 3 + 1] = color.green;
        pixels_[i * 3 + 2] = color.blue;
      }
    }
  }
  return true;
}

}  // namespace velmor
