/*
 * Builds one line of text naming each codec library with its version, mixing run-time calls with
 * numbers fixed at build time.
 */
#include "imaging/CodecVersions.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <lcms2.h>
#include <libheif/heif.h>
#include <libimagequant.h>
#include <openjpeg.h>
#include <png.h>
#include <tiffio.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <zlib.h>

#include <exiv2/version.hpp>

// Two steps are needed: # alone would quote the macro's name, while the outer macro lets the
// argument expand to its value first.
#define VELMOR_TEXT_OF(x) #x
#define VELMOR_TEXT(x) VELMOR_TEXT_OF(x)

namespace velmor {
namespace {

// libwebp's versions are 0xMMmmpp.
std::string WebpVersion(int version) {
  // For example 0x010302 gives 1, 3 and 2, so "1.3.2".
  return std::to_string(version >> 16) + "." + std::to_string((version >> 8) & 0xff) + "." +
         std::to_string(version & 0xff);
}

// Cuts a multi-line text such as libtiff's down to one line. Null gives an empty string, and text
// without a line break comes back whole.
std::string FirstLine(const char* text) {
  const std::string all = text ? text : "";
  return all.substr(0, all.find('\n'));
}

}  // namespace

std::string CodecVersions() {
  // libjpeg-turbo and giflib say their version only at build time.
  return std::string("jpeg-turbo ") + VELMOR_TEXT(LIBJPEG_TURBO_VERSION) + " png " + png_get_libpng_ver(nullptr) +
         " zlib " + zlibVersion() + " tiff " + FirstLine(TIFFGetVersion()) + " gif " + std::to_string(GIFLIB_MAJOR) +
         "." + std::to_string(GIFLIB_MINOR) + "." + std::to_string(GIFLIB_RELEASE) + " imagequant " +
         std::to_string(liq_version()) + " webp " + WebpVersion(WebPGetEncoderVersion()) + "/" +
         WebpVersion(WebPGetDecoderVersion()) + " openjp2 " + opj_version() + " heif " + heif_get_version() + " lcms " +
         std::to_string(cmsGetEncodedCMMversion()) + " exiv2 " + Exiv2::versionString();
}

}  // namespace velmor
