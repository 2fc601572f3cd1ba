#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

using PictureReader = bool (*)(const uint8_t* data, size_t size, CxImage& image);
using PictureHeaderCheck = bool (*)(const uint8_t* data, size_t size);
using PictureWriter = bool (*)(const CxImage& image, int quality, std::vector<uint8_t>& out);

// The quality setting a writer takes: `lowest` to `highest`, `standard` when none is given.
// A writer without one has all three 0.
struct QualityRange {
  int lowest = 0;
  int highest = 0;
  int standard = 0;
  bool Exists() const { return highest > lowest; }
};

// One picture format the program knows, as its row in PictureFormatRows.inc declares it: the
// name people know it by, the lower-case extensions that name it, its MIME types, its reader,
// the check of its header that tells without decoding whether the reader takes a file (null
// when only decoding tells), its writer (null when it is only read), the type word that makes SaveAs write it (null
// when it is not a save type), its quality setting and whether its files can hold a colour profile.
struct PictureFormat {
  ImageFormat code;
  std::string name;
  std::vector<std::string> extensions;
  std::vector<std::string> mimeTypes;
  PictureReader reader;
  PictureHeaderCheck headerCheck;
  PictureWriter writer;
  const char* saveType;
  QualityRange quality;
  bool holdsProfile;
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
// The quality setting of the format a save type word writes; none (all 0) for other words.
QualityRange QualityOfSaveType(const std::string& typeWord);
// The save type words, in the order of the table ("bmp", "gif", "jpg", ...).
std::vector<std::string> SaveTypeWords();
// The names of the formats that are read, each once, in the order of the table, joined as a
// sentence: "BMP, GIF, ... and RAS".
std::string ReadableFormatNames();

}  // namespace velmor
