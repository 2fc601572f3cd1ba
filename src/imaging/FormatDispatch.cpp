#include "imaging/FormatDispatch.h"

#include "imaging/CxImage.h"
#include "imaging/codecs/BmpCodec.h"

namespace velmor {

bool DecodeFormat(const uint8_t* data, size_t size, int format, CxImage& image) {
  switch (format) {
    case kFormatBmp:
      return DecodeBmp(data, size, image);
    default:
      return false;
  }
}

bool EncodeFormat(const CxImage& image, int format, int jpegQuality, std::vector<uint8_t>& out) {
  (void)jpegQuality;
  switch (format) {
    case kFormatBmp:
      return EncodeBmp(image, out);
    default:
      return false;
  }
}

}  // namespace velmor
