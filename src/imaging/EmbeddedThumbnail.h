#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// The small picture a camera stores in a JPEG photo's EXIF block, turned upright as the photo
// is (while turning is on), with the photo's own size upright in `full`. Only a thumbnail of
// the photo's shape counts: one with bars added to fit another shape is not taken. `head` is
// the start of the file, which must hold the EXIF block and the frame header. False when
// there is no such thumbnail.
bool ReadEmbeddedThumbnail(const uint8_t* head, size_t size, CxImage& thumbnail, PictureSize& full);

// The thumbnail a camera or phone stored in a photo of `format`: a JPEG's EXIF thumbnail
// (ReadEmbeddedThumbnail, from the file's start) or a HEIC's or AVIF's own (DecodeHeifThumbnail,
// from the whole file). False for other formats and photos without one.
bool ReadStoredThumbnail(const uint8_t* data, size_t size, int format, CxImage& thumbnail, PictureSize& full);

// Whether a thumbnail of `width` x `height` shows the whole photo of `full` without bars: its
// sides in the photo's proportion, to the pixel.
bool HasShapeOf(int width, int height, PictureSize full);

}  // namespace velmor
