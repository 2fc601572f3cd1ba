/*
 * Reads the first frame of a GIF held in memory into a palette picture, and writes a picture as a
 * GIF of one frame, with giflib doing the coding through read and write callbacks. Decoding is
 * strictly sequential: FindFirstFrame walks the records and leaves giflib at the frame's pixel
 * data, then ReadFrame checks the sizes and reads the rows, given the transparent index found on
 * the way. Encoding works on a copy of the picture, because ChooseTransparentIndex may change its
 * palette and pixels. That choice has to come before WriteGif, which stores the palette ahead of
 * the pixels.
 */
#include "imaging/codecs/GifCodec.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "imaging/codecs/SizeBudget.h"

namespace velmor {

namespace {

struct MemoryInput {
  const uint8_t* data;
  size_t size;
  size_t at;
};

// Gives giflib at most the bytes that are left. `at` never passes `size`, so the subtraction
// cannot wrap, and at the end a count smaller than asked for tells giflib that the data ran out.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* input = static_cast<MemoryInput*>(gif->UserData);
  size_t available = std::min(static_cast<size_t>(std::max(count, 0)), input->size - input->at);
  std::memcpy(out, input->data + input->at, available);
  input->at += available;
  return static_cast<int>(available);
}

int WriteToMemory(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  // An exception must not unwind through giflib's C code, so running out of memory is reported as
  // a short write, which giflib turns into an error.
  try {
    out->insert(out->end(), data, data + count);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return count;
}

// Closes the giflib handle on every way out of DecodeGif; it stays null when opening failed.
struct Decoder {
  GifFileType* gif = nullptr;
  ~Decoder() {
    int error = 0;
    if (gif != nullptr) DGifCloseFile(gif, &error);
  }
};

// Skips extensions up to the first frame, remembering the transparent index of its
// graphics control block; -1 when there is none. False when no frame follows.
bool FindFirstFrame(GifFileType* gif, int& transparent) {
  transparent = -1;
  while (true) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
    // Reading the descriptor fills gif->Image, which ReadFrame relies on.
    if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) == GIF_OK;
    if (type != EXTENSION_RECORD_TYPE) return false;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    // The first byte of a block is its length and the data follow it. If several control blocks
    // precede the frame, the last one that parses decides the index.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
      GraphicsControlBlock control;
      if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
    }
    // The remaining sub-blocks have to be read up to the terminator, which giflib reports as a
    // null block, before the next record type can be read.
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    }
  }
}

// LZW packs at most about 4096 pixels into one 12-bit code, once its table holds a run that
// long.
constexpr uint64_t kBestLzwPixels = 4096 * 2;
// Two 12-bit codes fill exactly three bytes, hence the doubled pixel count above: at best 8192
// pixels from 3 bytes.
constexpr uint64_t kBestLzwBytes = 3;

bool ReadFrame(GifFileType* gif, size_t fileBytes, int transparent, CxImage& image) {
  const GifImageDesc& frame = gif->Image;
  if (frame.Left < 0 || frame.Top < 0 || !CxImage::SizeAllowed(frame.Width, frame.Height)) return false;
  // The frame's own colour map takes precedence over the global one.
  const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  if (map == nullptr || map->ColorCount <= 0) return false;
  // The picture grows when the frame reaches past the logical screen: a screen 100 wide with a
  // frame of width 90 at Left 20 gives 110. The sums are 64-bit so that they cannot overflow
  // before SizeAllowed sees them.
  const int64_t width = std::max<int64_t>(gif->SWidth, int64_t{frame.Left} + frame.Width);
  const int64_t height = std::max<int64_t>(gif->SHeight, int64_t{frame.Top} + frame.Height);
  std::vector<PixelColor> palette(std::min(map->ColorCount, 256));
  for (size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue, 255};
  }
  // Width is at least Left + frame.Width, so equality also means that Left is 0, and likewise for
  // Top.
  const bool coversScreen = frame.Width == width && frame.Height == height;
  if (!CxImage::SizeAllowed(width, height) ||
      !FileCanHold(fileBytes, static_cast<uint64_t>(width) * height, kBestLzwPixels, kBestLzwBytes) ||
      !image.CreatePalette(static_cast<int>(width), static_cast<int>(height), palette,
                           transparent >= 0 || !coversScreen)) {
    return false;
  }
  uint8_t* alpha = image.AlphaBits();
  // Only the frame's rectangle is written below, so the area around it has to start out
  // transparent.
  if (alpha != nullptr && !coversScreen) std::fill_n(alpha, width * height, 0);

  std::vector<GifPixelType> line(frame.Width);
  // Reads the next stored line into row y of the frame, shifted by the frame's position. With a
  // picture 110 wide, Top 2 and Left 20, row 3 starts at 5 * 110 + 20 = 570.
  auto readRow = [&](int y) {
    if (DGifGetLine(gif, line.data(), frame.Width) != GIF_OK) return false;
    size_t start = static_cast<size_t>(frame.Top + y) * width + frame.Left;
    std::copy(line.begin(), line.end(), image.Bits() + start);
    if (alpha != nullptr) {
      for (int x = 0; x < frame.Width; ++x) alpha[start + x] = line[x] == transparent ? 0 : 255;
    }
    return true;
  };
  // Interlaced rows are stored in four passes, and giflib returns them in stored order. For a
  // height of 10 the passes fill rows 0 8, then 4, then 2 6, then 1 3 5 7 9.
  if (frame.Interlace) {
    constexpr std::array<int, 4> kFirstRow = {0, 4, 2, 1};
    constexpr std::array<int, 4> kRowStep = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int y = kFirstRow[pass]; y < frame.Height; y += kRowStep[pass]) {
        if (!readRow(y)) return false;
      }
    }
  } else {
    for (int y = 0; y < frame.Height; ++y) {
      if (!readRow(y)) return false;
    }
  }
  return true;
}

// The index that transparent pixels get: one that no opaque pixel uses, else a new palette
// entry, else the least used entry whose pixels move to the nearest other colour.
int ChooseTransparentIndex(CxImage& picture) {
  const size_t count = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight();
  const uint8_t* alpha = picture.AlphaBits();
  // Counts opaque pixels only, with the same threshold of 128 that WriteGif uses; the two must
  // agree, or a visible pixel could get the transparent index.
  std::array<size_t, 256> opaqueUse{};
  bool anyTransparent = false;
  for (size_t i = 0; i < count; ++i) {
    if (alpha[i] < 128) {
      anyTransparent = true;
    } else {
      ++opaqueUse[picture.Bits()[i]];
    }
  }
  // With -1 WriteGif writes no graphics control block.
  if (!anyTransparent) return -1;
  std::vector<PixelColor> palette = picture.Palette();
  for (size_t i = 0; i < palette.size(); ++i) {
    if (opaqueUse[i] == 0) return static_cast<int>(i);
  }
  if (palette.size() < 256) {
    palette.push_back(PixelColor{});
    picture.SetPalette(palette);
    return static_cast<int>(palette.size() - 1);
  }
  // Here all 256 entries are in use by opaque pixels, so the rarest is given up; the lowest index
  // wins a tie.
  const int freed = static_cast<int>(std::min_element(opaqueUse.begin(), opaqueUse.end()) - opaqueUse.begin());
  int nearest = freed == 0 ? 1 : 0;
  // Larger than any possible distance (3 * 255 * 255 = 195075), so the first candidate always
  // replaces the starting value.
  int nearestDistance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    int dr = palette[i].red - palette[freed].red;
    int dg = palette[i].green - palette[freed].green;
    int db = palette[i].blue - palette[freed].blue;
    if (i != freed && dr * dr + dg * dg + db * db < nearestDistance) {
      nearestDistance = dr * dr + dg * dg + db * db;
      nearest = i;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    // Transparent pixels can keep their old index, since WriteGif overrides it from the alpha
    // channel.
    if (picture.Bits()[i] == freed && alpha[i] >= 128) picture.Bits()[i] = static_cast<uint8_t>(nearest);
  }
  return freed;
}

bool WriteGif(GifFileType* gif, const CxImage& picture, int transparent) {
  // giflib accepts only colour maps whose size is a power of two, so the palette is padded with
  // black: 5 colours make a map of 8.
  int mapSize = 2;
  while (mapSize < static_cast<int>(picture.Palette().size())) mapSize *= 2;
  std::vector<GifColorType> colors(mapSize, GifColorType{0, 0, 0});
  for (size_t i = 0; i < picture.Palette().size(); ++i) {
    colors[i] = {picture.Palette()[i].red, picture.Palette()[i].green, picture.Palette()[i].blue};
  }
  ColorMapObject* map = GifMakeMapObject(mapSize, colors.data());
  if (map == nullptr) return false;
  const int width = picture.GetWidth();
  // The version goes out with the screen descriptor, so it has to be set first; transparency needs
  // GIF89a.
  EGifSetGifVersion(gif, transparent >= 0);
  bool ok = EGifPutScreenDesc(gif, width, picture.GetHeight(), 8, 0, map) == GIF_OK;
  // giflib keeps its own copy of the map, so this one can go whether or not the call succeeded.
  GifFreeMapObject(map);
  if (ok && transparent >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof block, block) == GIF_OK;
  }
  // Without a local colour map the frame uses the global one written above.
  ok = ok && EGifPutImageDesc(gif, 0, 0, width, picture.GetHeight(), false, nullptr) == GIF_OK;
  // The row is copied because transparent pixels get their index here and giflib takes a writable
  // buffer.
  std::vector<GifPixelType> line(width);
  for (int y = 0; ok && y < picture.GetHeight(); ++y) {
    const size_t start = static_cast<size_t>(y) * width;
    std::copy_n(picture.Bits() + start, width, line.begin());
    if (transparent >= 0) {
      for (int x = 0; x < width; ++x) {
        if (picture.AlphaBits()[start + x] < 128) line[x] = static_cast<GifPixelType>(transparent);
      }
    }
    ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
  }
  return ok;
}

}  // namespace

bool DecodeGif(const uint8_t* data, size_t size, CxImage& image) {
  MemoryInput input{data, size, 0};
  int error = 0;
  Decoder decoder;
  decoder.gif = DGifOpen(&input, ReadFromMemory, &error);
  int transparent = -1;
  // Any failure empties `image`, including one halfway through the rows, so no partly filled
  // picture reaches the caller.
  if (decoder.gif == nullptr || !FindFirstFrame(decoder.gif, transparent) ||
      !ReadFrame(decoder.gif, size, transparent, image)) {
    image.Destroy();
    return false;
  }
  return true;
}

bool EncodeGif(const CxImage& image, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  // Both the colour reduction and the choice of a transparent index modify the picture, and the
  // caller's must stay as it is.
  CxImage picture = image;
  if (!picture.IsPalette() && !picture.DecreaseBpp(8, true)) return false;
  const int transparent = picture.AlphaIsValid() ? ChooseTransparentIndex(picture) : -1;
  out.clear();
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToMemory, &error);
  if (gif == nullptr) return false;
  bool ok = WriteGif(gif, picture, transparent);
  // Closing comes first in the expression so that it also runs after a failed write: it frees the
  // handle and writes the trailer. After a failure `out` may hold part of a file.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  return ok;
}

}  // namespace velmor
