#include "imaging/FormatDispatch.h"

#include "imaging/CxImage.h"
#include "imaging/codecs/BmpCodec.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/TiffCodec.h"

namespace velmor {

bool DecodeFormat(const uint8_t* data, size_t size, int format, CxImage& image) {
  switch (format) {
    case kFormatBmp:
      return DecodeBmp(data, size, image);
    case kFormatGif:
      return DecodeGif(data, size, image);
    case kFormatJpeg:
      return DecodeJpeg(data, size, image);
    case kFormatPng:
      return DecodePng(data, size, image);
    case kFormatTiff:
      return DecodeTiff(data, size, image);
    default:
      return false;
  }
}

bool EncodeFormat(const CxImage& image, int format, int jpegQuality, std::vector<uint8_t>& out) {
  switch (format) {
    case kFormatBmp:
      return EncodeBmp(image, out);
    case kFormatGif:
      return EncodeGif(image, out);
    case kFormatJpeg:
      return EncodeJpeg(image, jpegQuality, out);
    case kFormatPng:
      return EncodePng(image, out);
    case kFormatTiff:
      return EncodeTiff(image, out);
    default:
      return false;
  }
}

}  // namespace velmor
