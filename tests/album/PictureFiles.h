#pragma once
#include <filesystem>
#include <string>

#include "imaging/CxImage.h"

namespace velmor::test {

// Writes a small picture with a diagonal gradient, so that resampling has something to do.
inline bool WritePicture(const std::string& path, int width, int height, int format = kFormatJpeg) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  CxImage picture;
  if (!picture.Create(width, height)) return false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetPixelColor(x, y, {static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height), 90});
    }
  }
  return picture.Save(path, format);
}

// The size of a picture file, or 0 x 0 when it does not load.
struct FileSize {
  int width = 0;
  int height = 0;
  bool operator==(const FileSize&) const = default;
};
inline FileSize SizeOfPicture(const std::string& path, int format = kFormatJpeg) {
  CxImage picture;
  if (!picture.Load(path, format)) return {};
  return {picture.GetWidth(), picture.GetHeight()};
}

}  // namespace velmor::test
