#include "imaging/codecs/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "imaging/codecs/SizeBudget.h"

namespace velmor {

namespace {

// libpng reports errors by a long jump back into the function that called setjmp. Those
// functions (ReadPng, WritePng) therefore hold no objects with destructors; everything they
// fill is owned by their callers.

struct MemoryInput {
  const uint8_t* data;
  size_t size;
  size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (count > input->size - input->at) png_error(png, "data ends early");
  std::memcpy(out, input->data + input->at, count);
  input->at += count;
}

void WriteToMemory(png_structp png, png_bytep data, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    out->insert(out->end(), data, data + count);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}
void IgnoreWarning(png_structp, png_const_charp) {}
void JumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

struct ReadHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~ReadHandles() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct WriteHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteHandles() { png_destroy_write_struct(&png, &info); }
};

// Deflate packs at most 258 bytes into 2 bits.
constexpr uint64_t kBestDeflateRatio = 1032;

// Whether the file is long enough for the rows it claims, each a filter byte and its packed
// samples, at deflate's best packing.
bool FileCanHoldRows(png_structp png, png_infop info) {
  const uint64_t width = png_get_image_width(png, info);
  const uint64_t bitsPerPixel = uint64_t{png_get_bit_depth(png, info)} * png_get_channels(png, info);
  const uint64_t rawBytes = png_get_image_height(png, info) * (1 + (width * bitsPerPixel + 7) / 8);
  return FileCanHold(static_cast<MemoryInput*>(png_get_io_ptr(png))->size, rawBytes, kBestDeflateRatio, 1);
}

// Sets the transformations that bring every file to 8-bit indexes, RGB or RGBA, and makes the
// picture. False when the size is over the budget or more than the file can hold.
bool PrepareRead(png_structp png, png_infop info, CxImage& image) {
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  if (!CxImage::SizeAllowed(width, height) || !FileCanHoldRows(png, info)) return false;
  int colorType = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);
  } else {
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
      png_set_expand_gray_1_2_4_to_8(png);
      png_set_gray_to_rgb(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  int channels = png_get_channels(png, info);
  if (colorType != PNG_COLOR_TYPE_PALETTE) return image.Create(width, height, channels == 4);
  png_colorp entries = nullptr;
  int count = 0;
  if (!png_get_PLTE(png, info, &entries, &count) || count <= 0) return false;
  std::vector<PixelColor> palette(std::min(count, 256));
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = {entries[i].red, entries[i].green, entries[i].blue, 255};
  return image.CreatePalette(width, height, palette, png_get_valid(png, info, PNG_INFO_tRNS) != 0);
}

// Copies one decoded row (indexes, RGB or RGBA) into the picture's colour and alpha planes.
void StoreRow(png_structp png, png_infop info, const uint8_t* row, size_t y, CxImage& image) {
  const size_t width = image.GetWidth();
  uint8_t* alpha = image.AlphaBits() != nullptr ? image.AlphaBits() + y * width : nullptr;
  if (image.IsPalette()) {
    std::memcpy(image.Bits() + y * width, row, width);
    if (alpha == nullptr) return;
    png_bytep transparency = nullptr;
    int transparent = 0;
    png_get_tRNS(png, info, &transparency, &transparent, nullptr);
    for (size_t x = 0; x < width; ++x) alpha[x] = row[x] < transparent ? transparency[row[x]] : 255;
    return;
  }
  uint8_t* colors = image.Bits() + y * width * 3;
  if (alpha == nullptr) {
    std::memcpy(colors, row, width * 3);
    return;
  }
  for (size_t x = 0; x < width; ++x) {
    std::memcpy(colors + x * 3, row + x * 4, 3);
    alpha[x] = row[x * 4 + 3];
  }
}

// Interlaced files need all rows at hand while the passes fill them in; others are read one
// row at a time, so that a large picture is not held twice.
bool ReadPng(png_structp png, png_infop info, CxImage& image, std::vector<uint8_t>& rows,
             std::vector<png_bytep>& rowPointers) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, CxImage::kMaxSide, CxImage::kMaxSide);
  png_read_info(png, info);
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  if (!PrepareRead(png, info, image)) return false;
  const size_t rowBytes = png_get_rowbytes(png, info);
  const size_t height = image.GetHeight();
  if (interlaced) {
    rows.resize(rowBytes * height);
    rowPointers.resize(height);
    for (size_t y = 0; y < height; ++y) rowPointers[y] = rows.data() + y * rowBytes;
    png_read_image(png, rowPointers.data());
    for (size_t y = 0; y < height; ++y) StoreRow(png, info, rowPointers[y], y, image);
  } else {
    rows.resize(rowBytes);
    for (size_t y = 0; y < height; ++y) {
      png_read_row(png, rows.data(), nullptr);
      StoreRow(png, info, rows.data(), y, image);
    }
  }
  png_read_end(png, nullptr);
  png_charp name = nullptr;
  int compression = 0;
  png_bytep profile = nullptr;
  png_uint_32 profileSize = 0;
  if (png_get_iCCP(png, info, &name, &compression, &profile, &profileSize))
    image.SetColourProfile(profile, profileSize);
  return true;
}

bool WritePng(png_structp png, png_infop info, const CxImage& image, std::vector<uint8_t>& rows,
              std::vector<png_bytep>& rowPointers) {
  if (setjmp(png_jmpbuf(png))) return false;
  const bool palette = image.IsPalette() && !image.AlphaIsValid();
  const bool withAlpha = image.AlphaIsValid();
  const size_t width = image.GetWidth();
  const size_t channels = palette ? 1 : withAlpha ? 4 : 3;
  int colorType = palette ? PNG_COLOR_TYPE_PALETTE : withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, image.GetWidth(), image.GetHeight(), 8, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_color entries[256];
    int count = static_cast<int>(image.Palette().size());
    for (int i = 0; i < count; ++i) {
      entries[i] = {image.Palette()[i].red, image.Palette()[i].green, image.Palette()[i].blue};
    }
    png_set_PLTE(png, info, entries, count);
  }
  if (palette) {
    rows.assign(image.Bits(), image.Bits() + width * image.GetHeight());
  } else if (withAlpha) {
    rows = image.ToRgba();
  } else {
    rows.assign(image.Bits(), image.Bits() + width * 3 * image.GetHeight());
  }
  rowPointers.resize(image.GetHeight());
  for (size_t y = 0; y < rowPointers.size(); ++y) rowPointers[y] = rows.data() + y * width * channels;
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  return true;
}

// Whether the chunks before the pixels read and the size they give is allowed and fits the file.
bool HeaderReads(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, CxImage::kMaxSide, CxImage::kMaxSide);
  png_read_info(png, info);
  return CxImage::SizeAllowed(png_get_image_width(png, info), png_get_image_height(png, info)) &&
         FileCanHoldRows(png, info);
}

// The reading handles over `input`; false when the bytes do not begin as a PNG file does.
bool OpenRead(ReadHandles& handles, MemoryInput& input) {
  if (input.size < 8 || png_sig_cmp(input.data, 0, 8) != 0) return false;
  handles.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
  if (handles.png == nullptr) return false;
  handles.info = png_create_info_struct(handles.png);
  if (handles.info == nullptr) return false;
  png_set_read_fn(handles.png, &input, ReadFromMemory);
  return true;
}

}  // namespace

bool PngHeaderAccepted(const uint8_t* data, size_t size) {
  ReadHandles handles;
  MemoryInput input{data, size, 0};
  return OpenRead(handles, input) && HeaderReads(handles.png, handles.info);
}

bool DecodePng(const uint8_t* data, size_t size, CxImage& image) {
  ReadHandles handles;
  MemoryInput input{data, size, 0};
  if (!OpenRead(handles, input)) return false;
  std::vector<uint8_t> rows;
  std::vector<png_bytep> rowPointers;
  if (ReadPng(handles.png, handles.info, image, rows, rowPointers)) return true;
  image.Destroy();
  return false;
}

bool EncodePng(const CxImage& image, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  WriteHandles handles;
  handles.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
  if (handles.png == nullptr) return false;
  handles.info = png_create_info_struct(handles.png);
  if (handles.info == nullptr) return false;
  out.clear();
  png_set_write_fn(handles.png, &out, WriteToMemory, FlushNothing);
  std::vector<uint8_t> rows;
  std::vector<png_bytep> rowPointers;
  return WritePng(handles.png, handles.info, image, rows, rowPointers);
}

}  // namespace velmor
