/*
 * Builds small JPEG, PNG, GIF and TIFF files in memory from raw samples, for tests that need
 * layouts chosen exactly. The JPEG, PNG and GIF writers collect the codec library's output in a
 * vector, while the TIFF writer goes through a scratch file and reads it back. Another group of
 * functions puts PNG chunks and a TIFF directory together byte by byte, so that a header can claim
 * a size its data does not have. Sample vectors must be long enough for the stated width, height
 * and depth, since rows are taken from them by offset.
 */
#include "CodecFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

#include "core/FileIo.h"

namespace velmor::test {

// `samples` must hold width * height * components bytes, top row first. The standard error manager
// ends the process on a codec error, so a call that returns has a complete file.
std::vector<uint8_t> WriteJpeg(int width, int height, JpegKind kind, const std::vector<uint8_t>& samples,
                               const std::vector<uint8_t>& icc) {
  jpeg_compress_struct codec;
  jpeg_error_mgr errors;
  codec.err = jpeg_std_error(&errors);
  jpeg_create_compress(&codec);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The library allocates `buffer` and may replace it as the file grows. Pointer and size are
  // final only after jpeg_finish_compress, and the memory is the caller's to free.
  jpeg_mem_dest(&codec, &buffer, &size);
  codec.image_width = width;
  codec.image_height = height;
  const bool cmyk = kind == JpegKind::Cmyk || kind == JpegKind::AdobeCmyk;
  codec.input_components = kind == JpegKind::Grey ? 1 : cmyk ? 4 : 3;
  codec.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  // The defaults are derived from in_color_space, so they come after it; they would also overwrite
  // a quality or progression set earlier.
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, 95, TRUE);
  if (cmyk) {
    jpeg_set_colorspace(&codec, JCS_CMYK);
    // jpeg_set_colorspace turns the Adobe marker on for CMYK, so the flag has to be set after that
    // call for the plain kind to stay unmarked.
    codec.write_Adobe_marker = kind == JpegKind::AdobeCmyk;
  }
  if (kind == JpegKind::ProgressiveRgb) jpeg_simple_progression(&codec);
  jpeg_start_compress(&codec, TRUE);
  // The profile goes into markers, which the library accepts only between the start of compression
  // and the first scanline.
  if (!icc.empty()) jpeg_write_icc_profile(&codec, icc.data(), static_cast<unsigned int>(icc.size()));
  std::vector<uint8_t> row(static_cast<size_t>(width) * codec.input_components);
  while (codec.next_scanline < codec.image_height) {
    // Each row is copied because the inversion below must not touch the caller's samples, and
    // because the library takes a non-const row pointer.
    std::memcpy(row.data(), &samples[codec.next_scanline * row.size()], row.size());
    if (kind == JpegKind::AdobeCmyk) {
      // Red as inks, 0 255 255 0, is stored as 255 0 0 255.
      for (uint8_t& value : row) value = static_cast<uint8_t>(255 - value);
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&codec, &pointer, 1);
  }
  jpeg_finish_compress(&codec);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&codec);
  std::free(buffer);
  return out;
}

namespace {

// A libpng write callback: the I/O pointer is the vector that WritePng passed to png_set_write_fn.
void AppendToVector(png_structp png, png_bytep data, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// There is nothing to flush in a vector, but the function is needed: given null, libpng would
// install its default flush, which treats the I/O pointer as a FILE.
void NoFlush(png_structp) {}

// giflib takes a returned count smaller than the one requested as a write error, so the full count
// is returned.
int AppendGif(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + count);
  return count;
}

// Most significant byte first, as PNG wants it: 70000 becomes 00 01 11 70.
void PutBig32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Least significant byte first, and only the lowest `bytes` bytes: the value 8 in 4 bytes becomes
// 08 00 00 00.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

// Palette and transparency are set before png_write_info, which writes their chunks ahead of the
// picture data.
std::vector<uint8_t> WritePng(const PngSpec& spec) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendToVector, NoFlush);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) {
    std::vector<png_color> entries;
    // Three bytes make one entry; an incomplete group at the end is left out.
    for (size_t i = 0; i + 2 < spec.palette.size(); i += 3) {
      entries.push_back({spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
    }
    png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
  }
  if (!spec.paletteAlpha.empty()) {
    png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
  }
  if (!spec.colorKey.empty()) {
    png_color_16 key{};
    // libpng reads `gray` for a grey file and the three colour fields for an RGB one, so setting
    // `gray` in both cases does no harm.
    key.gray = spec.colorKey[0];
    if (spec.colorKey.size() == 3) {
      key.red = spec.colorKey[0];
      key.green = spec.colorKey[1];
      key.blue = spec.colorKey[2];
    }
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  // PNG stores 16-bit samples high byte first, so the swap suits a little-endian host. As a change
  // to the row data it is requested after the header has been written.
  if (spec.bitDepth == 16) png_set_swap(png);  // rows hold 16-bit samples in host order
  // Taking the row length from the data also suits packed depths: four 1-bit pixels are a row of
  // one byte. `rows` must therefore hold exactly `height` equal rows.
  const size_t rowBytes = spec.rows.size() / spec.height;
  std::vector<png_bytep> pointers;
  for (int y = 0; y < spec.height; ++y) pointers.push_back(const_cast<uint8_t*>(&spec.rows[y * rowBytes]));
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> WriteGif(const GifSpec& spec) {
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendGif, &error);
  std::vector<GifColorType> colors;
  for (size_t i = 0; i + 2 < spec.colors.size(); i += 3) {
    colors.push_back({spec.colors[i], spec.colors[i + 1], spec.colors[i + 2]});
  }
  // giflib returns no map for a number of colours that is not a power of two.
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colors.size()), colors.data());
  // Selects the 89a version, the one that defines the graphics control extension used for
  // transparency.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, spec.screenWidth, spec.screenHeight, 8, 0, map);
  if (spec.transparent >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, spec.transparent};
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    // The control block applies to the image that follows it, so it is written before the image
    // descriptor.
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
  }
  EGifPutImageDesc(gif, spec.left, spec.top, spec.width, spec.height, spec.interlaced, nullptr);
  std::vector<int> order;
  if (spec.interlaced) {
    // giflib writes lines in the order it is given them, so the four interlace passes are laid out
    // here. For 10 rows the order is 0 8, 4, 2 6, 1 3 5 7 9.
    for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = first; y < spec.height; y += step) order.push_back(y);
    }
  } else {
    for (int y = 0; y < spec.height; ++y) order.push_back(y);
  }
  for (int y : order) {
    std::vector<GifPixelType> line(&spec.indexes[y * spec.width], &spec.indexes[y * spec.width] + spec.width);
    EGifPutLine(gif, line.data(), spec.width);
  }
  // Closing writes the end of the file into `out` and releases `gif`. The map made above is a
  // separate object and is freed on its own.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// `scratchFile` is overwritten and left in place, so one name can serve several calls in turn.
std::vector<uint8_t> WriteTiff(const TiffSpec& spec, const std::string& scratchFile) {
  TIFF* tiff = TIFFOpen(scratchFile.c_str(), "w");
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, spec.width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, spec.height);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, spec.samplesPerPixel);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, spec.bitsPerSample);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, spec.photometric);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, spec.orientation);
  if (!spec.icc.empty()) TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(spec.icc.size()), spec.icc.data());
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  const size_t rowBytes = spec.samples.size() / spec.height;
  if (spec.tiled) {
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
    const size_t pixelBytes = rowBytes / spec.width;
    // A tile has its full 16 x 16 size even at the edge. A 20 x 18 picture takes four tiles, the
    // last with 4 x 2 real pixels and zeros in the rest.
    std::vector<uint8_t> tile(16 * 16 * pixelBytes);
    for (int ty = 0; ty < spec.height; ty += 16) {
      for (int tx = 0; tx < spec.width; tx += 16) {
        std::fill(tile.begin(), tile.end(), 0);
        for (int y = ty; y < std::min(ty + 16, spec.height); ++y) {
          for (int x = tx; x < std::min(tx + 16, spec.width); ++x) {
            std::memcpy(&tile[((y - ty) * 16 + (x - tx)) * pixelBytes], &spec.samples[y * rowBytes + x * pixelBytes],
                        pixelBytes);
          }
        }
        TIFFWriteTile(tiff, tile.data(), tx, ty, 0, 0);
      }
    }
  } else {
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 4);
    for (int y = 0; y < spec.height; ++y) {
      std::vector<uint8_t> row(&spec.samples[y * rowBytes], &spec.samples[y * rowBytes] + rowBytes);
      TIFFWriteScanline(tiff, row.data(), y, 0);
    }
  }
  // The directory is written on closing, so the file can be read back only after this.
  TIFFClose(tiff);
  std::vector<uint8_t> bytes;
  ReadFileBytes(scratchFile, bytes);
  return bytes;
}

// The header takes 8 bytes, the count 2, nine entries of 12 bytes 108 and the closing offset 4,
// which ends at 122. The strip is declared at 200 with 16 bytes, hence the total of 216: enough
// data for 4 x 4 grey pixels, whatever size is claimed.
std::vector<uint8_t> TiffDirectoryOnly(uint32_t width, uint32_t height) {
  std::vector<uint8_t> out = {'I', 'I', 42, 0};
  PutLittle(out, 8, 4);
  // The entries are in ascending tag order, as TIFF requires. Type 3 is a 16-bit and type 4 a
  // 32-bit value; in little-endian order both can be written as four bytes.
  struct Entry {
    uint16_t tag, type;
    uint32_t value;
  } entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8},      {259, 3, 1}, {262, 3, 1},
                 {273, 4, 200},   {277, 3, 1},      {278, 4, height}, {279, 4, 16}};
  PutLittle(out, sizeof entries / sizeof entries[0], 2);
  for (const Entry& entry : entries) {
    PutLittle(out, entry.tag, 2);
    PutLittle(out, entry.type, 2);
    PutLittle(out, 1, 4);
    PutLittle(out, entry.value, 4);
  }
  PutLittle(out, 0, 4);
  out.resize(216, 0x55);
  return out;
}

namespace {

// The CRC covers the type and the data but not the length, which is why these two are joined
// first.
void PutPngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunk(type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  PutBig32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), chunk.begin(), chunk.end());
  PutBig32(out, static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
}

}  // namespace

std::vector<uint8_t> PngWithProfile(const std::vector<uint8_t>& png, const std::vector<uint8_t>& icc) {
  // The sum is 33, the end of the IHDR chunk. The profile goes there because iCCP has to come
  // before the palette and the picture data.
  constexpr size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;  // signature, IHDR length, type, data and CRC
  std::vector<uint8_t> data = {'i', 'c', 'c', 0, 0};   // name, then compression method 0
  // compressBound gives the worst case; compress2 then puts the real length into packedSize, and
  // only that many bytes are used.
  std::vector<uint8_t> packed(compressBound(static_cast<uLong>(icc.size())));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  compress2(packed.data(), &packedSize, icc.data(), static_cast<uLong>(icc.size()), 9);
  data.insert(data.end(), packed.begin(), packed.begin() + packedSize);
  std::vector<uint8_t> chunk;
  PutPngChunk(chunk, "iCCP", data);
  std::vector<uint8_t> out(png.begin(), png.begin() + kAfterHeader);
  out.insert(out.end(), chunk.begin(), chunk.end());
  out.insert(out.end(), png.begin() + kAfterHeader, png.end());
  return out;
}

std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height) { return PngWithImageData(width, height, {}); }

std::vector<uint8_t> PngWithImageData(uint32_t width, uint32_t height, const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(header, width);
  PutBig32(header, height);
  // Bit depth 8 and colour type 2 (RGB), followed by zero for compression, filter and interlace
  // method.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutPngChunk(out, "IHDR", header);
  // With no rows there is no IDAT chunk at all. Fewer rows than `height` are allowed and give a
  // file whose header promises more than it holds.
  if (!rows.empty()) {
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9);
    packed.resize(packedSize);
    PutPngChunk(out, "IDAT", packed);
  }
  PutPngChunk(out, "IEND", {});
  return out;
}

}  // namespace velmor::test
