#include "imaging/codecs/WmfCodec.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace velmor {
namespace {

constexpr double kDotsPerInch = 96.0;
constexpr size_t kEmfSignatureAt = 40;
constexpr uint8_t kEmfSignature[4] = {' ', 'E', 'M', 'F'};

struct ApiDeleter {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using ApiPtr = std::unique_ptr<wmfAPI, ApiDeleter>;

bool IsEnhancedMetafile(const uint8_t* data, size_t size) {
  return size >= kEmfSignatureAt + sizeof(kEmfSignature) &&
         std::memcmp(data + kEmfSignatureAt, kEmfSignature, sizeof(kEmfSignature)) == 0;
}

// A quiet player that draws through the library's raster device.
ApiPtr CreatePlayer() {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  wmf_error_t status = wmf_api_create(&api, flags, &options);
  ApiPtr player(api);
  if (status != wmf_E_None) return nullptr;
  return player;
}

}  // namespace

bool DecodeWmf(const uint8_t* data, size_t size, CxImage& image) {
  if (IsEnhancedMetafile(data, size)) return false;
  // The library reads from a writable buffer; it must outlive the player.
  std::vector<unsigned char> bytes(data, data + size);
  ApiPtr player = CreatePlayer();
  if (!player) return false;
  wmfAPI* api = player.get();
  wmfD_Rect box{};
  unsigned int width = 0, height = 0;
  if (wmf_mem_open(api, bytes.data(), static_cast<long>(bytes.size())) != wmf_E_None) return false;
  if (wmf_scan(api, 0, &box) != wmf_E_None) return false;
  if (wmf_display_size(api, &width, &height, kDotsPerInch, kDotsPerInch) != wmf_E_None) return false;
  if (!CxImage::SizeAllowed(width, height)) return false;

  wmf_gd_t* device = WMF_GD_GetData(api);
  device->type = wmf_gd_image;
  device->bbox = box;
  device->width = width;
  device->height = height;
  if (wmf_play(api, 0, &box) != wmf_E_None || device->gd_image == nullptr) return false;
  const int* pixels = wmf_gd_image_pixels(device->gd_image);
  CxImage picture;
  if (pixels == nullptr || !picture.Create(width, height)) return false;
  uint8_t* bits = picture.Bits();
  const size_t count = size_t{width} * height;
  for (size_t i = 0; i < count; ++i) {
    // 0x00RRGGBB, with the raster's transparency in the top bits (unused on a white page).
    uint32_t value = static_cast<uint32_t>(pixels[i]);
    bits[i * 3] = static_cast<uint8_t>(value >> 16);
    bits[i * 3 + 1] = static_cast<uint8_t>(value >> 8);
    bits[i * 3 + 2] = static_cast<uint8_t>(value);
  }
  image = std::move(picture);
  return true;
}

}  // namespace velmor
