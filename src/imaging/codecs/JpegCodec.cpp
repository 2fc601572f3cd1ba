#include "imaging/codecs/JpegCodec.h"

// jpeglib.h needs size_t and FILE declared first.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>
#include <csetjmp>

#include "imaging/ColourManagement.h"
#include "imaging/codecs/SizeBudget.h"

namespace velmor {

namespace {

// More scans than any sensible progressive file has; hostile files with thousands of tiny
// scans would otherwise take very long to decode.
constexpr int kMaxScans = 1000;
constexpr size_t kRowsPerRead = 16;

// libjpeg reports errors through error_exit, which must not return: it jumps back into the
// function that called setjmp. Those functions (ReadJpeg, WriteJpeg) hold no objects with
// destructors; what they fill is owned by their callers.
struct ErrorHandler {
  jpeg_error_mgr manager;
  jmp_buf jump;
  bool truncated = false;
};

void JumpOnError(j_common_ptr codec) { std::longjmp(reinterpret_cast<ErrorHandler*>(codec->err)->jump, 1); }

void NoteWarning(j_common_ptr codec, int level) {
  if (level >= 0) return;  // trace messages
  auto* handler = reinterpret_cast<ErrorHandler*>(codec->err);
  // The data ends, or a marker stands, before every block of the picture was read: the
  // rest would be made up, so the file counts as truncated.
  const int code = handler->manager.msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) handler->truncated = true;
  ++handler->manager.num_warnings;
}

void LimitScans(j_common_ptr codec) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(codec);
  if (decompress->input_scan_number > kMaxScans) JumpOnError(codec);
}

// Huffman coding spends at least one bit on each 8 x 8 block of the fullest component, for
// its DC value in the first scan. Arithmetic coding could pack tighter, but a file holding
// less than that is no photograph worth a huge allocation: it is refused too.
bool FileCanHoldBlocks(const jpeg_decompress_struct& codec, size_t size) {
  const uint64_t blocks = (uint64_t{codec.image_width} + 7) / 8 * ((uint64_t{codec.image_height} + 7) / 8);
  return FileCanHold(size, blocks, 8, 1);
}

void InstallErrorHandler(j_common_ptr codec, ErrorHandler& handler) {
  codec->err = jpeg_std_error(&handler.manager);
  handler.manager.error_exit = JumpOnError;
  handler.manager.emit_message = NoteWarning;
}

// CMYK to RGB. Adobe programs store the inks inverted (0 = full ink), which their marker tells.
void CmykRowToRgb(const uint8_t* cmyk, size_t width, bool inverted, uint8_t* rgb) {
  for (size_t x = 0; x < width; ++x) {
    int k = inverted ? cmyk[x * 4 + 3] : 255 - cmyk[x * 4 + 3];
    for (int c = 0; c < 3; ++c) {
      int ink = inverted ? cmyk[x * 4 + c] : 255 - cmyk[x * 4 + c];
      rgb[x * 3 + c] = static_cast<uint8_t>((ink * k + 127) / 255);
    }
  }
}

bool ReadHeader(jpeg_decompress_struct& codec, ErrorHandler& handler, const uint8_t* data, size_t size) {
  if (setjmp(handler.jump)) return false;
  jpeg_create_decompress(&codec);
  jpeg_mem_src(&codec, data, static_cast<unsigned long>(size));
  return jpeg_read_header(&codec, TRUE) == JPEG_HEADER_OK;
}

// The ICC profile of the APP2 segments (saved while the header was read), pieced together.
void TakeIccProfile(jpeg_decompress_struct& codec, std::vector<uint8_t>& profile) {
  JOCTET* bytes = nullptr;
  unsigned int length = 0;
  if (!jpeg_read_icc_profile(&codec, &bytes, &length)) return;
  profile.assign(bytes, bytes + length);
  std::free(bytes);
}

// What the decoding keeps outside the function that may be jumped out of: the CMYK row buffer,
// the embedded colour profile and the conversion of CMYK through it.
struct JpegColour {
  std::vector<uint8_t> cmykRows;
  std::vector<uint8_t> profile;
  std::unique_ptr<CmykToSrgb> cmykToSrgb;
};

bool ReadJpeg(jpeg_decompress_struct& codec, ErrorHandler& handler, jpeg_progress_mgr& progress, const uint8_t* data,
              size_t size, int scaleDenominator, CxImage& image, JpegColour& colour) {
  if (setjmp(handler.jump)) return false;
  jpeg_create_decompress(&codec);
  codec.progress = &progress;
  jpeg_mem_src(&codec, data, static_cast<unsigned long>(size));
  if (ColourManagement()) jpeg_save_markers(&codec, JPEG_APP0 + 2, 0xFFFF);
  if (jpeg_read_header(&codec, TRUE) != JPEG_HEADER_OK) return false;
  if (!CxImage::SizeAllowed(codec.image_width, codec.image_height) || !FileCanHoldBlocks(codec, size)) return false;
  TakeIccProfile(codec, colour.profile);
  if (colour.profile.size() > kMaxProfileBytes) return false;
  const bool cmyk = codec.jpeg_color_space == JCS_CMYK || codec.jpeg_color_space == JCS_YCCK;
  if (cmyk && !colour.profile.empty()) {
    colour.cmykToSrgb = std::make_unique<CmykToSrgb>(colour.profile, codec.saw_Adobe_marker);
    if (!colour.cmykToSrgb->Usable()) colour.cmykToSrgb.reset();
  }
  codec.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  codec.scale_num = 1;
  codec.scale_denom = static_cast<unsigned int>(scaleDenominator);
  // The output size is settled here, between the header and the start of decompression.
  jpeg_start_decompress(&codec);
  if (codec.output_components != (cmyk ? 4 : 3)) return false;
  if (!image.Create(codec.output_width, codec.output_height)) return false;
  const size_t width = codec.output_width;
  std::vector<uint8_t>& cmykRows = colour.cmykRows;
  if (cmyk) cmykRows.resize(width * 4 * kRowsPerRead);
  while (codec.output_scanline < codec.output_height) {
    // Several rows per call: libjpeg then writes them in place instead of through a spare row.
    const size_t first = codec.output_scanline;
    const size_t count = std::min<size_t>(kRowsPerRead, codec.output_height - first);
    JSAMPROW rows[kRowsPerRead];
    for (size_t i = 0; i < count; ++i) {
      rows[i] = cmyk ? &cmykRows[i * width * 4] : image.Bits() + (first + i) * width * 3;
    }
    const size_t read = jpeg_read_scanlines(&codec, rows, static_cast<JDIMENSION>(count));
    if (read == 0 || handler.truncated) return false;
    for (size_t i = 0; cmyk && i < read; ++i) {
      uint8_t* rgb = image.Bits() + (first + i) * width * 3;
      if (colour.cmykToSrgb) {
        colour.cmykToSrgb->Convert(rows[i], rgb, width);
      } else {
        CmykRowToRgb(rows[i], width, codec.saw_Adobe_marker, rgb);
      }
    }
  }
  jpeg_finish_decompress(&codec);
  // CMYK pictures are sRGB now; RGB and grey ones are turned by their profile after decoding.
  if (!cmyk && !colour.profile.empty()) image.SetColourProfile(colour.profile.data(), colour.profile.size());
  return !handler.truncated;
}

bool WriteJpeg(jpeg_compress_struct& codec, ErrorHandler& handler, const CxImage& image, int quality,
               unsigned char** buffer, unsigned long* size, std::vector<uint8_t>& row) {
  if (setjmp(handler.jump)) return false;
  jpeg_create_compress(&codec);
  jpeg_mem_dest(&codec, buffer, size);
  codec.image_width = image.GetWidth();
  codec.image_height = image.GetHeight();
  codec.input_components = 3;
  codec.in_color_space = JCS_RGB;
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  jpeg_start_compress(&codec, TRUE);
  const int width = image.GetWidth();
  row.resize(static_cast<size_t>(width) * 3);
  while (codec.next_scanline < codec.image_height) {
    JSAMPROW pointer;
    if (image.IsPalette()) {
      for (int x = 0; x < width; ++x) {
        PixelColor color = image.GetPixelColor(x, static_cast<int>(codec.next_scanline));
        row[x * 3] = color.red;
        row[x * 3 + 1] = color.green;
        row[x * 3 + 2] = color.blue;
      }
      pointer = row.data();
    } else {
      // libjpeg does not write through the row pointer it is given.
      pointer = const_cast<uint8_t*>(image.Bits()) + static_cast<size_t>(codec.next_scanline) * width * 3;
    }
    jpeg_write_scanlines(&codec, &pointer, 1);
  }
  jpeg_finish_compress(&codec);
  return true;
}

}  // namespace

bool DecodeJpegScaled(const uint8_t* data, size_t size, CxImage& image, int scaleDenominator) {
  if (scaleDenominator != 1 && scaleDenominator != 2 && scaleDenominator != 4 && scaleDenominator != 8) return false;
  jpeg_decompress_struct codec;
  std::memset(&codec, 0, sizeof codec);
  ErrorHandler handler;
  InstallErrorHandler(reinterpret_cast<j_common_ptr>(&codec), handler);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = LimitScans;
  JpegColour colour;
  bool ok = ReadJpeg(codec, handler, progress, data, size, scaleDenominator, image, colour);
  jpeg_destroy_decompress(&codec);
  if (!ok) image.Destroy();
  return ok;
}

bool ReadJpegSize(const uint8_t* data, size_t size, PictureSize& full) {
  jpeg_decompress_struct codec;
  std::memset(&codec, 0, sizeof codec);
  ErrorHandler handler;
  InstallErrorHandler(reinterpret_cast<j_common_ptr>(&codec), handler);
  const bool ok = ReadHeader(codec, handler, data, size);
  if (ok) full = {static_cast<int>(codec.image_width), static_cast<int>(codec.image_height)};
  jpeg_destroy_decompress(&codec);
  return ok;
}

bool JpegHeaderAccepted(const uint8_t* data, size_t size) {
  jpeg_decompress_struct codec;
  std::memset(&codec, 0, sizeof codec);
  ErrorHandler handler;
  InstallErrorHandler(reinterpret_cast<j_common_ptr>(&codec), handler);
  const bool ok = ReadHeader(codec, handler, data, size) &&
                  CxImage::SizeAllowed(codec.image_width, codec.image_height) && FileCanHoldBlocks(codec, size);
  jpeg_destroy_decompress(&codec);
  return ok;
}

int JpegScaleFor(PictureSize full, PictureSize target) {
  for (int denominator : {8, 4, 2}) {
    // libjpeg rounds the reduced size up.
    const int64_t width = (int64_t{full.width} + denominator - 1) / denominator;
    const int64_t height = (int64_t{full.height} + denominator - 1) / denominator;
    // A side of no pixels is resampled to one.
    if (width >= kJpegScaleMargin * std::max(target.width, 1) &&
        height >= kJpegScaleMargin * std::max(target.height, 1)) {
      return denominator;
    }
  }
  return 1;
}

bool EncodeJpeg(const CxImage& image, int quality, std::vector<uint8_t>& out) {
  if (!image.IsValid()) return false;
  jpeg_compress_struct codec;
  std::memset(&codec, 0, sizeof codec);
  ErrorHandler handler;
  InstallErrorHandler(reinterpret_cast<j_common_ptr>(&codec), handler);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> row;
  bool ok = WriteJpeg(codec, handler, image, quality, &buffer, &size, row);
  jpeg_destroy_compress(&codec);
  if (ok) out.assign(buffer, buffer + size);
  std::free(buffer);
  return ok;
}

}  // namespace velmor
