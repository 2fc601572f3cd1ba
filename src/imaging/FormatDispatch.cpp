#include "imaging/FormatDispatch.h"

#include "imaging/PictureFormats.h"

namespace velmor {

bool DecodeFormat(const uint8_t* data, size_t size, int format, CxImage& image) {
  const PictureFormat* known = FindPictureFormat(format);
  return known && known->reader(data, size, image);
}

bool EncodeFormat(const CxImage& image, int format, int jpegQuality, std::vector<uint8_t>& out) {
  const PictureFormat* known = FindPictureFormat(format);
  return known && known->writer && known->writer(image, jpegQuality, out);
}

}  // namespace velmor
