#include "imaging/codecs/HeifCodec.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "imaging/ColourManagement.h"
#include "imaging/EmbeddedThumbnail.h"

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

// The transfer curves of the colour description whose pictures can be turned into sRGB:
// sRGB's own (or none given) and BT.709's relatives. Other curves (linear, PQ, HLG...) are
// left alone rather than guessed.
bool SrgbLikeCurve(heif_transfer_characteristics curve) {
  return curve == heif_transfer_characteristic_IEC_61966_2_1 || curve == heif_transfer_characteristic_unspecified;
}
bool Bt709LikeCurve(heif_transfer_characteristics curve) {
  return curve == heif_transfer_characteristic_ITU_R_BT_709_5 || curve == heif_transfer_characteristic_ITU_R_BT_601_6 ||
         curve == heif_transfer_characteristic_ITU_R_BT_2020_2_10bit ||
         curve == heif_transfer_characteristic_ITU_R_BT_2020_2_12bit;
}

// A profile made from the colour description (nclx) of a picture that has no ICC profile;
// none for sRGB's primaries or primaries not given, which need no conversion.
std::vector<uint8_t> ProfileOfDescription(const heif_image_handle* handle) {
  heif_color_profile_nclx* nclx = nullptr;
  const heif_error read = heif_image_handle_get_nclx_color_profile(handle, &nclx);
  // The library may hand over a description along with an error (unknown primaries): free it.
  if (!Ok(read) || nclx == nullptr) {
    if (nclx != nullptr) heif_nclx_color_profile_free(nclx);
    return {};
  }
  std::vector<uint8_t> profile;
  const heif_color_primaries primaries = nclx->color_primaries;
  const heif_transfer_characteristics curve = nclx->transfer_characteristics;
  if (primaries != heif_color_primaries_ITU_R_BT_709_5 && primaries != heif_color_primaries_unspecified &&
      (SrgbLikeCurve(curve) || Bt709LikeCurve(curve))) {
    profile =
        ProfileOfChromaticities({nclx->color_primary_red_x, nclx->color_primary_red_y, nclx->color_primary_green_x,
                                 nclx->color_primary_green_y, nclx->color_primary_blue_x, nclx->color_primary_blue_y,
                                 nclx->color_primary_white_x, nclx->color_primary_white_y},
                                SrgbLikeCurve(curve));
  }
  heif_nclx_color_profile_free(nclx);
  return profile;
}

// Hands the picture's ICC profile, else one made from its colour description, to `image`.
void TakeColourProfile(const heif_image_handle* handle, CxImage& image) {
  std::vector<uint8_t> profile(heif_image_handle_get_raw_color_profile_size(handle));
  if (profile.empty() || !Ok(heif_image_handle_get_raw_color_profile(handle, profile.data()))) {
    profile = ProfileOfDescription(handle);
  }
  if (!profile.empty()) image.SetColourProfile(profile.data(), profile.size());
}

// The largest side the library may decode for `primary` (it refuses sides of this or more): the
// sizes it declares, before and after its crop, with room for the blocks a coder pads its
// pictures to. A grid whose own description claims more, which the declared sizes do not
// show, would otherwise be allocated whole before the decoding fails.
int DecodingLimit(const heif_image_handle* primary) {
  constexpr int kPadding = 128;
  const int declared =
      std::max({heif_image_handle_get_width(primary), heif_image_handle_get_height(primary),
                heif_image_handle_get_ispe_width(primary), heif_image_handle_get_ispe_height(primary)});
  return (declared + kPadding - 1) / kPadding * kPadding + 1;
}

// The file's primary picture, once its boxes are read and its size (after the file's own turn
// and crop) is allowed; null otherwise. Nothing is decoded yet.
HeifPointer<heif_image_handle> OpenPrimary(const uint8_t* data, size_t size, HeifPointer<heif_context>& context) {
  context.reset(heif_context_alloc());
  if (!context) return nullptr;
  heif_context_set_maximum_image_size_limit(context.get(), static_cast<int>(CxImage::kMaxSide));
  if (!Ok(heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr))) return nullptr;
  heif_image_handle* primary = nullptr;
  if (!Ok(heif_context_get_primary_image_handle(context.get(), &primary))) return nullptr;
  HeifPointer<heif_image_handle> handle(primary);
  const int width = heif_image_handle_get_width(primary), height = heif_image_handle_get_height(primary);
  if (!CxImage::SizeAllowed(width, height)) return nullptr;
  heif_context_set_maximum_image_size_limit(context.get(), DecodingLimit(primary));
  return handle;
}

}  // namespace

bool HeifHeaderAccepted(const uint8_t* data, size_t size) {
  HeifPointer<heif_context> context;
  return OpenPrimary(data, size, context) != nullptr;
}

namespace {

// The picture of `handle` (the primary picture or a thumbnail), 8-bit RGB or RGBA.
bool DecodeHandle(heif_image_handle* handle, CxImage& image) {
  const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
  HeifPointer<heif_decoding_options> options(heif_decoding_options_alloc());
  if (!options) return false;
  options->convert_hdr_to_8bit = 1;
  options->strict_decoding = 1;
  heif_image* picture = nullptr;
  if (!Ok(heif_decode_image(handle, &picture, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()))) {
    return false;
  }
  HeifPointer<heif_image> decoded(picture);
  if (CopyPixels(picture, alpha, image)) return true;
  image.Destroy();
  return false;
}

}  // namespace

bool DecodeHeif(const uint8_t* data, size_t size, CxImage& image) {
  image.Destroy();
  HeifPointer<heif_context> context;
  const HeifPointer<heif_image_handle> handle = OpenPrimary(data, size, context);
  if (!handle || !DecodeHandle(handle.get(), image)) return false;
  TakeColourProfile(handle.get(), image);
  return true;
}

bool DecodeHeifThumbnail(const uint8_t* data, size_t size, CxImage& thumbnail, PictureSize& full) {
  thumbnail.Destroy();
  HeifPointer<heif_context> context;
  const HeifPointer<heif_image_handle> primary = OpenPrimary(data, size, context);
  heif_item_id id = 0;
  if (!primary || heif_image_handle_get_list_of_thumbnail_IDs(primary.get(), &id, 1) != 1) return false;
  heif_image_handle* found = nullptr;
  if (!Ok(heif_image_handle_get_thumbnail(primary.get(), id, &found))) return false;
  const HeifPointer<heif_image_handle> handle(found);
  full = {heif_image_handle_get_width(primary.get()), heif_image_handle_get_height(primary.get())};
  if (!HasShapeOf(heif_image_handle_get_width(found), heif_image_handle_get_height(found), full)) return false;
  return DecodeHandle(found, thumbnail);
}

}  // namespace velmor
