#include "imaging/codecs/RasCodec.h"

#include <algorithm>
#include <vector>

#include "imaging/codecs/GreyPalette.h"

namespace velmor {
namespace {

constexpr uint32_t kMagic = 0x59a66a95;
constexpr size_t kHeaderSize = 32;
constexpr uint8_t kEscape = 0x80;
constexpr size_t kLongestRun = 256;  // from a three-byte escape sequence

enum RasType : uint32_t { kOld = 0, kStandard = 1, kByteEncoded = 2, kRgbOrder = 3 };
enum RasMapType : uint32_t { kNoMap = 0, kRgbMap = 1, kRawMap = 2 };

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

struct RasHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t depth = 0;
  uint32_t type = 0;
  uint32_t mapType = 0;
  uint32_t mapLength = 0;

  // Rows are padded to a multiple of 16 bits.
  size_t RowBytes() const { return (size_t{width} * depth + 15) / 16 * 2; }
};

// Expands the (possibly byte-encoded) stream one row at a time; runs may cross rows.
class RowReader {
 public:
  RowReader(const uint8_t* data, size_t size, size_t pos, bool encoded)
      : data_(data), size_(size), pos_(pos), encoded_(encoded) {}

  bool Next(std::vector<uint8_t>& row) {
    for (uint8_t& value : row) {
      if (runLeft_ == 0 && !StartRun()) return false;
      value = runValue_;
      --runLeft_;
    }
    return true;
  }

 private:
  bool StartRun() {
    if (pos_ >= size_) return false;
    uint8_t byte = data_[pos_++];
    runValue_ = byte;
    runLeft_ = 1;
    if (!encoded_ || byte != kEscape) return true;
    if (pos_ >= size_) return false;
    uint8_t count = data_[pos_++];
    if (count == 0) return true;  // an escaped 0x80
    if (pos_ >= size_) return false;
    runValue_ = data_[pos_++];
    runLeft_ = size_t{count} + 1;
    return true;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_;
  bool encoded_;
  size_t runLeft_ = 0;
  uint8_t runValue_ = 0;
};

// The colour map of a 1- or 8-bit picture: the map when it has one, else black on white for
// 1 bit and grey levels for 8 bits.
std::vector<PixelColor> PaletteOf(const uint8_t* map, const RasHeader& h) {
  size_t entries = h.mapType == kRgbMap ? std::min<size_t>(h.mapLength / 3, 256) : 0;
  if (entries == 0) {
    if (h.depth == 8) return GreyPalette();
    return {PixelColor{255, 255, 255, 255}, PixelColor{0, 0, 0, 255}};
  }
  size_t stride = h.mapLength / 3;
  std::vector<PixelColor> palette(entries);
  for (size_t i = 0; i < entries; ++i) palette[i] = PixelColor{map[i], map[stride + i], map[2 * stride + i], 255};
  return palette;
}

void ConvertRow(const std::vector<uint8_t>& row, const RasHeader& h, uint8_t* target) {
  const size_t width = h.width;
  if (h.depth == 1) {
    for (size_t x = 0; x < width; ++x) target[x] = (row[x / 8] >> (7 - x % 8)) & 1;
  } else if (h.depth == 8) {
    std::copy_n(row.begin(), width, target);
  } else {
    // 32-bit pixels carry a pad byte in front of the three colour bytes.
    size_t step = h.depth / 8;
    size_t skip = h.depth == 32 ? 1 : 0;
    bool rgb = h.type == kRgbOrder;
    for (size_t x = 0; x < width; ++x) {
      const uint8_t* p = row.data() + x * step + skip;
      target[x * 3] = rgb ? p[0] : p[2];
      target[x * 3 + 1] = p[1];
      target[x * 3 + 2] = rgb ? p[2] : p[0];
    }
  }
}

}  // namespace

bool DecodeRas(const uint8_t* data, size_t size, CxImage& image) {
  if (size < kHeaderSize || BigEndian32(data) != kMagic) return false;
  RasHeader h;
  h.width = BigEndian32(data + 4);
  h.height = BigEndian32(data + 8);
  h.depth = BigEndian32(data + 12);
  h.type = BigEndian32(data + 20);
  h.mapType = BigEndian32(data + 24);
  h.mapLength = BigEndian32(data + 28);
  if (h.depth != 1 && h.depth != 8 && h.depth != 24 && h.depth != 32) return false;
  if (h.type > kRgbOrder || h.mapType > kRawMap) return false;
  if (h.mapType == kNoMap && h.mapLength != 0) return false;
  if (!CxImage::SizeAllowed(h.width, h.height)) return false;
  if (size - kHeaderSize < h.mapLength) return false;
  const uint8_t* map = data + kHeaderSize;
  size_t pos = kHeaderSize + h.mapLength;
  // Refuse data too short to expand to the whole picture before allocating it: every full
  // run of 256 bytes takes three bytes (the rest may be single literal bytes).
  bool encoded = h.type == kByteEncoded;
  size_t total = h.RowBytes() * h.height;
  size_t least = encoded ? total / kLongestRun * 3 : total;
  if (size - pos < least) return false;

  CxImage picture;
  bool created =
      h.depth <= 8 ? picture.CreatePalette(h.width, h.height, PaletteOf(map, h)) : picture.Create(h.width, h.height);
  if (!created) return false;
  RowReader reader(data, size, pos, encoded);
  std::vector<uint8_t> row(h.RowBytes());
  size_t pixelBytes = h.depth <= 8 ? 1 : 3;
  for (size_t y = 0; y < h.height; ++y) {
    if (!reader.Next(row)) return false;
    ConvertRow(row, h, picture.Bits() + y * h.width * pixelBytes);
  }
  image = std::move(picture);
  return true;
}

}  // namespace velmor
