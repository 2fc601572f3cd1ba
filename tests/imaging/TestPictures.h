#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "imaging/CxImage.h"

// Small pictures made by the tests themselves.
namespace velmor::test {

// Every pixel a different mix of red, green and blue; alpha varies too when asked.
inline CxImage MakeColorPattern(int width, int height, bool withAlpha = false) {
  CxImage image;
  image.Create(width, height, withAlpha);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      PixelColor color{static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 53),
                       static_cast<uint8_t>(x * y * 7), static_cast<uint8_t>((x + y) * 9)};
      image.SetPixelColor(x, y, color, true);
    }
  }
  return image;
}

// A palette picture of `colors` distinct palette colours, indexes in a diagonal pattern.
inline CxImage MakePalettePattern(int width, int height, int colors) {
  std::vector<PixelColor> palette;
  for (int i = 0; i < colors; ++i) {
    palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 255});
  }
  CxImage image;
  image.CreatePalette(width, height, palette);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Bits()[y * width + x] = static_cast<uint8_t>((x + 3 * y) % colors);
  }
  return image;
}

// Smooth gradients with a little noise, as a photo has.
inline CxImage MakePhotoLike(int width, int height, unsigned seed = 7) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> noise(-6, 6);
  CxImage image;
  image.Create(width, height);
  uint8_t* bits = image.Bits();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int dx = x - width / 3, dy = y - height / 2;
      int glow = 255 - std::min(255, (dx * dx + dy * dy) * 255 / (width * width / 4 + 1));
      int values[3] = {x * 255 / width, y * 200 / height + 30, (glow + (x + y) * 64 / (width + height)) / 2 + 40};
      for (int c = 0; c < 3; ++c)
        bits[(y * width + x) * 3 + c] = static_cast<uint8_t>(std::clamp(values[c] + noise(random), 0, 255));
    }
  }
  return image;
}

// Same size and, pixel by pixel, the same colour and alpha.
inline ::testing::AssertionResult SamePixels(const CxImage& expected, const CxImage& actual) {
  if (expected.GetWidth() != actual.GetWidth() || expected.GetHeight() != actual.GetHeight()) {
    return ::testing::AssertionFailure() << "size " << actual.GetWidth() << "x" << actual.GetHeight() << ", expected "
                                         << expected.GetWidth() << "x" << expected.GetHeight();
  }
  for (int y = 0; y < expected.GetHeight(); ++y) {
    for (int x = 0; x < expected.GetWidth(); ++x) {
      PixelColor a = expected.GetPixelColor(x, y), b = actual.GetPixelColor(x, y);
      if (!(a == b)) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << int(b.red) << "," << int(b.green) << "," << int(b.blue)
               << "," << int(b.alpha) << ", expected " << int(a.red) << "," << int(a.green) << "," << int(a.blue) << ","
               << int(a.alpha);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The largest difference of any colour channel between two pictures of the same size.
inline int LargestDifference(const CxImage& a, const CxImage& b) {
  int largest = 0;
  for (int y = 0; y < a.GetHeight(); ++y) {
    for (int x = 0; x < a.GetWidth(); ++x) {
      PixelColor p = a.GetPixelColor(x, y), q = b.GetPixelColor(x, y);
      largest = std::max({largest, std::abs(p.red - q.red), std::abs(p.green - q.green), std::abs(p.blue - q.blue)});
    }
  }
  return largest;
}

inline PixelColor Rgb(int red, int green, int blue) {
  return PixelColor{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 255};
}

}  // namespace velmor::test
