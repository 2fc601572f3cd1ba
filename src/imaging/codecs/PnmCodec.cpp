/*
 * Decodes Netpbm data into a palette or colour picture. One text cursor walks the header; for
 * plain kinds it goes on through the samples, while for raw kinds it stops at the first raster
 * byte and the readers index from there. The allowed size and the least raster length are checked
 * before a picture is allocated, and that check is also what lets the raw loops read without
 * bounds tests of their own. The result is built in a local picture and moved out last, so a
 * failed decode leaves the caller's image as it was.
 */
#include "imaging/codecs/PnmCodec.h"

#include <algorithm>
#include <vector>

#include "imaging/codecs/GreyPalette.h"

namespace velmor {
namespace {

bool IsSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads header fields and plain samples: decimal numbers between white space and comments.
class PnmText {
 public:
  PnmText(const uint8_t* data, size_t size, size_t pos) : data_(data), size_(size), pos_(pos) {}

  size_t pos() const { return pos_; }
  // Cannot wrap: the cursor starts at 2 in data of at least 2 bytes, and every step forward is
  // taken only while pos_ < size_.
  size_t remaining() const { return size_ - pos_; }

  bool Number(uint32_t& value) {
    SkipSpaceAndComments();
    if (pos_ >= size_ || !IsDigit(data_[pos_])) return false;
    uint64_t number = 0;
    while (pos_ < size_ && IsDigit(data_[pos_])) {
      number = number * 10 + (data_[pos_++] - '0');
      // Tested after each digit, so the 64-bit sum cannot overflow however long the number is:
      // 4294967295 passes, 4294967296 fails.
      if (number > UINT32_MAX) return false;
    }
    value = static_cast<uint32_t>(number);
    return true;
  }

  // A plain bitmap pixel: one "0" or "1", with or without white space around it.
  bool Bit(uint8_t& bit) {
    SkipSpaceAndComments();
    if (pos_ >= size_ || (data_[pos_] != '0' && data_[pos_] != '1')) return false;
    bit = data_[pos_++] - '0';
    return true;
  }

  // The single white space character that ends the header of a raw file.
  bool EndOfHeader() {
    if (pos_ >= size_ || !IsSpace(data_[pos_])) return false;
    // Exactly one byte is taken, because the first raster byte may itself have the value of a
    // white space character.
    ++pos_;
    return true;
  }

 private:
  static bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

  void SkipSpaceAndComments() {
    while (pos_ < size_) {
      if (data_[pos_] == '#') {
        while (pos_ < size_ && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
      } else if (IsSpace(data_[pos_])) {
        ++pos_;
      } else {
        return;
      }
    }
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_;
};

struct PnmHeader {
  int kind = 0;  // the digit after "P"
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t maxValue = 1;

  bool IsBitmap() const { return kind == 1 || kind == 4; }
  bool IsPlain() const { return kind <= 3; }
  int Channels() const { return kind == 3 || kind == 6 ? 3 : 1; }
  size_t SampleBytes() const { return maxValue > 255 ? 2 : 1; }
};

uint8_t ScaleSample(uint32_t value, uint32_t maxValue) {
  value = std::min(value, maxValue);
  // Adding half the maximum rounds to the nearest level: 50 of 100 gives (12750 + 50) / 100 = 128.
  // The maximum must not be zero, which DecodePnm ensures.
  return static_cast<uint8_t>((uint64_t{value} * 255 + maxValue / 2) / maxValue);
}

// The fewest bytes that can hold the samples: raw sizes are exact; plain samples need a
// digit each, and grey and colour samples a separator between them.
size_t LeastRasterBytes(const PnmHeader& h) {
  size_t pixels = size_t{h.width} * h.height;
  size_t samples = pixels * h.Channels();
  switch (h.kind) {
    case 1:
      return pixels;
    case 4:
      return (size_t{h.width} + 7) / 8 * h.height;
    case 2:
    case 3:
      // The last sample needs no separator, so 3 grey samples take at least 5 bytes.
      return samples * 2 - 1;
    default:
      return samples * h.SampleBytes();
  }
}

// Reads every sample of a grey or colour picture into `target` as 8-bit values.
bool ReadSamples(PnmText& text, const uint8_t* data, const PnmHeader& h, uint8_t* target, size_t samples) {
  if (h.IsPlain()) {
    for (size_t i = 0; i < samples; ++i) {
      uint32_t value = 0;
      if (!text.Number(value)) return false;
      target[i] = ScaleSample(value, h.maxValue);
    }
    return true;
  }
  const uint8_t* raw = data + text.pos();
  for (size_t i = 0; i < samples; ++i) {
    uint32_t value = h.SampleBytes() == 2 ? (raw[i * 2] << 8 | raw[i * 2 + 1]) : raw[i];
    target[i] = ScaleSample(value, h.maxValue);
  }
  return true;
}

bool ReadBitmap(PnmText& text, const uint8_t* data, const PnmHeader& h, uint8_t* target) {
  const size_t width = h.width;
  for (size_t y = 0; y < h.height; ++y) {
    for (size_t x = 0; x < width; ++x) {
      uint8_t& bit = target[y * width + x];
      if (h.IsPlain()) {
        if (!text.Bit(bit)) return false;
      } else {
        // Each raw row starts on a new byte, with its leftmost pixel in the top bit. At width 10 a
        // row takes 2 bytes, and pixel 9 is bit 6 of the second.
        const uint8_t* row = data + text.pos() + y * ((width + 7) / 8);
        bit = (row[x / 8] >> (7 - x % 8)) & 1;
      }
    }
  }
  return true;
}

}  // namespace

bool DecodePnm(const uint8_t* data, size_t size, CxImage& image) {
  if (size < 2 || data[0] != 'P' || data[1] < '1' || data[1] > '6') return false;
  PnmHeader h;
  h.kind = data[1] - '0';
  PnmText text(data, size, 2);
  if (!text.Number(h.width) || !text.Number(h.height)) return false;
  // Bitmaps store no maximum, so reading one here would swallow the start of their pixels.
  if (!h.IsBitmap() && (!text.Number(h.maxValue) || h.maxValue == 0 || h.maxValue > 65535)) return false;
  if (!h.IsPlain() && !text.EndOfHeader()) return false;
  // For raw kinds this proves that the whole raster is present. For plain kinds it is only a lower
  // bound, so their readers can still run out of text and fail.
  if (!CxImage::SizeAllowed(h.width, h.height) || text.remaining() < LeastRasterBytes(h)) return false;

  CxImage picture;
  size_t samples = size_t{h.width} * h.height * h.Channels();
  bool ok = false;
  if (h.IsBitmap()) {
    ok = picture.CreatePalette(h.width, h.height, {PixelColor{255, 255, 255, 255}, PixelColor{0, 0, 0, 255}}) &&
         ReadBitmap(text, data, h, picture.Bits());
  } else if (h.Channels() == 1) {
    ok = picture.CreatePalette(h.width, h.height, GreyPalette()) && ReadSamples(text, data, h, picture.Bits(), samples);
  } else {
    ok = picture.Create(h.width, h.height) && ReadSamples(text, data, h, picture.Bits(), samples);
  }
  if (!ok) return false;
  image = std::move(picture);
  return true;
}

}  // namespace velmor
