/*
 * Decodes and encodes WebP pictures in memory through libwebp. Decoding demuxes the file for its
 * canvas size and feature flags, refuses sizes that CxImage does not allow, then sends animations
 * through the animation decoder and stills through the plain one. The header check ends after the
 * same demux and size test. Library handles sit in unique_ptr, so the early returns free them too.
 */
#include "imaging/codecs/WebpCodec.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace velmor {

namespace {

struct WebpDeleter {
  void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
  void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// The first frame of an animation, composed on the canvas as a viewer shows it.
bool DecodeFirstFrame(const WebPData& file, std::vector<uint8_t>& rgba) {
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return false;
  options.color_mode = MODE_RGBA;
  options.use_threads = 0;
  // The decoder reads from the file's bytes without copying them, so they must stay unchanged
  // while it lives.
  std::unique_ptr<WebPAnimDecoder, WebpDeleter> decoder(WebPAnimDecoderNew(&file, &options));
  WebPAnimInfo info;
  if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return false;
  uint8_t* canvas = nullptr;
  int timestamp = 0;
  if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp)) return false;
  // The canvas belongs to the decoder and goes away with it, so the pixels are copied out.
  // Starting the product with size_t keeps it out of 32-bit arithmetic; a 100 by 50 canvas gives
  // 20000 bytes.
  rgba.assign(canvas, canvas + size_t{info.canvas_width} * info.canvas_height * 4);
  return true;
}

bool DecodeStill(const uint8_t* data, size_t size, CxImage& image) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) return false;
  const size_t width = features.width;
  if (features.has_alpha) {
    std::vector<uint8_t> rgba(width * features.height * 4);
    return WebPDecodeRGBAInto(data, size, rgba.data(), rgba.size(), static_cast<int>(width * 4)) != nullptr &&
           image.FromRgba(features.width, features.height, rgba.data(), true);
  }
  // Without alpha the pixels are decoded straight into the picture's own buffer, as rows of width
  // * 3 bytes with no padding.
  return image.Create(features.width, features.height) &&
         WebPDecodeRGBInto(data, size, image.Bits(), width * features.height * 3, static_cast<int>(width * 3)) !=
             nullptr;
}

}  // namespace

bool DecodeWebp(const uint8_t* data, size_t size, CxImage& image) {
  image.Destroy();
  const WebPData file{data, size};
  std::unique_ptr<WebPDemuxer, WebpDeleter> demuxer(WebPDemux(&file));
  if (!demuxer) return false;
  const uint32_t width = WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH);
  const uint32_t height = WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT);
  const uint32_t flags = WebPDemuxGetI(demuxer.get(), WEBP_FF_FORMAT_FLAGS);
  if (!CxImage::SizeAllowed(width, height)) return false;
  bool decoded;
  if (flags & ANIMATION_FLAG) {
    std::vector<uint8_t> rgba;
    decoded = DecodeFirstFrame(file, rgba) &&
              image.FromRgba(static_cast<int>(width), static_cast<int>(height), rgba.data(), (flags & ALPHA_FLAG) != 0);
  } else {
    decoded = DecodeStill(data, size, image);
  }
  WebPChunkIterator profile;
  // Chunk numbers start at 1. The iterator is released only when the lookup succeeded, and after
  // the profile's bytes have been used.
  if (decoded && (flags & ICCP_FLAG) && WebPDemuxGetChunk(demuxer.get(), "ICCP", 1, &profile)) {
    image.SetColourProfile(profile.chunk.bytes, profile.chunk.size);
    WebPDemuxReleaseChunkIterator(&profile);
  }
  // DecodeStill can fail after Create has already sized the picture, so a partly filled one is
  // dropped here.
  if (!decoded) image.Destroy();
  return decoded;
}

bool WebpHeaderAccepted(const uint8_t* data, size_t size) {
  const WebPData file{data, size};
  const std::unique_ptr<WebPDemuxer, WebpDeleter> demuxer(WebPDemux(&file));
  return demuxer && CxImage::SizeAllowed(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH),
                                         WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT));
}

bool EncodeWebp(const CxImage& image, int quality, std::vector<uint8_t>& out) {
  out.clear();
  const int width = image.GetWidth();
  const int height = image.GetHeight();
  const float factor = static_cast<float>(std::clamp(quality, 0, 100));
  uint8_t* encoded = nullptr;
  size_t size = 0;
  // A palette picture holds one index per pixel, which the RGB encoder would misread as colour
  // bytes, so it goes through ToRgba like a picture with alpha.
  if (image.AlphaIsValid() || image.IsPalette()) {
    // libwebp leaves out an alpha channel that is opaque everywhere.
    const std::vector<uint8_t> rgba = image.ToRgba();
    size = WebPEncodeRGBA(rgba.data(), width, height, width * 4, factor, &encoded);
  } else {
    size = WebPEncodeRGB(image.Bits(), width, height, width * 3, factor, &encoded);
  }
  // The encoder returns 0 on failure and `encoded` is then null, which WebPFree accepts; `out`
  // stays empty.
  if (size > 0) out.assign(encoded, encoded + size);
  WebPFree(encoded);
  return size > 0;
}

}  // namespace velmor
