/*
 * Finds the small picture stored inside a photo, so that the photo itself need not be decoded.
 * ReadStoredThumbnail picks the way by format; for a JPEG, the frame header gives the full size,
 * libexif the thumbnail's bytes, and HasShapeOf decides whether it is kept.
 */
#include "imaging/EmbeddedThumbnail.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "imaging/ImageOrientation.h"
#include "imaging/codecs/HeifCodec.h"
#include "imaging/codecs/JpegCodec.h"

namespace velmor {

namespace {

struct ExifDeleter {
  void operator()(ExifData* exif) const { exif_data_unref(exif); }
};

}  // namespace

bool HasShapeOf(int width, int height, PictureSize full) {
  const int64_t across = int64_t{width} * full.height;
  const int64_t down = int64_t{height} * full.width;
  // Allows for sides rounded to whole pixels: 160 x 107 for 6000 x 4000 differs by 2000, within
  // 4000, while 160 x 120 differs by 80000 and fails.
  return std::llabs(across - down) <= std::min(full.width, full.height);
}

bool ReadEmbeddedThumbnail(const uint8_t* head, size_t size, CxImage& thumbnail, PictureSize& full) {
  if (!ReadJpegSize(head, size, full) || full.width <= 0 || full.height <= 0) return false;
  const std::unique_ptr<ExifData, ExifDeleter> exif(
      exif_data_new_from_data(head, static_cast<unsigned int>(std::min<size_t>(size, UINT_MAX))));
  if (!exif || exif->data == nullptr || exif->size == 0) return false;
  if (!DecodeJpeg(exif->data, exif->size, thumbnail)) return false;
  // Compared before turning, while both sizes are still as stored.
  if (!HasShapeOf(thumbnail.GetWidth(), thumbnail.GetHeight(), full)) {
    thumbnail.Destroy();
    return false;
  }
  const int orientation = AutoOrient() ? ReadOrientation(head, size, kFormatJpeg) : 1;
  TurnUpright(thumbnail, orientation);
  // Orientations 5 to 8 include a quarter turn, which swaps the photo's sides too.
  if (orientation >= 5 && orientation <= 8) std::swap(full.width, full.height);
  return true;
}

bool ReadStoredThumbnail(const uint8_t* data, size_t size, int format, CxImage& thumbnail, PictureSize& full) {
  if (format == kFormatJpeg) return ReadEmbeddedThumbnail(data, size, thumbnail, full);
  if (format == kFormatHeif || format == kFormatAvif) return DecodeHeifThumbnail(data, size, thumbnail, full);
  return false;
}

}  // namespace velmor
