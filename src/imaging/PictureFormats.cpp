/*
 * Holds the one table of picture formats and answers questions about it. PictureFormats builds the
 * table on its first call from the rows of an include file, and the other functions walk it in row
 * order, so where several rows match, the first one wins. Adding a format is therefore a matter of
 * adding its row, and the order of rows shows in the lists of save words and names.
 */
#include "imaging/PictureFormats.h"

#include <algorithm>

#include "imaging/codecs/BmpCodec.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/HeifCodec.h"
#include "imaging/codecs/IcoCodec.h"
#include "imaging/codecs/Jp2Codec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PcxCodec.h"
#include "imaging/codecs/PgxCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/PnmCodec.h"
#include "imaging/codecs/RasCodec.h"
#include "imaging/codecs/TgaCodec.h"
#include "imaging/codecs/TiffCodec.h"
#include "imaging/codecs/WbmpCodec.h"
#include "imaging/codecs/WebpCodec.h"
#include "imaging/codecs/WmfCodec.h"

namespace velmor {

namespace {

// Adapts a writer without a quality setting to the table's writer form.
template <bool (*Encode)(const CxImage&, std::vector<uint8_t>&)>
bool WithoutQuality(const CxImage& image, int, std::vector<uint8_t>& out) {
  // Encode is a template argument, so each instance is a plain function that a table row can point
  // to.
  return Encode(image, out);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    // Empty parts are dropped, so doubled or trailing separators do no harm: "a  b " gives "a" and
    // "b".
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

const std::vector<PictureFormat>& PictureFormats() {
// These macros exist only while the rows are included and are undefined right after, so that they
// do not leak into other code.
#define VELMOR_QUALITY(lowest, highest, standard) \
  QualityRange { lowest, highest, standard }
#define VELMOR_NO_QUALITY \
  QualityRange {}
#define VELMOR_PICTURE_FORMAT(code, number, name, extensions, mimeTypes, reader, headerCheck, writer, saveType, \
                              quality, profile)                                                                 \
  {code, name, Split(extensions, ' '), Split(mimeTypes, ';'), reader, headerCheck, writer, saveType, quality, profile},
  // Built once, even when several threads call at the same time, and never changed, so pointers to
  // its rows stay valid while the program runs.
  static const std::vector<PictureFormat> kFormats = {
#include "imaging/PictureFormatRows.inc"
  };
#undef VELMOR_PICTURE_FORMAT
#undef VELMOR_NO_QUALITY
#undef VELMOR_QUALITY
  return kFormats;
}

const PictureFormat* FindPictureFormat(int code) {
  for (const PictureFormat& format : PictureFormats()) {
    if (format.code == code) return &format;
  }
  return nullptr;
}

ImageFormat FormatOfExtension(const std::string& extension) {
  for (const PictureFormat& format : PictureFormats()) {
    for (const std::string& known : format.extensions) {
      // An exact comparison: the caller must pass the extension spelled as in the table, upper and
      // lower case included.
      if (extension == known) return format.code;
    }
  }
  return kFormatUnknown;
}

ImageFormat FormatOfSaveType(const std::string& typeWord) {
  for (const PictureFormat& format : PictureFormats()) {
    // The null check comes first because a std::string must not be compared with a null pointer.
    if (format.saveType && typeWord == format.saveType) return format.code;
  }
  return kFormatUnknown;
}

QualityRange QualityOfSaveType(const std::string& typeWord) {
  // Goes from word to code to row, so a word that is not in the table ends in a default
  // QualityRange.
  const PictureFormat* format = FindPictureFormat(FormatOfSaveType(typeWord));
  return format ? format->quality : QualityRange{};
}

std::vector<std::string> SaveTypeWords() {
  std::vector<std::string> words;
  for (const PictureFormat& format : PictureFormats()) {
    if (format.saveType) words.push_back(format.saveType);
  }
  return words;
}

std::string ReadableFormatNames() {
  std::vector<std::string> names;
  for (const PictureFormat& format : PictureFormats()) {
    // Rows may share a name, which is then listed once, at its first place.
    if (format.reader && std::find(names.begin(), names.end(), format.name) == names.end()) {
      names.push_back(format.name);
    }
  }
  std::string sentence;
  for (size_t i = 0; i < names.size(); ++i) {
    // Only the last name is joined by "and": three names give "A, B and C", two give "A and B",
    // and a single one stands alone.
    if (i > 0) sentence += i + 1 == names.size() ? " and " : ", ";
    sentence += names[i];
  }
  return sentence;
}

}  // namespace velmor
