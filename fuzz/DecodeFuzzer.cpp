// libFuzzer entry point for one picture format; the build names the format by one of its
// extensions (VELMOR_FUZZ_EXTENSION), looked up in the picture format table, so each format
// gets its own target and its own corpus.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/CxImage.h"
#include "imaging/EmbeddedThumbnail.h"
#include "imaging/PictureFormats.h"

namespace {

// Every byte of a decoded picture is read, so that a picture whose size and storage disagree
// shows up under the address sanitizer.
unsigned TouchPixels(const velmor::CxImage& image) {
  const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
  const size_t bytes = pixels * (image.IsPalette() ? 1 : 3);
  unsigned sum = 0;
  for (size_t i = 0; i < bytes; ++i) sum += image.Bits()[i];
  if (image.AlphaIsValid()) {
    for (size_t i = 0; i < pixels; ++i) sum += image.AlphaBits()[i];
  }
  std::vector<uint8_t> rgba = image.ToRgba();
  if (rgba.size() != pixels * 4) std::abort();
  for (uint8_t value : rgba) sum += value;
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const velmor::ImageFormat format = velmor::FormatOfExtension(VELMOR_FUZZ_EXTENSION);
  if (format == velmor::kFormatUnknown) std::abort();
  // A file list judges files by the header check: it must read any input safely and take
  // every file the reader takes.
  const velmor::PictureHeaderCheck headerAccepted = velmor::FindPictureFormat(format)->headerCheck;
  const bool headerTaken = headerAccepted && headerAccepted(data, size);
  // The stored thumbnail of a JPEG, HEIC or AVIF is read for the list's quick icons, from the
  // same untrusted bytes.
  velmor::CxImage thumbnail;
  velmor::PictureSize full;
  if (velmor::ReadStoredThumbnail(data, size, format, thumbnail, full)) {
    if (!thumbnail.IsValid() || full.width <= 0 || full.height <= 0) std::abort();
    volatile unsigned thumbnailSink = TouchPixels(thumbnail);
    (void)thumbnailSink;
  }
  velmor::CxImage image;
  if (!image.Decode(data, size, format)) return 0;
  if (headerAccepted && !headerTaken) std::abort();
  if (!image.IsValid() || !velmor::CxImage::SizeAllowed(image.GetWidth(), image.GetHeight())) std::abort();
  volatile unsigned sink = TouchPixels(image);
  (void)sink;
  // Formats with a writer must read back what they wrote, at the same size.
  if (format == velmor::kFormatTga || format == velmor::kFormatPcx) {
    std::vector<uint8_t> encoded;
    velmor::CxImage again;
    if (!image.Encode(encoded, format) || !again.Decode(encoded.data(), encoded.size(), format) ||
        again.GetWidth() != image.GetWidth() || again.GetHeight() != image.GetHeight()) {
      std::abort();
    }
  }
  return 0;
}
