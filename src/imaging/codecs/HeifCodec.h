#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// HEIC/HEIF and AVIF through libheif, which tells the two apart by their brands: the primary
// picture, 8 bits per channel (deeper pictures are reduced), alpha kept. The file's own turn,
// mirror and crop are applied by libheif; an EXIF orientation inside it is not applied again.
bool DecodeHeif(const uint8_t* data, size_t size, CxImage& image);
// Whether the file's boxes read and its primary picture has an allowed size, without decoding
// it: the cheap check of a file list (a picture that breaks off further on fails only to decode).
bool HeifHeaderAccepted(const uint8_t* data, size_t size);
// The thumbnail a phone stores beside the primary picture, as libheif turns it, with the
// primary picture's size in `full`; false when the file has none or it is not of the
// picture's shape (HasShapeOf).
bool DecodeHeifThumbnail(const uint8_t* data, size_t size, CxImage& thumbnail, PictureSize& full);

}  // namespace velmor
