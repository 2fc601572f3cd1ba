/*
 * Looks up a format code in the table of picture formats and calls the reader or writer found
 * there, with a shortcut for JPEGs wanted at a smaller size.
 */
#include "imaging/FormatDispatch.h"

#include "imaging/PictureFormats.h"
#include "imaging/codecs/JpegCodec.h"

namespace velmor {

bool DecodeFormat(const uint8_t* data, size_t size, int format, CxImage& image) {
  const PictureFormat* known = FindPictureFormat(format);
  return known && known->reader(data, size, image);
}

bool DecodeFormatFor(const uint8_t* data, size_t size, int format, const TargetSize& target, CxImage& image,
                     PictureSize& full) {
  int denominator = 1;
  if (target && format == kFormatJpeg && ReadJpegSize(data, size, full)) denominator = JpegScaleFor(full, target(full));
  const bool decoded =
      denominator > 1 ? DecodeJpegScaled(data, size, image, denominator) : DecodeFormat(data, size, format, image);
  // After a reduced decode the image is smaller than the file's picture, so `full` then keeps the
  // size from the JPEG header.
  if (decoded && denominator == 1) full = {image.GetWidth(), image.GetHeight()};
  return decoded;
}

bool EncodeFormat(const CxImage& image, int format, int quality, std::vector<uint8_t>& out) {
  const PictureFormat* known = FindPictureFormat(format);
  // A format without a writer can be read but not saved.
  return known && known->writer && known->writer(image, quality, out);
}

}  // namespace velmor
