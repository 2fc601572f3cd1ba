/*
 * Decodes PGX data into an 8-bit grey palette picture. A cursor walks through the text header and
 * stops at the first sample; the header then fixes how many bytes a sample takes, their order and
 * the scaling. The caller's picture is replaced only when every sample has been converted.
 */
#include "imaging/codecs/PgxCodec.h"

#include "imaging/codecs/GreyPalette.h"

namespace velmor {
namespace {

struct PgxHeader {
  bool bigEndian = true;
  bool isSigned = false;
  uint32_t depth = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

class PgxText {
 public:
  PgxText(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t pos() const { return pos_; }

  // The position moves only on a full match, so ReadHeader can try "ML" and then "LM" at the same
  // place.
  bool Literal(const char* text) {
    size_t at = pos_;
    for (; *text; ++text, ++at) {
      if (at >= size_ || data_[at] != static_cast<uint8_t>(*text)) return false;
    }
    pos_ = at;
    return true;
  }
  // Skips blanks and sign characters; reports whether a minus sign was among them.
  bool SkipBlanksAndSigns() {
    bool minus = false;
    while (pos_ < size_ && (IsBlank(data_[pos_]) || data_[pos_] == '+' || data_[pos_] == '-')) {
      minus = minus || data_[pos_] == '-';
      ++pos_;
    }
    return minus;
  }
  // Fails without at least one digit. Testing the limit after each digit keeps the 64-bit sum from
  // overflowing, however many digits follow.
  bool Number(uint32_t& value) {
    while (pos_ < size_ && IsBlank(data_[pos_])) ++pos_;
    uint64_t number = 0;
    size_t start = pos_;
    while (pos_ < size_ && data_[pos_] >= '0' && data_[pos_] <= '9') {
      number = number * 10 + (data_[pos_++] - '0');
      if (number > UINT32_MAX) return false;
    }
    value = static_cast<uint32_t>(number);
    return pos_ > start;
  }
  // The line end after the header: blanks, an optional carriage return, a line feed.
  bool EndOfLine() {
    while (pos_ < size_ && IsBlank(data_[pos_])) ++pos_;
    if (pos_ < size_ && data_[pos_] == '\r') ++pos_;
    return pos_ < size_ && data_[pos_++] == '\n';
  }

 private:
  static bool IsBlank(uint8_t c) { return c == ' ' || c == '\t'; }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

bool ReadHeader(PgxText& text, PgxHeader& h) {
  if (!text.Literal("PG")) return false;
  text.SkipBlanksAndSigns();
  if (text.Literal("ML")) {
    h.bigEndian = true;
  } else if (text.Literal("LM")) {
    h.bigEndian = false;
  } else {
    return false;
  }
  // Only a minus sign here, before the depth, makes the samples signed; one before the byte order
  // is skipped without effect.
  h.isSigned = text.SkipBlanksAndSigns();
  return text.Number(h.depth) && h.depth >= 1 && h.depth <= 16 && text.Number(h.width) && text.Number(h.height) &&
         text.EndOfLine();
}

// Bits above the depth are masked off. In signed 8-bit data 0x80 (-128) becomes 0 and 0 becomes
// 128.
uint8_t ScaleSample(uint32_t raw, const PgxHeader& h) {
  const uint32_t levels = (uint32_t{1} << h.depth) - 1;
  uint32_t value = raw & levels;
  // Signed samples are two's complement in `depth` bits; shifting by half the range maps
  // the lowest value to black.
  if (h.isSigned) value = (value + (uint32_t{1} << (h.depth - 1))) & levels;
  // Adding half the divisor rounds to the nearest value: 7 at depth 4 gives (7 * 255 + 7) / 15 =
  // 119. A depth of at least 1 keeps the divisor above zero.
  return static_cast<uint8_t>((uint64_t{value} * 255 + levels / 2) / levels);
}

}  // namespace

bool DecodePgx(const uint8_t* data, size_t size, CxImage& image) {
  PgxText text(data, size);
  PgxHeader h;
  if (!ReadHeader(text, h) || !CxImage::SizeAllowed(h.width, h.height)) return false;
  const size_t sampleBytes = h.depth > 8 ? 2 : 1;
  const size_t count = size_t{h.width} * h.height;
  // The cursor never passes the end of the data, so the subtraction cannot wrap. Bytes after the
  // last sample are ignored.
  if (size - text.pos() < count * sampleBytes) return false;

  CxImage picture;
  if (!picture.CreatePalette(h.width, h.height, GreyPalette())) return false;
  const uint8_t* raw = data + text.pos();
  uint8_t* bits = picture.Bits();
  for (size_t i = 0; i < count; ++i) {
    uint32_t sample = raw[i * sampleBytes];
    if (sampleBytes == 2) {
      uint32_t next = raw[i * 2 + 1];
      sample = h.bigEndian ? (sample << 8 | next) : (next << 8 | sample);
    }
    bits[i] = ScaleSample(sample, h);
  }
  image = std::move(picture);
  return true;
}

}  // namespace velmor
