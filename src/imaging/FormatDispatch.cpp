#include "imaging/FormatDispatch.h"

#include "imaging/CxImage.h"
#include "imaging/codecs/BmpCodec.h"
#include "imaging/codecs/GifCodec.h"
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
#include "imaging/codecs/WmfCodec.h"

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
    case kFormatIco:
      return DecodeIco(data, size, image);
    case kFormatTga:
      return DecodeTga(data, size, image);
    case kFormatPcx:
      return DecodePcx(data, size, image);
    case kFormatWbmp:
      return DecodeWbmp(data, size, image);
    case kFormatWmf:
      return DecodeWmf(data, size, image);
    case kFormatJp2:
    case kFormatJpc:
      return DecodeJp2(data, size, image);
    case kFormatPgx:
      return DecodePgx(data, size, image);
    case kFormatPnm:
      return DecodePnm(data, size, image);
    case kFormatRas:
      return DecodeRas(data, size, image);
    default:
      return false;
  }
}

bool DecodeFormatFor(const uint8_t* data, size_t size, int format, const TargetSize& target, CxImage& image,
                     PictureSize& full) {
  int denominator = 1;
  if (target && format == kFormatJpeg && ReadJpegSize(data, size, full)) denominator = JpegScaleFor(full, target(full));
  const bool decoded =
      denominator > 1 ? DecodeJpeg(data, size, image, denominator) : DecodeFormat(data, size, format, image);
  if (decoded && denominator == 1) full = {image.GetWidth(), image.GetHeight()};
  return decoded;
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
    case kFormatTga:
      return EncodeTga(image, out);
    case kFormatPcx:
      return EncodePcx(image, out);
    default:
      return false;
  }
}

}  // namespace velmor
