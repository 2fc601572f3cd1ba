#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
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

namespace velmor::test {

// What a photo says of itself in its EXIF data.
struct PhotoSays {
  std::string caption;    // ImageDescription
  std::string dateTaken;  // DateTimeOriginal, "YYYY:MM:DD HH:MM:SS"
  std::string model;      // Model
};

// Writes a JPEG as WritePicture does, with an EXIF block holding what `says` gives.
inline bool WritePhoto(const std::string& path, int width, int height, const PhotoSays& says) {
  if (!WritePicture(path, width, height)) return false;
  std::string jpeg;
  {
    std::ifstream in(path, std::ios::binary);
    jpeg.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A little-endian TIFF block: IFD0 with the description, the model and the Exif IFD's
  // place; the Exif IFD with the date; then the texts.
  std::string tiff = std::string("II*\0", 4) + std::string("\x08\0\0\0", 4);
  auto u16 = [](std::string& s, uint16_t v) { s += static_cast<char>(v & 0xff), s += static_cast<char>(v >> 8); };
  auto u32 = [&](std::string& s, uint32_t v) { u16(s, v & 0xffff), u16(s, v >> 16); };
  const uint32_t ifd0 = 8, exifIfd = ifd0 + 2 + 3 * 12 + 4, data = exifIfd + 2 + 12 + 4;
  std::string texts;
  auto entry = [&](std::string& s, uint16_t tag, const std::string& text) {
    u16(s, tag), u16(s, 2), u32(s, static_cast<uint32_t>(text.size() + 1));
    const std::string padded = text + std::string(4, '\0');
    if (text.size() + 1 <= 4) {
      s += padded.substr(0, 4);
    } else {
      u32(s, data + static_cast<uint32_t>(texts.size()));
      texts += text + '\0';
    }
  };
  u16(tiff, 3);
  entry(tiff, 0x010E, says.caption);
  entry(tiff, 0x0110, says.model);
  u16(tiff, 0x8769), u16(tiff, 4), u32(tiff, 1), u32(tiff, exifIfd);
  u32(tiff, 0);
  u16(tiff, 1);
  entry(tiff, 0x9003, says.dateTaken);
  u32(tiff, 0);
  tiff += texts;
  const std::string body = std::string("Exif\0\0", 6) + tiff;
  std::string app1 = "\xff\xe1";
  app1 += static_cast<char>((body.size() + 2) >> 8);
  app1 += static_cast<char>((body.size() + 2) & 0xff);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << jpeg.substr(0, 2) << app1 << body << jpeg.substr(2);
  return static_cast<bool>(out);
}

}  // namespace velmor::test
