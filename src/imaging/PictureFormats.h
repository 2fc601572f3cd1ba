#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

using PictureReader = bool (*)(const uint8_t* data, size_t size, CxImage& image);
using PictureWriter = bool (*)(const CxImage& image, int jpegQuality, std::vector<uint8_t>& out);

// One picture format the program knows: the lower-case extensions that name it, its reader,
// its writer (null when it is only read), and the type word that makes SaveAs write it
// (null when it is not a save type). Adding a format means adding a row to this table.
struct PictureFormat {
  ImageFormat code;
  std::vector<std::string> extensions;
  PictureReader reader;
  PictureWriter writer;
  const char* saveType;
};

// Every format, in the order of their codes.
const std::vector<PictureFormat>& PictureFormats();
// The row of `code`; null for kFormatUnknown or a code outside the table.
const PictureFormat* FindPictureFormat(int code);

// The format a lower-case extension names ("jpg" gives kFormatJpeg); kFormatUnknown when it
// names none. The comparison is exact: callers lower-case first.
ImageFormat FormatOfExtension(const std::string& extension);
// The format a save type word writes ("tif" gives kFormatTiff); kFormatUnknown for any other.
ImageFormat FormatOfSaveType(const std::string& typeWord);

}  // namespace velmor
