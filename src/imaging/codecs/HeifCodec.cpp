#include "imaging/codecs/HeifCodec.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace velmor {

namespace {

struct HeifDeleter {
  void operator()(heif_context* context) const { heif_context_free(context); }
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
  void operator()(heif_image* image) const { heif_image_release(image); }
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
template <typename T>
using HeifPointer = std::unique_ptr<T, HeifDeleter>;

bool Ok(const heif_error& error) { return error.code == heif_error_Ok; }

// The decoded picture (interleaved 8-bit RGB or RGBA) into `image`.
bool CopyPixels(const heif_image* decoded, bool alpha, CxImage& image) {
  const int width = heif_image_get_width(decoded, heif_channel_interleaved);
  const int height = heif_image_get_height(decoded, heif_channel_interleaved);
  if (heif_image_get_bits_per_pixel_range(decoded, heif_channel_interleaved) != 8) return false;
  int stride = 0;
  const uint8_t* plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
  if (plane == nullptr || !image.Create(width, height, alpha)) return false;
  const size_t channels = alpha ? 4 : 3;
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    const uint8_t* row = plane + y * static_cast<size_t>(stride);
    uint8_t* rgb = image.Bits() + y * width * 3;
    if (!alpha) {
      std::memcpy(rgb, row, static_cast<size_t>(width) * 3);
      continue;
    }
    uint8_t* opacity = image.AlphaBits() + y * width;
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
      std::memcpy(rgb + x * 3, row + x * channels, 3);
      opacity[x] = row[x * channels + 3];
    }
  }
  return true;
}

}  // namespace

bool DecodeHeif(const uint8_t* data, size_t size, CxImage& image) {
  image.Destroy();
  HeifPointer<heif_context> context(heif_context_alloc());
  if (!context) return false;
  heif_context_set_maximum_image_size_limit(context.get(), static_cast<int>(CxImage::kMaxSide));
  if (!Ok(heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr))) return false;
  heif_image_handle* primary = nullptr;
  if (!Ok(heif_context_get_primary_image_handle(context.get(), &primary))) return false;
  HeifPointer<heif_image_handle> handle(primary);
  // The size after the file's own turn and crop; refused before anything is decoded.
  if (!CxImage::SizeAllowed(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary))) return false;
  const bool alpha = heif_image_handle_has_alpha_channel(primary) != 0;
  HeifPointer<heif_decoding_options> options(heif_decoding_options_alloc());
  if (!options) return false;
  options->convert_hdr_to_8bit = 1;
  options->strict_decoding = 1;
  heif_image* picture = nullptr;
  if (!Ok(heif_decode_image(primary, &picture, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()))) {
    return false;
  }
  HeifPointer<heif_image> decoded(picture);
  if (!CopyPixels(picture, alpha, image)) {
    image.Destroy();
    return false;
  }
  return true;
}

}  // namespace velmor
