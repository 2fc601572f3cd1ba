#include "imaging/ImageOrientation.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <atomic>
#include <climits>

#include "imaging/CxImage.h"
#include "imaging/codecs/TiffCodec.h"

namespace velmor {

namespace {

std::atomic<bool> autoOrient{true};

int JpegOrientation(const uint8_t* data, size_t size) {
  ExifData* exif = exif_data_new_from_data(data, static_cast<unsigned int>(std::min<size_t>(size, UINT_MAX)));
  if (exif == nullptr) return 1;
  int orientation = 1;
  // The first directory describes the photo; a second one would describe its thumbnail.
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (entry != nullptr && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2) {
    orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif));
  }
  exif_data_unref(exif);
  return orientation;
}

void MirrorLeftToRight(CxImage& image) {
  const size_t width = image.GetWidth();
  const size_t channels = image.IsPalette() ? 1 : 3;
  for (size_t y = 0; y < static_cast<size_t>(image.GetHeight()); ++y) {
    uint8_t* row = image.Bits() + y * width * channels;
    for (size_t left = 0, right = width - 1; left < right; ++left, --right) {
      std::swap_ranges(row + left * channels, row + (left + 1) * channels, row + right * channels);
    }
    if (uint8_t* alpha = image.AlphaBits()) std::reverse(alpha + y * width, alpha + (y + 1) * width);
  }
}

// What each orientation needs, in this order: a mirror left to right, then a turn
// (CxImage::Rotate: degrees, counter-clockwise).
struct Turn {
  bool mirror;
  float degrees;
};
constexpr Turn kTurns[] = {
    {false, 0},    // 1: upright
    {true, 0},     // 2: mirrored left to right
    {false, 180},  // 3: upside down
    {true, 180},   // 4: mirrored top to bottom
    {true, 90},    // 5: mirrored along the top-left to bottom-right diagonal
    {false, -90},  // 6: needs a quarter turn clockwise
    {true, -90},   // 7: mirrored along the other diagonal
    {false, 90},   // 8: needs a quarter turn counter-clockwise
};

}  // namespace

void SetAutoOrient(bool on) { autoOrient = on; }
bool AutoOrient() { return autoOrient; }

int ReadOrientation(const uint8_t* data, size_t size, int format) {
  int orientation = 1;
  if (format == kFormatJpeg) orientation = JpegOrientation(data, size);
  if (format == kFormatTiff) orientation = TiffOrientation(data, size);
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

void TurnUpright(CxImage& image, int orientation) {
  if (orientation < 2 || orientation > 8 || !image.IsValid()) return;
  const Turn& turn = kTurns[orientation - 1];
  if (turn.mirror) MirrorLeftToRight(image);
  image.Rotate(turn.degrees);
}

}  // namespace velmor
