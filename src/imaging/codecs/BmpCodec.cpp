/*
 * Reads Windows bitmaps into a CxImage and writes them back out. Decoding runs in a fixed order:
 * ReadHeader turns the header variants into one Header and checks sizes, offsets and the amount of
 * pixel data, then the picture is created, and then one of two readers fills it. The uncompressed
 * reader uses raw row pointers and so depends on those earlier checks, while the run-length reader
 * checks each code as it goes. Encoding chooses among three layouts and appends the file front to
 * back, so its offsets are computed before the first byte is written.
 */
#include "imaging/codecs/BmpCodec.h"

#include <algorithm>
#include <bit>

#include "imaging/codecs/ByteReader.h"
#include "imaging/codecs/SizeBudget.h"

namespace velmor {

namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
constexpr size_t kFileHeaderSize = 14;

// One colour channel held under a mask of a 16 or 32 bit pixel.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t maximum = 0;

  // For mask 0x03E0 the shift is 5 and the maximum 31. A zero mask returns early because its count
  // of trailing zeros is 32, and shifting a 32 bit value that far is undefined.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    maximum = mask >> shift;
  }
  // A mask must be one run of bits to be usable.
  bool Valid() const { return mask != 0 && (maximum & (maximum + 1)) == 0; }
  // Scales the channel to 0..255 with rounding: 16 out of a maximum of 31 gives (16 * 255 + 15) /
  // 31 = 132. The product needs 64 bits for wide masks. Call it only on a channel that is Valid,
  // since a zero maximum would divide by zero.
  uint8_t Value(uint32_t pixel) const {
    uint64_t value = (pixel & mask) >> shift;
    return static_cast<uint8_t>((value * 255 + maximum / 2) / maximum);
  }
};

// Once ReadHeader succeeds, height is positive with its sign moved to topDown, and paletteCount is
// above 0 exactly for depths up to 8 bits. A red mask of 0 means the pixels are read without
// masks.
struct Header {
  int64_t width = 0;
  int64_t height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = kRgb;
  size_t paletteOffset = 0;
  size_t paletteEntrySize = 4;
  size_t paletteCount = 0;
  size_t pixelOffset = 0;
  Channel red, green, blue, alpha;
};

bool ReadMasks(const ByteReader& in, size_t headerSize, Header& header) {
  // The masks start at the same offset whether they belong to a longer header or follow a 40 byte
  // one, so one set of reads serves both.
  size_t at = kFileHeaderSize + 40;
  bool inHeader = headerSize >= 52;
  bool withAlphaMask = header.compression == kAlphaBitFields || headerSize >= 56;
  if (!inHeader) {
    size_t count = header.compression == kAlphaBitFields ? 16 : 12;
    if (!in.Has(at, count)) return false;
    header.paletteOffset += count;
  }
  header.red = Channel(in.U32(at));
  header.green = Channel(in.U32(at + 4));
  header.blue = Channel(in.U32(at + 8));
  if (withAlphaMask) header.alpha = Channel(in.U32(at + 12));
  // An unusable alpha mask only costs the picture its transparency; an unusable colour mask
  // refuses the file.
  if (header.alpha.mask != 0 && !header.alpha.Valid()) header.alpha = Channel();
  return header.red.Valid() && header.green.Valid() && header.blue.Valid();
}

// Plain rows must all be there; run-length data must be long enough for the picture at the
// best packing of its codes (a run of 255 pixels in 2 bytes; moves and an early end, which
// skip pixels, do not count). Checked before the picture is made.
bool PixelDataFits(const ByteReader& in, const Header& header) {
  const auto width = static_cast<uint64_t>(header.width);
  const auto height = static_cast<uint64_t>(header.height);
  const size_t dataBytes = in.size() - header.pixelOffset;
  if (header.compression == kRle8 || header.compression == kRle4) {
    return FileCanHold(dataBytes, width * height, 255, 2);
  }
  // Rows are padded to 4 bytes, but the last one may lack its padding. Two rows of 3 pixels at 24
  // bits have a stride of 12 and 9 used bytes, so 12 + 9 = 21 bytes are enough.
  const uint64_t stride = (width * header.bitCount + 31) / 32 * 4;
  const uint64_t lastRowBytes = (width * header.bitCount + 7) / 8;
  return stride * (height - 1) + lastRowBytes <= dataBytes;
}

bool ReadHeader(const ByteReader& in, Header& header) {
  if (!in.Has(0, kFileHeaderSize + 12) || in.U8(0) != 'B' || in.U8(1) != 'M') return false;
  size_t headerSize = in.U32(kFileHeaderSize);
  if (headerSize != 12 && headerSize < 40) return false;
  // ByteReader returns 0 past the end, so a cut-off header has to be refused here or its fields
  // would pass for real zeros.
  if (!in.Has(kFileHeaderSize, headerSize)) return false;
  header.paletteOffset = kFileHeaderSize + headerSize;
  if (headerSize == 12) {
    header.width = in.U16(18);
    header.height = static_cast<int16_t>(in.U16(20));
    header.bitCount = in.U16(24);
    header.paletteEntrySize = 3;
  } else {
    header.width = in.I32(18);
    header.height = in.I32(22);
    header.bitCount = in.U16(28);
    header.compression = in.U32(30);
    header.paletteCount = in.U32(46);
  }
  header.topDown = header.height < 0;
  // The 64 bit height lets even the lowest 32 bit value be negated without overflow.
  if (header.topDown) header.height = -header.height;
  if (header.width <= 0 || header.height <= 0 || !CxImage::SizeAllowed(header.width, header.height)) return false;

  switch (header.compression) {
    case kRgb:
      // These files carry no masks for 16 bits, so the usual five bits per colour are set here and
      // the pixels take the same path as BITFIELDS.
      if (header.bitCount == 16) {
        header.red = Channel(0x7C00);
        header.green = Channel(0x03E0);
        header.blue = Channel(0x001F);
      }
      break;
    case kRle8:
      if (header.bitCount != 8) return false;
      break;
    case kRle4:
      if (header.bitCount != 4) return false;
      break;
    case kBitFields:
    case kAlphaBitFields:
      if (header.bitCount != 16 && header.bitCount != 32) return false;
      if (!ReadMasks(in, headerSize, header)) return false;
      break;
    default:
      return false;
  }
  switch (header.bitCount) {
    case 1:
    case 4:
    case 8: {
      size_t most = size_t{1} << header.bitCount;
      // A count of 0 stands for the full palette, and a larger one is cut to it: 300 entries at 8
      // bits become 256.
      if (header.paletteCount == 0 || header.paletteCount > most) header.paletteCount = most;
      break;
    }
    case 16:
    case 24:
    case 32:
      header.paletteCount = 0;
      break;
    default:
      return false;
  }
  header.pixelOffset = in.U32(10);
  // PixelDataFits subtracts this offset from the file size, so it must be known to lie inside the
  // file first.
  if (header.pixelOffset < kFileHeaderSize + headerSize || header.pixelOffset >= in.size()) return false;
  // Old writers store fewer palette entries than the depth allows (the core header has no
  // count at all): the palette ends where the pixels start.
  if (header.paletteCount > 0 && header.pixelOffset > header.paletteOffset) {
    // With a 12 byte header the palette starts at 26; if the pixels start at 74, (74 - 26) / 3
    // leaves 16 entries.
    header.paletteCount =
        std::min(header.paletteCount, (header.pixelOffset - header.paletteOffset) / header.paletteEntrySize);
  }
  if (!PixelDataFits(in, header)) return false;
  if (header.bitCount > 8) return true;
  return header.paletteCount > 0 && in.Has(header.paletteOffset, header.paletteCount * header.paletteEntrySize);
}

// Entries are stored blue, green, red. The fourth byte of a 4 byte entry is ignored and each
// colour is made opaque.
std::vector<PixelColor> ReadPalette(const ByteReader& in, const Header& header) {
  std::vector<PixelColor> palette(header.paletteCount);
  for (size_t i = 0; i < palette.size(); ++i) {
    size_t at = header.paletteOffset + i * header.paletteEntrySize;
    palette[i] = PixelColor{in.U8(at + 2), in.U8(at + 1), in.U8(at), 255};
  }
  return palette;
}

// Maps a row in file order to a picture row counted from the top: in a bottom-up file of 10 rows,
// file row 0 is picture row 9.
size_t TargetRow(const Header& header, int64_t fileRow) {
  return static_cast<size_t>(header.topDown ? fileRow : header.height - 1 - fileRow);
}

bool ReadUncompressed(const ByteReader& in, const Header& header, CxImage& image) {
  size_t width = static_cast<size_t>(header.width);
  size_t stride = (width * header.bitCount + 31) / 32 * 4;
  size_t lastRowBytes = (width * header.bitCount + 7) / 8;
  size_t channels = image.IsPalette() ? 1 : 3;
  uint8_t* alpha = image.AlphaBits();
  for (int64_t fileRow = 0; fileRow < header.height; ++fileRow) {
    // No bounds check guards this pointer. PixelDataFits has already shown that each row has at
    // least lastRowBytes bytes, and the loop reads no further.
    const uint8_t* source = in.data() + header.pixelOffset + stride * fileRow;
    size_t row = TargetRow(header, fileRow);
    uint8_t* target = image.Bits() + row * width * channels;
    for (size_t x = 0; x < width; ++x) {
      switch (header.bitCount) {
        case 1:
          // The leftmost pixel sits in the highest bit: x = 9 is bit 6 of byte 1.
          target[x] = (source[x / 8] >> (7 - x % 8)) & 1;
          break;
        case 4:
          target[x] = (source[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
          break;
        case 8:
          target[x] = source[x];
          break;
        case 24:
          target[x * 3] = source[x * 3 + 2];
          target[x * 3 + 1] = source[x * 3 + 1];
          target[x * 3 + 2] = source[x * 3];
          break;
        default: {  // 16 or 32 bits
          uint32_t pixel = header.bitCount == 16 ? ByteReader(source, lastRowBytes).U16(x * 2)
                                                 : ByteReader(source, lastRowBytes).U32(x * 4);
          if (header.red.mask == 0) {  // plain 32 bits: blue, green, red, unused
            target[x * 3] = static_cast<uint8_t>(pixel >> 16);
            target[x * 3 + 1] = static_cast<uint8_t>(pixel >> 8);
            target[x * 3 + 2] = static_cast<uint8_t>(pixel);
          } else {
            target[x * 3] = header.red.Value(pixel);
            target[x * 3 + 1] = header.green.Value(pixel);
            target[x * 3 + 2] = header.blue.Value(pixel);
            if (alpha != nullptr) alpha[row * width + x] = header.alpha.Value(pixel);
          }
        }
      }
    }
  }
  return true;
}

// RLE8 and RLE4: runs and literal groups, with end of line, end of picture and move escapes.
// Pixels that the codes skip keep index 0. Data that ends before the picture does, or moves
// off it, fails.
bool ReadRunLength(const ByteReader& in, const Header& header, CxImage& image) {
  bool fourBits = header.compression == kRle4;
  int64_t x = 0;
  int64_t fileRow = 0;
  size_t at = header.pixelOffset;
  // Pixels beyond the right edge are dropped, yet x still advances, so an overlong run is clipped
  // rather than wrapped into the next row.
  auto put = [&](uint8_t index) {
    if (x < header.width && fileRow < header.height) {
      image.Bits()[TargetRow(header, fileRow) * header.width + x] = index;
    }
    ++x;
  };
  // Each turn consumes at least two bytes or fails, so the loop ends on any input. Reaching the
  // last row's end of line also finishes the picture, even without an end code.
  while (fileRow < header.height) {
    if (!in.Has(at, 2)) return false;
    uint8_t count = in.U8(at);
    uint8_t value = in.U8(at + 1);
    at += 2;
    if (count > 0) {
      // An RLE4 run alternates the two halves of its byte: count 3 with value 0x12 writes 1, 2, 1.
      for (int i = 0; i < count; ++i) put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    } else if (value == 0) {
      x = 0;
      ++fileRow;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      if (!in.Has(at, 2)) return false;
      x += in.U8(at);
      fileRow += in.U8(at + 1);
      at += 2;
      // A move off the picture is malformed; taken as the end, it would pass damaged data
      // off as a complete, mostly blank picture.
      if (x > header.width || fileRow >= header.height) return false;
    } else {
      // Literal groups are padded to an even length. Five RLE4 pixels take 3 bytes, and the
      // position then moves on by 4.
      size_t bytes = fourBits ? (value + 1) / 2 : value;
      if (!in.Has(at, bytes)) return false;
      for (int i = 0; i < value; ++i) {
        uint8_t packed = in.U8(at + (fourBits ? i / 2 : i));
        put(fourBits ? (i % 2 == 0 ? packed >> 4 : packed & 0x0F) : packed);
      }
      at += bytes + bytes % 2;
    }
  }
  return true;
}

// Stores the low byte first and drops everything above 16 bits.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

}  // namespace

// The header is fully checked before the picture is allocated. When run-length data fails midway
// the image is already partly filled, so callers must go by the return value.
bool DecodeBmp(const uint8_t* data, size_t size, CxImage& image) {
  ByteReader in(data, size);
  Header header;
  if (!ReadHeader(in, header)) return false;
  bool ok = header.paletteCount > 0 ? image.CreatePalette(header.width, header.height, ReadPalette(in, header))
                                    : image.Create(header.width, header.height, header.alpha.mask != 0);
  if (!ok) return false;
  if (header.compression == kRle8 || header.compression == kRle4) return ReadRunLength(in, header, image);
  return ReadUncompressed(in, header, image);
}

bool EncodeBmp(const CxImage& image, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  const bool withAlpha = image.AlphaIsValid();
  // A palette picture with alpha is written as 32 bit colour, because the palette entries written
  // here have no room for transparency.
  const bool palette = image.IsPalette() && !withAlpha;
  const int bitCount = palette ? 8 : withAlpha ? 32 : 24;
  const uint32_t headerSize = withAlpha ? 108 : 40;
  const uint32_t paletteCount = palette ? static_cast<uint32_t>(image.Palette().size()) : 0;
  const size_t width = image.GetWidth();
  const size_t height = image.GetHeight();
  const size_t stride = (width * bitCount + 31) / 32 * 4;
  const size_t pixelOffset = kFileHeaderSize + headerSize + paletteCount * 4;
  const size_t fileSize = pixelOffset + stride * height;
  // The file size and offset fields are 32 bits wide, so a larger picture is refused before `out`
  // is touched.
  if (fileSize > UINT32_MAX) return false;

  out.clear();
  out.reserve(fileSize);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<uint32_t>(fileSize));
  PutU32(out, 0);
  PutU32(out, static_cast<uint32_t>(pixelOffset));
  PutU32(out, headerSize);
  PutU32(out, static_cast<uint32_t>(width));
  PutU32(out, static_cast<uint32_t>(height));  // positive: bottom row first
  PutU16(out, 1);
  PutU16(out, bitCount);
  PutU32(out, withAlpha ? kBitFields : kRgb);
  PutU32(out, static_cast<uint32_t>(stride * height));
  PutU32(out, 2835);  // 72 dots per inch
  PutU32(out, 2835);
  PutU32(out, paletteCount);
  PutU32(out, 0);
  if (withAlpha) {
    // Written in the order red, green, blue, alpha, the order ReadMasks expects. They match the
    // pixel bytes below: blue, green, red, alpha in memory is 0xAARRGGBB when read as a
    // little-endian number.
    for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) PutU32(out, mask);
    PutU32(out, 0x73524742);         // "sRGB"
    out.resize(out.size() + 48, 0);  // end points and gamma, unused with sRGB
  }
  for (const PixelColor& color : palette ? image.Palette() : std::vector<PixelColor>{}) {
    out.insert(out.end(), {color.blue, color.green, color.red, 0});
  }
  for (size_t fileRow = 0; fileRow < height; ++fileRow) {
    // The positive height in the header promises bottom-up rows, so the picture is walked from its
    // last row to its first.
    int y = static_cast<int>(height - 1 - fileRow);
    size_t rowStart = out.size();
    if (palette) {
      const uint8_t* indexes = image.Bits() + y * width;
      out.insert(out.end(), indexes, indexes + width);
    } else {
      for (size_t x = 0; x < width; ++x) {
        PixelColor color = image.GetPixelColor(static_cast<int>(x), y);
        out.insert(out.end(), {color.blue, color.green, color.red});
        if (withAlpha) out.push_back(color.alpha);
      }
    }
    // Pads the row with zeros to the stride, measured from rowStart: 3 pixels at 24 bits fill 9
    // bytes and get 3 more.
    out.resize(rowStart + stride, 0);
  }
  return true;
}

}  // namespace velmor
