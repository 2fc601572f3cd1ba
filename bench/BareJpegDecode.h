#pragma once
// The decoder floor the benchmarks compare with: a JPEG decoded at 1/8 by libjpeg with its
// defaults, from memory, and thrown away.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "core/FileIo.h"

inline bool BareEighthDecode(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!velmor::ReadFileBytes(path, bytes)) return false;
  jpeg_decompress_struct codec;
  jpeg_error_mgr errors;
  codec.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&codec);
  jpeg_mem_src(&codec, bytes.data(), bytes.size());
  jpeg_read_header(&codec, TRUE);
  codec.scale_denom = 8;
  codec.out_color_space = JCS_RGB;
  jpeg_start_decompress(&codec);
  std::vector<uint8_t> row(static_cast<size_t>(codec.output_width) * 3);
  JSAMPROW rows[] = {row.data()};
  while (codec.output_scanline < codec.output_height) jpeg_read_scanlines(&codec, rows, 1);
  jpeg_finish_decompress(&codec);
  jpeg_destroy_decompress(&codec);
  return true;
}
