/*
 * Decodes PCX data into palette or colour pictures and encodes pictures as PCX, all in memory.
 * Decoding checks the header, then picks a palette for index pictures; this comes before any pixel
 * is read, because a palette at the end of the file also moves the end of the pixel data. Each
 * scan line is then expanded with its planes and turned into indexes, or into RGB and alpha. The
 * caller's picture is replaced only after the last line, so a failed decode leaves it as it was.
 * Encoding packs each plane of each line on its own.
 */
#include "imaging/codecs/PcxCodec.h"

#include <algorithm>

#include "imaging/codecs/ByteReader.h"
#include "imaging/codecs/GreyPalette.h"

namespace velmor {
namespace {

constexpr size_t kHeaderSize = 128;
constexpr uint8_t kManufacturer = 0x0a;
constexpr uint8_t kPaletteMark = 0x0c;
// One mark byte and 256 RGB triples, 769 bytes in all.
constexpr size_t kEndPaletteSize = 1 + 256 * 3;
// A run byte keeps its count in the low six bits, so no run can be longer.
constexpr size_t kMaxRun = 63;

// Colours of files that carry no palette of their own (version 3).
constexpr uint8_t kDefaultPalette[16][3] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                            {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                            {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                            {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

struct PcxHeader {
  uint8_t version = 0;
  bool rle = false;
  int bits = 0;
  int planes = 0;
  int width = 0;
  int height = 0;
  size_t bytesPerLine = 0;

  bool IsColor() const { return bits == 8 && planes >= 3; }
};

// The length test comes first, so the fixed offsets read after it lie inside the data.
bool ReadHeader(const ByteReader& in, PcxHeader& h) {
  if (!in.Has(0, kHeaderSize) || in.U8(0) != kManufacturer || in.U8(2) > 1) return false;
  h.version = in.U8(1);
  h.rle = in.U8(2) == 1;
  h.bits = in.U8(3);
  h.planes = in.U8(65);
  h.bytesPerLine = in.U16(66);
  int xMin = in.U16(4), yMin = in.U16(6), xMax = in.U16(8), yMax = in.U16(10);
  if (xMax < xMin || yMax < yMin) return false;
  // Both corners belong to the picture: xMin 0 and xMax 99 make a width of 100.
  h.width = xMax - xMin + 1;
  h.height = yMax - yMin + 1;
  bool supported = (h.bits == 1 && h.planes >= 1 && h.planes <= 4) || ((h.bits == 2 || h.bits == 4) && h.planes == 1) ||
                   (h.bits == 8 && h.planes == 1) || (h.bits == 8 && (h.planes == 3 || h.planes == 4));
  // One line of a plane must hold the full width, or the row functions would read past their
  // plane: 10 pixels of 4 bits are 40 bits and need at least 5 bytes.
  return supported && h.bytesPerLine * 8 >= static_cast<size_t>(h.width) * h.bits;
}

// `colours` is at most 16 (four planes of 1 bit, or one of 4 bits). That keeps the index inside
// kDefaultPalette and the reads inside the header, where the last one is at byte 63.
std::vector<PixelColor> HeaderPalette(const ByteReader& in, const PcxHeader& h, size_t colours) {
  std::vector<PixelColor> palette(colours);
  for (size_t i = 0; i < colours; ++i) {
    if (h.version == 3) {
      palette[i] = PixelColor{kDefaultPalette[i][0], kDefaultPalette[i][1], kDefaultPalette[i][2], 255};
    } else {
      palette[i] = PixelColor{in.U8(16 + i * 3), in.U8(17 + i * 3), in.U8(18 + i * 3), 255};
    }
  }
  return palette;
}

// Picks the palette of an index picture and, for the 256-colour palette at the end of the
// file, moves `dataEnd` in front of it.
std::vector<PixelColor> PaletteOf(const ByteReader& in, const PcxHeader& h, size_t& dataEnd) {
  // Two-colour pictures become black and white whatever colours the header holds.
  if (h.bits == 1 && h.planes == 1) return {PixelColor{0, 0, 0, 255}, PixelColor{255, 255, 255, 255}};
  if (h.bits < 8) return HeaderPalette(in, h, size_t{1} << (h.bits * h.planes));
  // For a short file this subtraction wraps round; `at` is used only once the size test on the
  // next line has passed.
  size_t at = in.size() - kEndPaletteSize;
  bool hasEndPalette = in.size() >= kHeaderSize + kEndPaletteSize && in.U8(at) == kPaletteMark;
  if (!hasEndPalette) return GreyPalette();
  std::vector<PixelColor> palette(256);
  for (size_t i = 0; i < 256; ++i) {
    palette[i] = PixelColor{in.U8(at + 1 + i * 3), in.U8(at + 2 + i * 3), in.U8(at + 3 + i * 3), 255};
  }
  dataEnd = at;
  return palette;
}

// Expands the encoded stream one scan line (all planes) at a time; runs may cross lines.
class LineReader {
 public:
  LineReader(const uint8_t* data, size_t end, bool rle) : data_(data), end_(end), rle_(rle) {}

  // Fills the whole of `line`, or returns false when the data ends first. What is left of a run
  // stays in runLeft_ and runValue_ for the next call, so lines must be read in order.
  bool Next(std::vector<uint8_t>& line) {
    for (uint8_t& value : line) {
      // This has to loop: a run byte of 0xc0 has a count of 0, so it yields nothing and the next
      // code must be read.
      while (runLeft_ == 0) {
        if (pos_ >= end_) return false;
        uint8_t byte = data_[pos_++];
        // Two set top bits mark a run: 0xc5 0x12 stands for five bytes of 0x12. In plain data each
        // byte stands for itself.
        if (!rle_ || (byte & 0xc0) != 0xc0) {
          runValue_ = byte;
          runLeft_ = 1;
        } else {
          if (pos_ >= end_) return false;
          runLeft_ = byte & 0x3f;
          runValue_ = data_[pos_++];
        }
      }
      value = runValue_;
      --runLeft_;
    }
    return true;
  }

 private:
  const uint8_t* data_;
  size_t end_;
  bool rle_;
  size_t pos_ = kHeaderSize;
  size_t runLeft_ = 0;
  uint8_t runValue_ = 0;
};

void IndexRow(const std::vector<uint8_t>& line, const PcxHeader& h, uint8_t* row) {
  for (int x = 0; x < h.width; ++x) {
    unsigned index = 0;
    if (h.bits == 1) {
      for (int plane = 0; plane < h.planes; ++plane) {
        // Plane 0 gives the lowest bit of the index, and the leftmost pixel sits in the highest
        // bit of a byte: pixel 10 is bit 5 of byte 1 in each plane.
        index |= ((line[plane * h.bytesPerLine + x / 8] >> (7 - x % 8)) & 1) << plane;
      }
    } else {
      int perByte = 8 / h.bits;
      // With 2 bits, pixel 5 is the second one in byte 1 and the shift is 8 - 2 * 2 = 4. With 8
      // bits the shift is 0.
      int shift = 8 - h.bits * (x % perByte + 1);
      index = (line[x / perByte] >> shift) & ((1u << h.bits) - 1);
    }
    row[x] = static_cast<uint8_t>(index);
  }
}

// The planes follow one another in `line`, each bytesPerLine long with its padding. A non-null
// `alphaRow` requires a fourth plane.
void ColorRow(const std::vector<uint8_t>& line, const PcxHeader& h, uint8_t* row, uint8_t* alphaRow) {
  for (int x = 0; x < h.width; ++x) {
    for (int channel = 0; channel < 3; ++channel) row[x * 3 + channel] = line[channel * h.bytesPerLine + x];
    if (alphaRow) alphaRow[x] = line[3 * h.bytesPerLine + x];
  }
}

// Overwrites two bytes in place, so `out` must already reach past `at + 1`.
void AppendLittle16(std::vector<uint8_t>& out, size_t at, unsigned value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

// `count` must be 1 to 63 to fit beside the mark bits. A lone 0xc5 is written as 0xc1 0xc5, since
// a reader would otherwise take it for a run byte.
void AppendRun(std::vector<uint8_t>& out, uint8_t value, size_t count) {
  if (count > 1 || (value & 0xc0) == 0xc0) out.push_back(static_cast<uint8_t>(0xc0 | count));
  out.push_back(value);
}

// Encodes one plane of one scan line; runs stay inside the line.
void AppendEncodedPlane(std::vector<uint8_t>& out, const std::vector<uint8_t>& plane) {
  size_t i = 0;
  while (i < plane.size()) {
    size_t run = 1;
    while (i + run < plane.size() && run < kMaxRun && plane[i + run] == plane[i]) ++run;
    AppendRun(out, plane[i], run);
    i += run;
  }
}

}  // namespace

bool DecodePcx(const uint8_t* data, size_t size, CxImage& image) {
  ByteReader in(data, size);
  PcxHeader h;
  if (!ReadHeader(in, h) || !CxImage::SizeAllowed(h.width, h.height)) return false;
  size_t dataEnd = size;
  std::vector<PixelColor> palette;
  if (!h.IsColor()) palette = PaletteOf(in, h, dataEnd);
  // Refuse data too short to expand to the whole picture before allocating it: every full
  // run of 63 bytes takes two bytes (the rest may be single literal bytes).
  size_t lineBytes = h.planes * h.bytesPerLine;
  size_t total = lineBytes * h.height;
  // The division rounds down, which keeps this a lower bound: 1000 bytes need at least 1000 / 63 *
  // 2 = 30.
  size_t least = h.rle ? total / kMaxRun * 2 : total;
  if (dataEnd < kHeaderSize || dataEnd - kHeaderSize < least) return false;

  CxImage picture;
  bool withAlpha = h.planes == 4 && h.bits == 8;
  bool created =
      h.IsColor() ? picture.Create(h.width, h.height, withAlpha) : picture.CreatePalette(h.width, h.height, palette);
  if (!created) return false;
  LineReader reader(data, dataEnd, h.rle);
  std::vector<uint8_t> line(lineBytes);
  for (int y = 0; y < h.height; ++y) {
    if (!reader.Next(line)) return false;
    if (h.IsColor()) {
      uint8_t* alphaRow = withAlpha ? picture.AlphaBits() + static_cast<size_t>(y) * h.width : nullptr;
      ColorRow(line, h, picture.Bits() + static_cast<size_t>(y) * h.width * 3, alphaRow);
    } else {
      IndexRow(line, h, picture.Bits() + static_cast<size_t>(y) * h.width);
    }
  }
  image = std::move(picture);
  return true;
}

bool EncodePcx(const CxImage& image, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  const int width = image.GetWidth();
  const int height = image.GetHeight();
  const bool palette = image.IsPalette();
  const int planes = palette ? 1 : 3;
  // Even, as readers expect, unless the widest picture would overflow the 16-bit field.
  const size_t bytesPerLine = std::min<size_t>((static_cast<size_t>(width) + 1) & ~size_t{1}, 0xffff);
  out.assign(kHeaderSize, 0);
  out[0] = kManufacturer;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
  AppendLittle16(out, 8, width - 1);
  AppendLittle16(out, 10, height - 1);
  AppendLittle16(out, 12, 72);
  AppendLittle16(out, 14, 72);
  out[65] = static_cast<uint8_t>(planes);
  AppendLittle16(out, 66, static_cast<unsigned>(bytesPerLine));
  out[68] = 1;

  const uint8_t* bits = image.Bits();
  // Only the first `width` bytes are rewritten for each plane, so a padding byte stays zero.
  std::vector<uint8_t> plane(bytesPerLine, 0);
  for (int y = 0; y < height; ++y) {
    for (int channel = 0; channel < planes; ++channel) {
      for (int x = 0; x < width; ++x) {
        size_t at = static_cast<size_t>(y) * width + x;
        plane[x] = palette ? bits[at] : bits[at * 3 + channel];
      }
      AppendEncodedPlane(out, plane);
    }
  }
  if (palette) {
    out.push_back(kPaletteMark);
    const std::vector<PixelColor>& colours = image.Palette();
    // A smaller palette is still filled up to 256 entries, because PaletteOf finds the mark by
    // counting back a fixed size from the end.
    for (size_t i = 0; i < 256; ++i) {
      PixelColor c = i < colours.size() ? colours[i] : PixelColor{};
      out.insert(out.end(), {c.red, c.green, c.blue});
    }
  }
  return true;
}

}  // namespace velmor
