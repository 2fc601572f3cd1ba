/*
 * Decodes one image out of a Windows icon or cursor file. ChooseEntry picks a directory entry and
 * confines it to the file; its bytes then go to the PNG decoder if they start with the PNG
 * signature, else to DecodeDib. For a bitmap, ReadDibLayout works out and checks where the
 * palette, colour rows and mask rows lie. ReadPixels and ApplyAlpha then read through plain
 * pointers on the strength of those checks, so the layout has to be accepted first.
 */
#include "imaging/codecs/IcoCodec.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/codecs/ByteReader.h"

namespace velmor {
namespace {

constexpr size_t kDirectoryHeader = 6;
constexpr size_t kEntrySize = 16;
// The shortest bitmap header accepted; a longer one only moves the palette further back.
constexpr size_t kInfoHeaderSize = 40;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};

struct IcoEntry {
  uint64_t area = 0;
  unsigned bitCount = 0;
  size_t offset = 0;
  size_t length = 0;
};

// The entry with the most pixels, the deepest among equals (cursors keep their hot spot in
// the depth field, so depth only counts for icons).
bool ChooseEntry(const ByteReader& in, IcoEntry& best) {
  if (!in.Has(0, kDirectoryHeader) || in.U16(0) != 0) return false;
  unsigned type = in.U16(2);
  size_t count = in.U16(4);
  // Type 1 is an icon, type 2 a cursor. The whole directory must be present before any entry is
  // read.
  if ((type != 1 && type != 2) || count == 0 || !in.Has(kDirectoryHeader, count * kEntrySize)) return false;
  bool found = false;
  for (size_t i = 0; i < count; ++i) {
    size_t at = kDirectoryHeader + i * kEntrySize;
    IcoEntry entry;
    // The sides are stored in one byte each, where 0 stands for 256.
    uint64_t width = in.U8(at) ? in.U8(at) : 256;
    uint64_t height = in.U8(at + 1) ? in.U8(at + 1) : 256;
    entry.area = width * height;
    entry.bitCount = type == 1 ? in.U16(at + 6) : 0;
    entry.length = in.U32(at + 8);
    entry.offset = in.U32(at + 12);
    // An entry that starts past the end is skipped, so another one can still be used. One that
    // merely runs over the end is cut: offset 900 and length 300 in a file of 1000 bytes leave
    // 100.
    if (entry.offset >= in.size()) continue;
    entry.length = std::min(entry.length, in.size() - entry.offset);
    // The comparisons are strict, so the first of several equal entries is kept.
    if (!found || entry.area > best.area || (entry.area == best.area && entry.bitCount > best.bitCount)) {
      best = entry;
      found = true;
    }
  }
  return found;
}

struct DibLayout {
  int width = 0;
  int height = 0;
  unsigned bits = 0;
  size_t paletteAt = 0;
  size_t colours = 0;
  size_t pixelsAt = 0;
  size_t pixelStride = 0;
  size_t maskAt = 0;
  size_t maskStride = 0;
  bool hasMask = false;
};

bool ReadDibLayout(const ByteReader& dib, DibLayout& d) {
  size_t headerSize = dib.U32(0);
  if (!dib.Has(0, kInfoHeaderSize) || headerSize < kInfoHeaderSize || !dib.Has(0, headerSize)) return false;
  int32_t width = dib.I32(4);
  int32_t doubledHeight = dib.I32(8);  // the colour rows and the mask rows
  d.bits = dib.U16(14);
  uint32_t compression = dib.U32(16);
  uint32_t coloursUsed = dib.U32(32);
  // A doubled height of at least 2 guarantees one row and also rules out negative heights, so the
  // rows are known to be stored bottom first.
  if (width <= 0 || doubledHeight < 2 || compression != 0) return false;
  if (d.bits != 1 && d.bits != 4 && d.bits != 8 && d.bits != 16 && d.bits != 24 && d.bits != 32) return false;
  d.width = width;
  d.height = doubledHeight / 2;
  if (!CxImage::SizeAllowed(d.width, d.height)) return false;
  d.paletteAt = headerSize;
  if (d.bits <= 8) {
    // A colour count of 0 means the full palette, 16 entries for 4 bits; more than the pixels can
    // address is refused.
    d.colours = coloursUsed == 0 ? size_t{1} << d.bits : coloursUsed;
    if (d.colours > (size_t{1} << d.bits)) return false;
  }
  d.pixelsAt = d.paletteAt + d.colours * 4;
  // Rows are padded to whole 4-byte units. A width of 33 at 4 bits is 132 bits, which takes 20
  // bytes, and its mask row of 33 bits takes 8.
  d.pixelStride = (static_cast<size_t>(d.width) * d.bits + 31) / 32 * 4;
  d.maskAt = d.pixelsAt + d.pixelStride * d.height;
  d.maskStride = (static_cast<size_t>(d.width) + 31) / 32 * 4;
  // Palette and colour rows must be complete, because ReadPixels does no bounds checks of its own.
  if (!dib.Has(0, d.maskAt)) return false;
  d.hasMask = dib.Has(d.maskAt, d.maskStride * d.height);
  // Only 32-bit images may leave the mask out: their alpha stands on its own.
  return d.hasMask || d.bits == 32;
}

// Repeats the top bits in the low ones so that the full range is reached: 31 becomes 255, 16
// becomes 132 and 0 stays 0.
uint8_t Expand5(unsigned value) { return static_cast<uint8_t>((value << 3) | (value >> 2)); }

// Writes palette indexes for up to 8 bits and RGB triples above that, top row first. For 32 bits
// `ownAlpha` must already hold one byte per pixel.
void ReadPixels(const ByteReader& dib, const DibLayout& d, CxImage& picture, std::vector<uint8_t>& ownAlpha) {
  uint8_t* bits = picture.Bits();
  for (int y = 0; y < d.height; ++y) {
    const uint8_t* row = dib.data() + d.pixelsAt + (d.height - 1 - y) * d.pixelStride;  // bottom row first
    for (int x = 0; x < d.width; ++x) {
      size_t at = static_cast<size_t>(y) * d.width + x;
      if (d.bits <= 8) {
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 reads byte 1 with shift 4
        // and x = 3 reads the same byte with shift 0.
        unsigned shift = 8 - d.bits * (x % (8 / d.bits) + 1);
        bits[at] = static_cast<uint8_t>((row[x * d.bits / 8] >> shift) & ((1u << d.bits) - 1));
      } else if (d.bits == 16) {
        // Five bits each of red, green and blue from the top down, in a little-endian word; the
        // highest bit is ignored.
        unsigned word = row[x * 2] | row[x * 2 + 1] << 8;
        bits[at * 3] = Expand5((word >> 10) & 31);
        bits[at * 3 + 1] = Expand5((word >> 5) & 31);
        bits[at * 3 + 2] = Expand5(word & 31);
      } else {
        const uint8_t* p = row + x * (d.bits / 8);
        // The file stores blue first, the picture red first.
        bits[at * 3] = p[2];
        bits[at * 3 + 1] = p[1];
        bits[at * 3 + 2] = p[0];
        if (d.bits == 32) ownAlpha[at] = p[3];
      }
    }
  }
}

// The alpha channel: a 32-bit image's own alpha when any of it is set, else the AND mask
// (a set bit is a transparent pixel). Nothing when every pixel is opaque.
void ApplyAlpha(const ByteReader& dib, const DibLayout& d, CxImage& picture, std::vector<uint8_t>& ownAlpha) {
  bool ownAlphaUsed = false;
  // `ownAlpha` is empty below 32 bits, which leads straight to the mask. A 32-bit image whose
  // alpha is all 0 also falls back to the mask, and without one it stays opaque.
  for (uint8_t value : ownAlpha) ownAlphaUsed = ownAlphaUsed || value != 0;
  if (ownAlphaUsed) {
    picture.AlphaCreate();
    std::memcpy(picture.AlphaBits(), ownAlpha.data(), ownAlpha.size());
    return;
  }
  if (!d.hasMask) return;
  std::vector<uint8_t> alpha(static_cast<size_t>(d.width) * d.height, 255);
  bool anyTransparent = false;
  for (int y = 0; y < d.height; ++y) {
    const uint8_t* row = dib.data() + d.maskAt + (d.height - 1 - y) * d.maskStride;
    for (int x = 0; x < d.width; ++x) {
      // Mask bits also run from the highest down: x = 10 is bit 5 of byte 1.
      if ((row[x / 8] >> (7 - x % 8)) & 1) {
        alpha[static_cast<size_t>(y) * d.width + x] = 0;
        anyTransparent = true;
      }
    }
  }
  if (!anyTransparent) return;
  picture.AlphaCreate();
  std::memcpy(picture.AlphaBits(), alpha.data(), alpha.size());
}

bool DecodeDib(const uint8_t* data, size_t size, CxImage& image) {
  ByteReader dib(data, size);
  DibLayout d;
  if (!ReadDibLayout(dib, d)) return false;
  // Built in a local picture, so `image` is left untouched when the bitmap is refused.
  CxImage picture;
  if (d.bits <= 8) {
    std::vector<PixelColor> palette(d.colours);
    for (size_t i = 0; i < d.colours; ++i) {
      size_t at = d.paletteAt + i * 4;
      // Palette entries are stored as blue, green, red and a fourth byte that is not used.
      palette[i] = PixelColor{dib.U8(at + 2), dib.U8(at + 1), dib.U8(at), 255};
    }
    if (!picture.CreatePalette(d.width, d.height, palette)) return false;
  } else if (!picture.Create(d.width, d.height)) {
    return false;
  }
  std::vector<uint8_t> ownAlpha(d.bits == 32 ? static_cast<size_t>(d.width) * d.height : 0);
  ReadPixels(dib, d, picture, ownAlpha);
  ApplyAlpha(dib, d, picture, ownAlpha);
  image = std::move(picture);
  return true;
}

}  // namespace

bool DecodeIco(const uint8_t* data, size_t size, CxImage& image) {
  ByteReader in(data, size);
  IcoEntry entry;
  if (!ChooseEntry(in, entry)) return false;
  const uint8_t* start = data + entry.offset;
  // ChooseEntry has made sure that the offset lies inside the data; the length is tested before
  // the signature is compared.
  if (entry.length >= sizeof(kPngSignature) && std::memcmp(start, kPngSignature, sizeof(kPngSignature)) == 0) {
    return image.Decode(start, entry.length, kFormatPng);
  }
  return DecodeDib(start, entry.length, image);
}

}  // namespace velmor
