/*
 * Decodes a JPEG 2000 picture from memory with OpenJPEG, either a JP2 file or a bare code stream,
 * told apart by their first bytes. Before the library sees anything, CodestreamOffset finds the
 * code stream and SizSegmentAcceptable checks the sizes it declares. The library then reads
 * through three callbacks that share one MemorySource, and its header is checked again before the
 * samples are decoded. Convert finally brings each component to 8 bits and full picture size
 * through a ComponentReader, and builds a grey palette picture or an RGB one.
 */
#include "imaging/codecs/Jp2Codec.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "imaging/codecs/GreyPalette.h"

namespace velmor {
namespace {

constexpr uint8_t kJp2Signature[12] = {0, 0, 0, 0x0c, 'j', 'P', ' ', ' ', 0x0d, 0x0a, 0x87, 0x0a};
constexpr uint8_t kCodestreamStart[4] = {0xff, 0x4f, 0xff, 0x51};  // SOC then SIZ
constexpr OPJ_SIZE_T kStreamChunk = 64 * 1024;
constexpr OPJ_UINT32 kMaxComponents = 4;
constexpr uint64_t kMaxTiles = 65535;    // tile indexes are 16-bit
// The last byte SizSegmentAcceptable reads is siz[37], at 4 + 37 = 41 from the start of the code
// stream, so 42 bytes are enough.
constexpr size_t kSizSegmentBytes = 42;  // SOC, then SIZ up to its component count

struct MemorySource {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// OpenJPEG takes -1, not 0, as the end of the data. `pos` never exceeds `size` in any of the
// callbacks, which keeps the subtraction from wrapping.
OPJ_SIZE_T ReadFromMemory(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  size_t n = std::min(count, source->size - source->pos);
  if (n == 0) return static_cast<OPJ_SIZE_T>(-1);
  std::memcpy(buffer, source->data + source->pos, n);
  source->pos += n;
  return n;
}

// Moves the position by `count` and returns the distance moved. Going back past the start fails,
// while going forward is shortened at the end: with 10 bytes left a skip of 25 returns 10, and the
// next one returns -1.
OPJ_OFF_T SkipInMemory(OPJ_OFF_T count, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  if (count < 0) {
    if (static_cast<uint64_t>(-count) > source->pos) return -1;
    source->pos -= static_cast<size_t>(-count);
    return count;
  }
  // At the end nothing can be skipped; 0 here would make the library retry for ever.
  if (source->pos == source->size && count > 0) return -1;
  size_t step = std::min<uint64_t>(static_cast<uint64_t>(count), source->size - source->pos);
  source->pos += step;
  return static_cast<OPJ_OFF_T>(step);
}

OPJ_BOOL SeekInMemory(OPJ_OFF_T offset, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  // An offset equal to the size is valid: it is the end position, from which the next read reports
  // the end.
  if (offset < 0 || static_cast<uint64_t>(offset) > source->size) return OPJ_FALSE;
  source->pos = static_cast<size_t>(offset);
  return OPJ_TRUE;
}

// Swallows the library's messages; failures are noticed through return values alone.
void Quiet(const char*, void*) {}

// These deleters let DecodeJp2 return at any step without leaking what the library has handed out
// so far.
struct CodecDeleter {
  void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
  void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter {
  void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
using CodecPtr = std::unique_ptr<opj_codec_t, CodecDeleter>;
using StreamPtr = std::unique_ptr<opj_stream_t, StreamDeleter>;
using ImagePtr = std::unique_ptr<opj_image_t, ImageDeleter>;

bool StartsWith(const uint8_t* data, size_t size, const uint8_t* prefix, size_t length) {
  return size >= length && std::memcmp(data, prefix, length) == 0;
}

uint32_t BigEndian32(const uint8_t* p) {
  // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not
  // fit an int.
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Where the code stream starts: at once for a bare stream, inside the 'jp2c' box of a JP2 file.
std::optional<size_t> CodestreamOffset(const uint8_t* data, size_t size, OPJ_CODEC_FORMAT format) {
  if (format == OPJ_CODEC_J2K) return 0;
  size_t pos = 0;
  // Each box starts with a 4-byte length, which counts the header too, and a 4-byte type.
  while (size - pos >= 8) {
    uint64_t length = BigEndian32(data + pos);
    size_t header = 8;
    // A length of 1 means that the real one follows as 64 bits, making the header 16 bytes; a
    // length of 0 means that the box runs to the end of the file.
    if (length == 1) {
      if (size - pos < 16) return std::nullopt;
      length = uint64_t{BigEndian32(data + pos + 8)} << 32 | BigEndian32(data + pos + 12);
      header = 16;
    } else if (length == 0) {
      length = size - pos;
    }
    if (std::memcmp(data + pos + 4, "jp2c", 4) == 0) return pos + header;
    // Checked before moving on: a box shorter than its header could keep the loop from advancing,
    // and one longer than the rest would push `pos` past `size` and make the subtraction wrap.
    if (length < header || length > size - pos) return std::nullopt;
    pos += length;
  }
  return std::nullopt;
}

// Checks the picture size, tile count and component count that the SIZ segment declares,
// before the library allocates anything for them.
bool SizSegmentAcceptable(const uint8_t* data, size_t size, size_t at) {
  // The first test protects the subtraction in the second.
  if (size < at || size - at < kSizSegmentBytes || !StartsWith(data + at, size - at, kCodestreamStart, 4)) {
    return false;
  }
  // From here the segment's length and capability fields take 4 bytes, so the grid size starts at
  // siz + 4.
  const uint8_t* siz = data + at + 4;  // past SOC and the SIZ marker
  uint32_t gridWidth = BigEndian32(siz + 4), gridHeight = BigEndian32(siz + 8);
  uint32_t left = BigEndian32(siz + 12), top = BigEndian32(siz + 16);
  uint32_t tileWidth = BigEndian32(siz + 20), tileHeight = BigEndian32(siz + 24);
  uint32_t tileLeft = BigEndian32(siz + 28), tileTop = BigEndian32(siz + 32);
  unsigned components = siz[36] << 8 | siz[37];
  // These comparisons have to precede the unsigned subtractions below, which would wrap otherwise.
  if (gridWidth <= left || gridHeight <= top || tileWidth == 0 || tileHeight == 0) return false;
  if (tileLeft > left || tileTop > top) return false;
  if (!CxImage::SizeAllowed(gridWidth - left, gridHeight - top)) return false;
  // Rounds up to whole tiles, in 64 bits so that the sum cannot wrap: a grid of 1000 with tiles of
  // 256 from 0 needs (1000 + 255) / 256 = 4.
  uint64_t tilesAcross = (uint64_t{gridWidth} - tileLeft + tileWidth - 1) / tileWidth;
  uint64_t tilesDown = (uint64_t{gridHeight} - tileTop + tileHeight - 1) / tileHeight;
  return tilesAcross * tilesDown <= kMaxTiles && components >= 1 && components <= kMaxComponents;
}

// Reads one component's samples scaled to 8 bits, picked by nearest position when the
// component is subsampled.
class ComponentReader {
 public:
  // Keeps a reference to the component, so the decoded image must outlive the reader. `width` and
  // `height` are those of the whole picture, not of the component.
  ComponentReader(const opj_image_comp_t& component, uint32_t width, uint32_t height)
      : c_(component), width_(width), height_(height) {}

  // Has to hold before At is called, which reads the samples and shifts by the precision without
  // checking either.
  bool Usable() const { return c_.data != nullptr && c_.w > 0 && c_.h > 0 && c_.prec >= 1 && c_.prec <= 31; }

  uint8_t At(uint32_t x, uint32_t y) const {
    // Scales the position to the component's own grid: for a component 50 wide in a picture 100
    // wide, x = 99 gives 49. The minimum keeps the index inside the component.
    uint64_t cx = std::min<uint64_t>(uint64_t{x} * c_.w / width_, c_.w - 1);
    uint64_t cy = std::min<uint64_t>(uint64_t{y} * c_.h / height_, c_.h - 1);
    int64_t value = c_.data[cy * c_.w + cx];
    // Moves signed samples into the unsigned range: at 8 bits, -128 becomes 0 and 127 becomes 255.
    if (c_.sgnd) value += int64_t{1} << (c_.prec - 1);
    const int64_t top = (int64_t{1} << c_.prec) - 1;
    value = std::clamp<int64_t>(value, 0, top);
    // Deeper samples lose their low bits, so 4095 at 12 bits becomes 255.
    if (c_.prec >= 8) return static_cast<uint8_t>(value >> (c_.prec - 8));
    // Shallower samples are stretched to the full range with rounding: 16 at 5 bits gives (16 *
    // 255 + 15) / 31 = 132.
    return static_cast<uint8_t>((value * 255 + top / 2) / top);
  }

 private:
  const opj_image_comp_t& c_;
  uint32_t width_;
  uint32_t height_;
};

// Adding 0.5 makes the cast round to nearest, and the clamp comes before it because converting an
// out-of-range double to a byte is undefined.
uint8_t ClampByte(double value) { return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); }

void ToRgb(OPJ_COLOR_SPACE space, const uint8_t in[4], uint8_t out[3]) {
  if (space == OPJ_CLRSPC_SYCC || space == OPJ_CLRSPC_EYCC) {
    // The two colour differences are stored around 128, so they are centred on 0 first; 128 in
    // both gives a plain grey.
    double y = in[0], cb = in[1] - 128.0, cr = in[2] - 128.0;
    out[0] = ClampByte(y + 1.402 * cr);
    out[1] = ClampByte(y - 0.344136 * cb - 0.714136 * cr);
    out[2] = ClampByte(y + 1.772 * cb);
  } else if (space == OPJ_CLRSPC_CMYK) {
    // Samples are amounts of ink, with 255 as full ink, and black darkens all three channels: cyan
    // 55 with black 55 gives a red of 200 * 200 / 255 = 156.
    for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>((255 - in[i]) * (255 - in[3]) / 255);
  } else {
    std::copy_n(in, 3, out);
  }
}

bool Convert(const opj_image_t& decoded, uint32_t width, uint32_t height, CxImage& picture) {
  const uint32_t count = std::min(decoded.numcomps, kMaxComponents);
  if (count == 0 || decoded.comps == nullptr) return false;
  std::vector<ComponentReader> readers;
  for (uint32_t i = 0; i < count; ++i) {
    readers.emplace_back(decoded.comps[i], width, height);
    if (!readers.back().Usable()) return false;
  }
  const bool grey = count <= 2;
  // Four components are CMYK only if the file says so; otherwise the fourth is alpha.
  const bool cmyk = decoded.color_space == OPJ_CLRSPC_CMYK && count == 4;
  const bool withAlpha = count == 2 || (count == 4 && !cmyk);
  // A CMYK claim without four components has no usable black channel, so the samples are taken as
  // RGB.
  const OPJ_COLOR_SPACE space = decoded.color_space == OPJ_CLRSPC_CMYK && !cmyk ? OPJ_CLRSPC_SRGB : decoded.color_space;
  bool created =
      grey ? picture.CreatePalette(width, height, GreyPalette(), withAlpha) : picture.Create(width, height, withAlpha);
  if (!created) return false;
  uint8_t* bits = picture.Bits();
  uint8_t* alpha = picture.AlphaBits();
  uint8_t samples[4] = {0, 0, 0, 0};
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      size_t at = size_t{y} * width + x;
      for (uint32_t i = 0; i < count; ++i) samples[i] = readers[i].At(x, y);
      if (grey) {
        bits[at] = samples[0];
      } else {
        ToRgb(space, samples, bits + at * 3);
      }
      // Where there is an alpha channel it is the last component: the second beside grey, the
      // fourth beside RGB.
      if (alpha) alpha[at] = samples[count - 1];
    }
  }
  return true;
}

}  // namespace

bool DecodeJp2(const uint8_t* data, size_t size, CxImage& image) {
  OPJ_CODEC_FORMAT format;
  if (StartsWith(data, size, kJp2Signature, sizeof(kJp2Signature))) {
    format = OPJ_CODEC_JP2;
  } else if (StartsWith(data, size, kCodestreamStart, sizeof(kCodestreamStart))) {
    format = OPJ_CODEC_J2K;
  } else {
    return false;
  }
  std::optional<size_t> codestream = CodestreamOffset(data, size, format);
  if (!codestream || !SizSegmentAcceptable(data, size, *codestream)) return false;
  // Reading starts at the beginning even for a JP2 file, because the library's JP2 codec parses
  // the boxes itself; the offset found above serves only the size check. `source` is declared
  // before the stream so that it outlives it.
  MemorySource source{data, size, 0};
  StreamPtr stream(opj_stream_create(kStreamChunk, OPJ_TRUE));
  CodecPtr codec(opj_create_decompress(format));
  if (!stream || !codec) return false;
  // No release function is given, since the source lives on this stack frame.
  opj_stream_set_user_data(stream.get(), &source, nullptr);
  // The library works out from this length how many bytes are left.
  opj_stream_set_user_data_length(stream.get(), size);
  opj_stream_set_read_function(stream.get(), ReadFromMemory);
  opj_stream_set_skip_function(stream.get(), SkipInMemory);
  opj_stream_set_seek_function(stream.get(), SeekInMemory);
  opj_set_info_handler(codec.get(), Quiet, nullptr);
  opj_set_warning_handler(codec.get(), Quiet, nullptr);
  opj_set_error_handler(codec.get(), Quiet, nullptr);

  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  if (!opj_setup_decoder(codec.get(), &parameters)) return false;
  // A truncated code stream is an error, not a partly grey picture.
  opj_decoder_set_strict_mode(codec.get(), OPJ_TRUE);

  opj_image_t* raw = nullptr;
  if (!opj_read_header(stream.get(), codec.get(), &raw)) return false;
  // Takes ownership at once, so the returns below release the image.
  ImagePtr decoded(raw);
  // Checked again on what the library read, before it allocates the samples.
  if (decoded->x1 <= decoded->x0 || decoded->y1 <= decoded->y0) return false;
  const uint32_t width = decoded->x1 - decoded->x0;
  const uint32_t height = decoded->y1 - decoded->y0;
  if (!CxImage::SizeAllowed(width, height) || decoded->numcomps == 0 || decoded->numcomps > kMaxComponents) {
    return false;
  }
  // Both calls must succeed: the second reads what remains of the stream after the picture, so an
  // error there fails the decoding too.
  if (!opj_decode(codec.get(), stream.get(), decoded.get()) || !opj_end_decompress(codec.get(), stream.get())) {
    return false;
  }
  // `image` is replaced only after the conversion has succeeded, so it keeps its old content on
  // every failure.
  CxImage picture;
  if (!Convert(*decoded, width, height, picture)) return false;
  image = std::move(picture);
  return true;
}

}  // namespace velmor
