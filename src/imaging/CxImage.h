#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

// Picture format codes, one per row of the format table; 0 means unsupported.
enum ImageFormat : int {
  kFormatUnknown = 0,
#define VELMOR_PICTURE_FORMAT(code, number, ...) code = number,
#include "imaging/PictureFormatRows.inc"
#undef VELMOR_PICTURE_FORMAT
};

struct PixelColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 255;
  bool operator==(const PixelColor&) const = default;
};

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The size a caller will resample a picture of the given full size to. Given to Load, it lets
// a JPEG be decoded at a reduced scale that still leaves enough pixels for that size.
using TargetSize = std::function<PictureSize(PictureSize full)>;

// How Draw stretches a picture into a box of the target.
enum class StretchMode {
  Nearest,    // each target pixel takes the nearest source pixel ("colour on colour")
  Averaging,  // each target pixel averages the source area it covers ("halftone")
};

// A picture held by value (copies are deep). Either a colour picture, 8 bits per channel with
// an optional alpha channel, or a palette picture of up to 256 colours with one index per
// pixel (and, as colour pictures, an optional alpha channel). Rows run from the top (y = 0)
// down. An empty picture has width and height 0.
class CxImage {
 public:
  // Pictures larger than this are refused by every decoder and by Create.
  static constexpr uint64_t kMaxPixels = uint64_t{1} << 28;
  static constexpr uint32_t kMaxSide = 65535;
  static bool SizeAllowed(uint64_t width, uint64_t height);

  CxImage() = default;
  void Copy(const CxImage& other) { *this = other; }

  // A black colour picture; false (and empty) when the size is not allowed.
  bool Create(int width, int height, bool withAlpha = false);
  // A palette picture with every index 0.
  bool CreatePalette(int width, int height, const std::vector<PixelColor>& palette, bool withAlpha = false);
  void Destroy();
  bool IsValid() const { return width_ > 0 && height_ > 0; }

  // Create, CreatePalette and Load reserve the memory they are about to take (ReserveMemory),
  // so that on a batch's worker they wait for room; they fail when the batch is cancelled
  // meanwhile.
  // Reading and writing by format code. Load fails (false, empty picture) on a missing file,
  // an unknown code, malformed or truncated data or a size over the budget. Save writes
  // through a temporary file renamed over the target, so a failed save leaves no half file.
  // With a target size a JPEG may be decoded at 1/2, 1/4 or 1/8 of its size (see
  // JpegScaleFor); other formats decode at full size.
  // A JPEG or TIFF carrying an orientation tag is turned upright on reading (AutoOrient);
  // the target then speaks of the upright picture, as does GetSourceSize. A picture whose
  // format can hold a colour profile and whose file carries one is turned into sRGB
  // (ColourManagement); a profile over kMaxProfileBytes makes the load fail.
  bool Load(const std::string& path, int format, const TargetSize& target = {});
  // Whether Load would read the file, judged as cheaply as its format allows: by its header
  // where the format's row has a header check (data that breaks off further on fails only
  // the Load), else by decoding.
  static bool CanLoad(const std::string& path, int format);
  bool Save(const std::string& path, int format) const;
  bool Decode(const uint8_t* data, size_t size, int format, const TargetSize& target = {});
  bool Encode(std::vector<uint8_t>& out, int format) const;
  void SetJpegQuality(int quality);  // 0 to 100, for the next JPEG or WebP save
  int GetJpegQuality() const { return jpegQuality_; }

  // Turns the picture into a palette picture of at most 2^bpp colours (bpp 8 for GIF), the
  // palette chosen for this picture; alpha is kept. A palette picture that is small enough
  // stays as it is.
  bool DecreaseBpp(int bpp, bool errorDiffusion);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // The size of the picture the file holds, from which every output size is computed. It
  // differs from GetWidth x GetHeight only after a reduced Load; Rotate turns it along and
  // any other change of size makes it the picture's own size again.
  PictureSize GetSourceSize() const { return sourceSize_.width > 0 ? sourceSize_ : PictureSize{width_, height_}; }
  bool IsPalette() const { return !palette_.empty(); }

  // method 0: area average when a colour picture shrinks in both directions, bilinear
  // otherwise (a palette picture becomes a colour picture); method 1: nearest pixel (a
  // palette picture stays one). Alpha is resampled alike. False for other methods and sizes
  // outside the budget.
  bool Resample(int width, int height, int method);
  // Multiples of 90 degrees, positive turns counter-clockwise: Rotate(90) brings the top right
  // corner to the top left and the width becomes the height. Exact pixel moves; any other
  // angle returns false and leaves the picture as it was.
  bool Rotate(float angle);

  // Brightness and contrast, -100 to 100 each.
  bool Light(int brightness, int contrast);
  // Gives every colour the hue and saturation, keeping its lightness.
  bool Colorize(uint8_t hue, uint8_t saturation);
  // Edge-preserving smoothing of red, green and blue; the result is a colour picture. Only
  // colour space 0 (RGB) is known.
  bool Repair(float radius = 0.25f, int iterations = 1, int colorSpace = 0);
  // Convolution; kernel holds size * size values (size odd), row by row. Neighbours outside
  // the picture take the top left pixel's colour.
  bool Filter(const int32_t* kernel, int size, int divisor, int offset);

  void SetPixelColor(int x, int y, PixelColor color, bool setAlpha = false);
  PixelColor GetPixelColor(int x, int y) const;  // alpha is 255 without an alpha channel
  bool AlphaIsValid() const { return !alpha_.empty(); }
  void AlphaCreate();  // an opaque alpha channel
  void AlphaDelete();

  // Draws this picture stretched into the box (x, y, width, height) of `target`, which stands
  // for a device context; parts outside the target are clipped. Alpha is not blended: the
  // colours are copied and the target's alpha stays as it was.
  void Draw(CxImage& target, int x, int y, int width, int height, StretchMode mode) const;

  // For readers: the ICC profile the file embeds, which Decode applies and then drops.
  void SetColourProfile(const uint8_t* profile, size_t size) { colourProfile_.assign(profile, profile + size); }

  // Raw access for codecs and the windows. Colour pictures: 3 bytes (R, G, B) per pixel;
  // palette pictures: 1 index byte per pixel. Rows are packed (stride = width * 3 or width).
  uint8_t* Bits() { return pixels_.data(); }
  const uint8_t* Bits() const { return pixels_.data(); }
  uint8_t* AlphaBits() { return alpha_.empty() ? nullptr : alpha_.data(); }
  const uint8_t* AlphaBits() const { return alpha_.empty() ? nullptr : alpha_.data(); }
  const std::vector<PixelColor>& Palette() const { return palette_; }
  void SetPalette(const std::vector<PixelColor>& palette);
  // The whole picture as R, G, B, A bytes, top row first; and back.
  std::vector<uint8_t> ToRgba() const;
  bool FromRgba(int width, int height, const uint8_t* rgba, bool withAlpha);

 private:
  size_t PixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
  // The palette padded with black to 256 entries, so that any index byte can be looked up.
  std::array<PixelColor, 256> PaletteTable() const;
  // The index of the palette colour nearest to `color` (least squared distance, first wins).
  uint8_t NearestIndex(PixelColor color) const;
  // Turns a freshly decoded picture into sRGB by the profile its reader found, when its format
  // holds one and colour management is on; false when the profile is over the budget.
  bool ApplyColourProfile(int format);
  // Turns a palette picture into a colour picture of the same look; alpha is kept.
  void ConvertToColor();

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> alpha_;
  std::vector<PixelColor> palette_;
  PictureSize sourceSize_;              // set only while the pixels are a reduced decode
  std::vector<uint8_t> colourProfile_;  // set by a reader, until Decode has applied it
  int jpegQuality_ = 90;
};

}  // namespace velmor
