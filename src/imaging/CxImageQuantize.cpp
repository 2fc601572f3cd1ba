/*
 * Reduces a picture to a palette of at most 2 to 256 colours. The pixels go to libimagequant as
 * RGBA and come back as one index per pixel plus the chosen colours. Both are gathered in local
 * vectors and moved into the picture last, so a step that fails leaves its pixels and palette as
 * they were.
 */
#include <libimagequant.h>

#include <memory>

#include "imaging/CxImage.h"

namespace velmor {

namespace {

struct AttrDeleter {
  void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageDeleter {
  void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
  void operator()(liq_result* result) const { liq_result_destroy(result); }
};

}  // namespace

// Chooses the palette with libimagequant (a median-cut start refined by k-means, with error
// diffusion when asked), so photos keep smooth gradients in 256 colours. Alpha stays as it is.
bool CxImage::DecreaseBpp(int bpp, bool errorDiffusion) {
  if (!IsValid() || bpp < 1 || bpp > 8) return false;
  const size_t most = size_t{1} << bpp;
  if (IsPalette() && palette_.size() <= most) return true;

  std::vector<uint8_t> rgba = ToRgba();
  // Opaque everywhere, so that transparency has no say in which colours are chosen.
  for (size_t i = 0; i < PixelCount(); ++i) rgba[i * 4 + 3] = 255;
  std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
  if (!attr || liq_set_max_colors(attr.get(), static_cast<int>(most)) != LIQ_OK) return false;
  // The library reads `rgba` in place, so the vector is declared before `input` and outlives it.
  std::unique_ptr<liq_image, ImageDeleter> input(liq_image_create_rgba(attr.get(), rgba.data(), width_, height_, 0));
  if (!input) return false;
  liq_result* rawResult = nullptr;
  if (liq_image_quantize(input.get(), attr.get(), &rawResult) != LIQ_OK) return false;
  std::unique_ptr<liq_result, ResultDeleter> result(rawResult);
  liq_set_dithering_level(result.get(), errorDiffusion ? 1.0f : 0.0f);
  std::vector<uint8_t> indexes(PixelCount());
  if (liq_write_remapped_image(result.get(), input.get(), indexes.data(), indexes.size()) != LIQ_OK) return false;

  // Read only after the remapping, which may still adjust the colours; `result` owns the entries,
  // so they are copied out.
  const liq_palette* chosen = liq_get_palette(result.get());
  std::vector<PixelColor> palette(chosen->count);
  for (size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {chosen->entries[i].r, chosen->entries[i].g, chosen->entries[i].b, 255};
  }
  pixels_ = std::move(indexes);
  palette_ = std::move(palette);
  return true;
}

}  // namespace velmor
