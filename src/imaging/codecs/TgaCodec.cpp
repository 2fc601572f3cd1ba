/*
 * Converts between Targa data and pictures. Decoding reads the fixed header, refuses unsupported
 * combinations, and checks that the colour map and the least possible pixel data are present
 * before it allocates. A packet walker then passes stored values in file order to a callback,
 * which works out where each pixel belongs and writes its colour or index and its alpha. The
 * caller's image is replaced only after all pixels were read. Encoding writes one uncompressed
 * layout, with rows from the bottom up.
 */
#include "imaging/codecs/TgaCodec.h"

#include <algorithm>
#include <optional>

#include "imaging/codecs/ByteReader.h"
#include "imaging/codecs/GreyPalette.h"

namespace velmor {
namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kTopOrigin = 0x20;
constexpr uint8_t kRightToLeft = 0x10;

enum class TgaKind { Mapped, TrueColor, Grey };

struct TgaHeader {
  uint8_t idLength = 0;
  uint8_t mapType = 0;
  uint8_t imageType = 0;
  uint16_t mapFirst = 0;
  uint16_t mapLength = 0;
  uint8_t mapEntryBits = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t pixelBits = 0;
  uint8_t descriptor = 0;

  // The low three bits give the kind and bit 8 marks run lengths, so type 10 is true colour with
  // RLE. HeaderIsSupported has let only types 1, 2, 3, 9, 10 and 11 through, which leaves 3 and 11
  // for the default case.
  TgaKind Kind() const {
    switch (imageType & 7) {
      case 1:
        return TgaKind::Mapped;
      case 2:
        return TgaKind::TrueColor;
      default:
        return TgaKind::Grey;
    }
  }
  bool Rle() const { return imageType & 8; }
  // Rounds up, so 15-bit pixels take two bytes just as 16-bit ones do.
  int BytesPerPixel() const { return (pixelBits + 7) / 8; }
};

std::optional<TgaHeader> ReadHeader(const ByteReader& in) {
  if (!in.Has(0, kHeaderSize)) return std::nullopt;
  TgaHeader h;
  h.idLength = in.U8(0);
  h.mapType = in.U8(1);
  h.imageType = in.U8(2);
  h.mapFirst = in.U16(3);
  h.mapLength = in.U16(5);
  h.mapEntryBits = in.U8(7);
  h.width = in.U16(12);
  h.height = in.U16(14);
  h.pixelBits = in.U8(16);
  h.descriptor = in.U8(17);
  return h;
}

// A true colour or grey file may still carry a colour map; DecodeTga then steps over its bytes
// without using them.
bool HeaderIsSupported(const TgaHeader& h) {
  if (h.mapType > 1) return false;
  switch (h.imageType) {
    case 1:
    case 9:
      return h.mapType == 1 && h.mapLength > 0 && h.pixelBits == 8 &&
             (h.mapEntryBits == 15 || h.mapEntryBits == 16 || h.mapEntryBits == 24 || h.mapEntryBits == 32);
    case 2:
    case 10:
      return h.pixelBits == 15 || h.pixelBits == 16 || h.pixelBits == 24 || h.pixelBits == 32;
    case 3:
    case 11:
      return h.pixelBits == 8 || h.pixelBits == 16;
    default:
      return false;
  }
}

// Repeats the top three bits at the bottom so that the range ends meet: 31 becomes 248 | 7 = 255,
// 16 becomes 128 | 4 = 132, and 0 stays 0.
uint8_t Expand5(unsigned value) { return static_cast<uint8_t>((value << 3) | (value >> 2)); }

// One stored colour value (little endian B, G, R[, A], or 5-5-5 with an attribute bit).
PixelColor ColorOfValue(const uint8_t* value, int bits) {
  PixelColor color;
  if (bits == 15 || bits == 16) {
    unsigned word = value[0] | value[1] << 8;
    color.red = Expand5((word >> 10) & 31);
    color.green = Expand5((word >> 5) & 31);
    color.blue = Expand5(word & 31);
    // The attribute bit is not always meant as alpha: ReadColorMap overwrites this value, and
    // DecodeTga stores it only when the picture has an alpha channel.
    color.alpha = (word & 0x8000) ? 255 : 0;
  } else {
    color.blue = value[0];
    color.green = value[1];
    color.red = value[2];
    color.alpha = bits == 32 ? value[3] : 255;
  }
  return color;
}

// Calls put(storedIndex, value) for every stored pixel value in file order, expanding
// run-length packets (which may cross rows). False when the data ends early.
template <typename Put>
bool ForEachPixelValue(const ByteReader& in, size_t pos, bool rle, size_t count, int bytesPerPixel, Put put) {
  const uint8_t* data = in.data();
  size_t done = 0;
  while (done < count) {
    size_t packet = 1;
    bool repeat = false;
    if (rle) {
      if (!in.Has(pos, 1)) return false;
      uint8_t head = data[pos++];
      // The low seven bits hold the pixel count less one, so 0x83 repeats one value 4 times.
      // Cutting the packet at the pixels still wanted keeps put() from getting an index of `count`
      // or more.
      packet = std::min<size_t>((head & 0x7f) + 1, count - done);
      repeat = head & 0x80;
    }
    if (repeat) {
      if (!in.Has(pos, bytesPerPixel)) return false;
      for (size_t i = 0; i < packet; ++i) put(done + i, data + pos);
      // A repeat packet stores its value once, so the position moves on only after all its pixels
      // have read it.
      pos += bytesPerPixel;
    } else {
      if (!in.Has(pos, packet * bytesPerPixel)) return false;
      for (size_t i = 0; i < packet; ++i, pos += bytesPerPixel) put(done + i, data + pos);
    }
    done += packet;
  }
  return true;
}

// The least number of bytes that can hold `count` pixels: RLE packets carry at most 128.
size_t LeastPixelBytes(const TgaHeader& h, size_t count) {
  if (!h.Rle()) return count * h.BytesPerPixel();
  // A packet needs its head byte and at least one value. For 300 pixels of 24 bits that is 3
  // packets of 4 bytes, 12 in all.
  return (count + 127) / 128 * (1 + h.BytesPerPixel());
}

// Places the stored entries at their real indexes: a first index of 16 with 4 entries gives a
// palette of 20, whose first 16 keep the default colour. Entries past index 255 are dropped, since
// pixels are 8-bit indexes. The caller must have checked that the whole map lies inside the data.
std::vector<PixelColor> ReadColorMap(const ByteReader& in, size_t pos, const TgaHeader& h, bool& mapHasAlpha) {
  int entryBytes = (h.mapEntryBits + 7) / 8;
  size_t used = std::min<size_t>(size_t{h.mapFirst} + h.mapLength, 256);
  std::vector<PixelColor> palette(std::max<size_t>(used, 1));
  mapHasAlpha = false;
  for (size_t index = h.mapFirst; index < used; ++index) {
    palette[index] = ColorOfValue(in.data() + pos + (index - h.mapFirst) * entryBytes, h.mapEntryBits);
    // Makes mapHasAlpha meaningful for 32-bit entries only, which is why the caller tests the
    // entry size as well.
    if (h.mapEntryBits != 32) palette[index].alpha = 255;
    mapHasAlpha = mapHasAlpha || palette[index].alpha != 0;
  }
  return palette;
}

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, CxImage& image) {
  ByteReader in(data, size);
  std::optional<TgaHeader> header = ReadHeader(in);
  if (!header || !HeaderIsSupported(*header)) return false;
  const TgaHeader& h = *header;
  if (!CxImage::SizeAllowed(h.width, h.height)) return false;

  size_t pos = kHeaderSize + h.idLength;
  size_t mapBytes = h.mapType == 1 ? size_t{h.mapLength} * ((h.mapEntryBits + 7) / 8) : 0;
  if (!in.Has(pos, mapBytes)) return false;
  size_t mapPos = pos;
  pos += mapBytes;
  size_t count = size_t{h.width} * h.height;
  // Refuses a short file before any picture memory is reserved. With RLE this is only a lower
  // bound, so the walker still checks every packet.
  if (!in.Has(pos, LeastPixelBytes(h, count))) return false;

  CxImage picture;
  bool mapHasAlpha = false;
  std::vector<PixelColor> palette;
  bool alphaWanted = false;
  switch (h.Kind()) {
    case TgaKind::Mapped:
      palette = ReadColorMap(in, mapPos, h, mapHasAlpha);
      // A 32-bit map whose alpha values are all zero is taken as opaque.
      alphaWanted = h.mapEntryBits == 32 && mapHasAlpha;
      if (!picture.CreatePalette(h.width, h.height, palette, alphaWanted)) return false;
      break;
    case TgaKind::TrueColor:
      // The low four descriptor bits count the attribute bits of a pixel; 16-bit pixels get an
      // alpha channel only when that count is 1.
      alphaWanted = h.pixelBits == 32 || (h.pixelBits == 16 && (h.descriptor & 15) == 1);
      if (!picture.Create(h.width, h.height, alphaWanted)) return false;
      break;
    case TgaKind::Grey:
      alphaWanted = h.pixelBits == 16;
      if (!picture.CreatePalette(h.width, h.height, GreyPalette(), alphaWanted)) return false;
      break;
  }

  uint8_t* bits = picture.Bits();
  uint8_t* alpha = picture.AlphaBits();
  bool anyAlpha = false;
  const bool fromTop = h.descriptor & kTopOrigin;
  const bool fromRight = h.descriptor & kRightToLeft;
  const TgaKind kind = h.Kind();
  auto put = [&](size_t stored, const uint8_t* value) {
    // Turns the place in the file into a place in the picture, whose rows run from the top. In a 4
    // x 3 file stored from the bottom left, the first value has row 0, so y = 2 and at = 8.
    size_t row = stored / h.width;
    size_t column = stored % h.width;
    size_t y = fromTop ? row : h.height - 1 - row;
    size_t x = fromRight ? h.width - 1 - column : column;
    size_t at = y * h.width + x;
    uint8_t pixelAlpha = 255;
    if (kind == TgaKind::TrueColor) {
      PixelColor color = ColorOfValue(value, h.pixelBits);
      bits[at * 3] = color.red;
      bits[at * 3 + 1] = color.green;
      bits[at * 3 + 2] = color.blue;
      pixelAlpha = color.alpha;
    } else {
      bits[at] = value[0];
      if (kind == TgaKind::Grey && h.pixelBits == 16) pixelAlpha = value[1];
      // The bounds test matters because a map may hold fewer entries than an 8-bit index can name;
      // such a pixel keeps alpha 255.
      if (kind == TgaKind::Mapped && value[0] < palette.size()) pixelAlpha = palette[value[0]].alpha;
    }
    if (alpha) {
      alpha[at] = pixelAlpha;
      anyAlpha = anyAlpha || pixelAlpha != 0;
    }
  };
  if (!ForEachPixelValue(in, pos, h.Rle(), count, h.BytesPerPixel(), put)) return false;
  // Many writers leave the alpha bytes at zero without meaning transparency.
  if (alpha && !anyAlpha) picture.AlphaDelete();
  image = std::move(picture);
  return true;
}

bool EncodeTga(const CxImage& image, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  const int width = image.GetWidth();
  const int height = image.GetHeight();
  const bool withAlpha = image.AlphaIsValid();
  const int bytesPerPixel = withAlpha ? 4 : 3;
  out.assign(kHeaderSize, 0);
  out[2] = 2;  // uncompressed true colour
  out[12] = static_cast<uint8_t>(width);
  out[13] = static_cast<uint8_t>(width >> 8);
  out[14] = static_cast<uint8_t>(height);
  out[15] = static_cast<uint8_t>(height >> 8);
  out[16] = static_cast<uint8_t>(bytesPerPixel * 8);
  // Leaving the top-origin bit clear declares the first stored row to be the lowest one, so it
  // must agree with the loop below, which starts at height - 1.
  out[17] = withAlpha ? 8 : 0;  // alpha bits; rows from the bottom up
  std::vector<uint8_t> rgba = image.ToRgba();
  out.reserve(out.size() + rgba.size() / 4 * bytesPerPixel);
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* pixel = rgba.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x, pixel += 4) {
      // Targa stores blue first, so red and blue change places.
      out.insert(out.end(), {pixel[2], pixel[1], pixel[0]});
      if (withAlpha) out.push_back(pixel[3]);
    }
  }
  return true;
}

}  // namespace velmor
