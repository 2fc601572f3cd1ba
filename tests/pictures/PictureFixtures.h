#pragma once
#include <string>

#include "TempDir.h"
#include "imaging/CxImage.h"
#include "pictures/PictureList.h"

namespace velmor::test {

inline constexpr PixelColor kRed{200, 30, 30};

// A colour picture of one colour.
inline CxImage SolidPicture(int width, int height, PixelColor color = kRed) {
  CxImage picture;
  picture.Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixelColor(x, y, color);
  }
  return picture;
}

// Writes a one-colour picture file below `dir` in the format its name says; returns its path.
inline std::string WritePicture(const TempDir& dir, const std::string& name, int width, int height,
                                PixelColor color = kRed) {
  const std::string path = dir.file(name);
  SolidPicture(width, height, color).Save(path, FormatOfFileName(name));
  return path;
}

// An entry as a project would hold it, without pictures.
inline PictureEntry NamedEntry(const std::string& name, int32_t id) {
  PictureEntry entry;
  entry.pictureFolder = "/u/pics/";
  entry.pictureName = name;
  entry.picturePath = entry.pictureFolder + name;
  entry.sizeText = "640x480";
  entry.pictureId = id;
  return entry;
}

}  // namespace velmor::test
