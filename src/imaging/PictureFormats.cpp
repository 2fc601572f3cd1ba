#include "imaging/PictureFormats.h"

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

namespace {

// Adapts a writer without a quality setting to the table's writer form.
template <bool (*Encode)(const CxImage&, std::vector<uint8_t>&)>
bool WithoutQuality(const CxImage& image, int, std::vector<uint8_t>& out) {
  return Encode(image, out);
}

}  // namespace

const std::vector<PictureFormat>& PictureFormats() {
  static const std::vector<PictureFormat> kFormats = {
      {kFormatBmp, {"bmp"}, DecodeBmp, WithoutQuality<EncodeBmp>, "bmp"},
      {kFormatGif, {"gif"}, DecodeGif, WithoutQuality<EncodeGif>, "gif"},
      {kFormatJpeg, {"jpg", "jpeg"}, DecodeJpeg, EncodeJpeg, "jpg"},
      {kFormatPng, {"png"}, DecodePng, WithoutQuality<EncodePng>, "png"},
      {kFormatIco, {"ico"}, DecodeIco, nullptr, nullptr},
      {kFormatTiff, {"tiff", "tif"}, DecodeTiff, WithoutQuality<EncodeTiff>, "tif"},
      {kFormatTga, {"tga"}, DecodeTga, WithoutQuality<EncodeTga>, "tga"},
      {kFormatPcx, {"pcx"}, DecodePcx, WithoutQuality<EncodePcx>, "pcx"},
      {kFormatWbmp, {"wbmp"}, DecodeWbmp, nullptr, nullptr},
      {kFormatWmf, {"wmf", "emf"}, DecodeWmf, nullptr, nullptr},
      {kFormatJp2, {"jp2", "j2k"}, DecodeJp2, nullptr, nullptr},
      {kFormatJpc, {"jpc", "j2c"}, DecodeJp2, nullptr, nullptr},
      {kFormatPgx, {"pgx"}, DecodePgx, nullptr, nullptr},
      {kFormatPnm, {"pnm", "pgm", "ppm"}, DecodePnm, nullptr, nullptr},
      {kFormatRas, {"ras"}, DecodeRas, nullptr, nullptr},
  };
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
      if (extension == known) return format.code;
    }
  }
  return kFormatUnknown;
}

ImageFormat FormatOfSaveType(const std::string& typeWord) {
  for (const PictureFormat& format : PictureFormats()) {
    if (format.saveType && typeWord == format.saveType) return format.code;
  }
  return kFormatUnknown;
}

}  // namespace velmor
