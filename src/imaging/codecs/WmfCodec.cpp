#include "imaging/codecs/WmfCodec.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace velmor {
namespace {

constexpr double kDotsPerInch = 96.0;
constexpr size_t kEmfSignatureAt = 40;
constexpr uint8_t kEmfSignature[4] = {' ', 'E', 'M', 'F'};
constexpr uint32_t kPlaceableKey = 0x9ac6cdd7;
constexpr size_t kPlaceableHeaderSize = 22;
constexpr size_t kMetafileHeaderSize = 18;

struct ApiDeleter {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using ApiPtr = std::unique_ptr<wmfAPI, ApiDeleter>;

bool IsEnhancedMetafile(const uint8_t* data, size_t size) {
  return size >= kEmfSignatureAt + sizeof(kEmfSignature) &&
         std::memcmp(data + kEmfSignatureAt, kEmfSignature, sizeof(kEmfSignature)) == 0;
}

uint32_t Little32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The library allocates a buffer for the largest record that the header announces before it
// reads any record: refuse headers that announce a record larger than the file itself.
bool HeaderIsPlausible(const uint8_t* data, size_t size) {
  size_t pos = size >= 4 && Little32(data) == kPlaceableKey ? kPlaceableHeaderSize : 0;
  if (size < pos || size - pos < kMetafileHeaderSize) return false;
  const uint8_t* header = data + pos;
  unsigned type = header[0] | header[1] << 8;
  unsigned headerWords = header[2] | header[3] << 8;
  uint64_t largestRecordBytes = uint64_t{Little32(header + 12)} * 2;
  return (type == 1 || type == 2) && headerWords * 2 == kMetafileHeaderSize &&
         largestRecordBytes <= size - pos - kMetafileHeaderSize;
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
  if (IsEnhancedMetafile(data, size) || !HeaderIsPlausible(data, size)) return false;
  // libwmf and the gd and font code below it keep state of their own beyond the player, so
  // pictures decoded on several threads take turns here.
  static std::mutex oneAtATime;
  std::lock_guard lock(oneAtATime);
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

  // The raster is handed over as a PNG through a memory stream: in that mode the library
  // releases its own raster, which it does not when it hands the raster itself over.
  char* png = nullptr;
  size_t pngSize = 0;
  FILE* stream = open_memstream(&png, &pngSize);
  if (stream == nullptr) return false;
  wmf_gd_t* device = WMF_GD_GetData(api);
  device->type = wmf_gd_png;
  device->file = stream;
  device->flags |= WMF_GD_OUTPUT_FILE;
  device->bbox = box;
  device->width = width;
  device->height = height;
  bool played = wmf_play(api, 0, &box) == wmf_E_None;
  std::fclose(stream);
  std::unique_ptr<char, decltype(&std::free)> pngOwner(png, &std::free);
  if (!played || pngSize == 0) return false;
  return image.Decode(reinterpret_cast<const uint8_t*>(png), pngSize, kFormatPng);
}

}  // namespace velmor
