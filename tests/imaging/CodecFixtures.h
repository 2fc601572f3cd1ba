#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Encoded files in layouts that the picture class does not write itself, made directly with
// the codec libraries (or byte by byte) so that the readers can be tested on them.
namespace velmor::test {

enum class JpegKind { Grey, Cmyk, AdobeCmyk, ProgressiveRgb };
// `samples` holds 1, 4 or 3 bytes per pixel to match the kind. AdobeCmyk stores the inks
// inverted, as Adobe programs do, and writes their marker; Cmyk stores them plainly, unmarked.
// `icc`, when given, is embedded as the APP2 colour profile.
std::vector<uint8_t> WriteJpeg(int width, int height, JpegKind kind, const std::vector<uint8_t>& samples,
                               const std::vector<uint8_t>& icc = {});

struct PngSpec {
  int width = 1, height = 1;
  int colorType = 0;  // PNG_COLOR_TYPE_...
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<uint8_t> rows = {};          // packed rows as the file stores them
  std::vector<uint8_t> palette = {};       // r, g, b per entry
  std::vector<uint8_t> paletteAlpha = {};  // tRNS of a palette file
  std::vector<uint16_t> colorKey = {};     // tRNS of a grey (1 value) or RGB (3 values) file
};
std::vector<uint8_t> WritePng(const PngSpec& spec);

struct GifSpec {
  int screenWidth = 1, screenHeight = 1;
  int left = 0, top = 0, width = 1, height = 1;
  bool interlaced = false;
  std::vector<uint8_t> indexes;  // width * height, top row first
  std::vector<uint8_t> colors;   // r, g, b per entry; a power of two entries
  int transparent = -1;
};
std::vector<uint8_t> WriteGif(const GifSpec& spec);

struct TiffSpec {
  int width = 1, height = 1;
  int samplesPerPixel = 3;
  int bitsPerSample = 8;
  int photometric = 2;  // PHOTOMETRIC_RGB
  int orientation = 1;  // ORIENTATION_TOPLEFT
  bool tiled = false;
  std::vector<uint8_t> samples;   // rows as the file stores them (16-bit samples in host order)
  std::vector<uint8_t> icc = {};  // an ICC profile tag, when not empty
};
std::vector<uint8_t> WriteTiff(const TiffSpec& spec, const std::string& scratchFile);

// A TIFF header and directory only, naming a picture of any size.
std::vector<uint8_t> TiffDirectoryOnly(uint32_t width, uint32_t height);
// A PNG signature and IHDR chunk (with its CRC) naming a picture of any size, then an empty IEND.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height);
// The same header of an 8-bit RGB picture, then `rows` (filter bytes and samples, as many
// rows as wanted) deflated into one IDAT chunk, then IEND.
// `png` with an iCCP chunk holding `icc` right after its IHDR chunk.
std::vector<uint8_t> PngWithProfile(const std::vector<uint8_t>& png, const std::vector<uint8_t>& icc);
std::vector<uint8_t> PngWithImageData(uint32_t width, uint32_t height, const std::vector<uint8_t>& rows);

}  // namespace velmor::test
