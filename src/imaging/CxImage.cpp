/*
 * Holds a picture's pixels and moves them between files, memory and the codecs chosen by format
 * code. Load reads the file and passes its bytes to Decode, which works on a separate picture: it
 * decodes, converts the colours, notes the source size, turns the result upright and only then
 * moves it into this object. Save runs Encode first and writes the file only if that succeeds.
 * Whether palette_ is empty decides how pixels_ is read, as 3 colour bytes or 1 index byte per
 * pixel, so the two must change together; alpha_ is empty or holds one byte per pixel.
 */
#include "imaging/CxImage.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/FileIo.h"
#include "core/MemoryBudget.h"
#include "imaging/ColourManagement.h"
#include "imaging/FormatDispatch.h"
#include "imaging/ImageOrientation.h"
#include "imaging/PictureFormats.h"

namespace velmor {

namespace {

// The caller's target speaks of the upright picture; the decoder sees it as stored, which
// for orientations 5 to 8 is a quarter turn away: both sizes are swapped on the way.
TargetSize StoredTarget(const TargetSize& target, int orientation) {
  // An empty target stays empty, as calling it would throw. The lambda refers to the caller's
  // target, which must outlive it. For example, with orientation 6 a stored 4000 x 3000 is offered
  // to the target as 3000 x 4000; its answer of 300 x 400 goes to the decoder as 400 x 300.
  if (!target || orientation < 5 || orientation > 8) return target;
  return [&target](PictureSize stored) {
    const PictureSize upright = target({stored.height, stored.width});
    return PictureSize{upright.height, upright.width};
  };
}

}  // namespace

bool CxImage::SizeAllowed(uint64_t width, uint64_t height) {
  // The sides are checked before the product, so the multiplication cannot overflow 64 bits. 16384
  // x 16384 is exactly 2^28 and passes; 65535 x 65535 passes the side checks but fails on the
  // pixel count.
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

bool CxImage::Create(int width, int height, bool withAlpha) {
  Destroy();
  // The signs are tested first, because a negative int would turn into a huge unsigned number in
  // SizeAllowed. The picture is already empty here, so each failure leaves it empty.
  if (width <= 0 || height <= 0 || !SizeAllowed(width, height)) return false;
  // Three bytes per pixel, or four with alpha, multiplied in 64 bits. The reservation comes before
  // the buffers are allocated.
  if (!ReserveMemory(uint64_t{3u + withAlpha} * width * height)) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(PixelCount() * 3, 0);
  if (withAlpha) alpha_.assign(PixelCount(), 255);
  return true;
}

bool CxImage::CreatePalette(int width, int height, const std::vector<PixelColor>& palette, bool withAlpha) {
  Destroy();
  if (palette.empty() || palette.size() > 256) return false;
  if (width <= 0 || height <= 0 || !SizeAllowed(width, height)) return false;
  if (!ReserveMemory(uint64_t{1u + withAlpha} * width * height)) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(PixelCount(), 0);
  palette_ = palette;
  if (withAlpha) alpha_.assign(PixelCount(), 255);
  return true;
}

// The JPEG quality is not reset, so the caller's setting survives a failed load or a new Create.
void CxImage::Destroy() {
  width_ = 0;
  height_ = 0;
  pixels_ = {};
  alpha_ = {};
  palette_ = {};
  sourceSize_ = {};
  colourProfile_ = {};
}

bool CxImage::Load(const std::string& path, int format, const TargetSize& target) {
  std::vector<uint8_t> bytes;
  struct stat file;
  // When stat fails nothing is reserved and ReadFileBytes decides whether the file can be read.
  // When the reservation fails the file is not read at all.
  const bool fits = ::stat(path.c_str(), &file) != 0 || ReserveMemory(static_cast<uint64_t>(file.st_size));
  if (!fits || !ReadFileBytes(path, bytes)) {
    Destroy();
    return false;
  }
  return Decode(bytes.data(), bytes.size(), format, target);
}

bool CxImage::CanLoad(const std::string& path, int format) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes) || bytes.empty()) return false;
  const PictureFormat* row = FindPictureFormat(format);
  if (row && row->headerCheck) return row->headerCheck(bytes.data(), bytes.size());
  CxImage picture;
  return picture.Decode(bytes.data(), bytes.size(), format);
}

bool CxImage::Save(const std::string& path, int format) const {
  std::vector<uint8_t> bytes;
  if (!Encode(bytes, format)) return false;
  std::string error;
  return WriteFileAtomically(path, bytes, error);
}

bool CxImage::Decode(const uint8_t* data, size_t size, int format, const TargetSize& target) {
  CxImage decoded;
  PictureSize full;
  const bool hasData = data != nullptr && size > 0;
  // Orientation 1 means no turn; it also stands in when automatic turning is off or there is no
  // data.
  const int orientation = hasData && AutoOrient() ? ReadOrientation(data, size, format) : 1;
  if (!hasData || !DecodeFormatFor(data, size, format, StoredTarget(target, orientation), decoded, full) ||
      !decoded.IsValid()) {
    Destroy();
    return false;
  }
  // Runs even for pictures without a profile to apply, since it also takes the profile out of the
  // picture and checks its size.
  if (!decoded.ApplyColourProfile(format)) {
    Destroy();
    return false;
  }
  // Noted only when the decoder delivered a reduced picture, say 1000 x 750 for a full 4000 x
  // 3000. It must be set before the turn, because `full` is the size as stored.
  if (full != PictureSize{decoded.width_, decoded.height_}) decoded.sourceSize_ = full;
  TurnUpright(decoded, orientation);  // turns the source size along
  // `decoded` starts with the default quality, so the caller's setting is carried over before the
  // move replaces the whole object.
  decoded.jpegQuality_ = jpegQuality_;
  *this = std::move(decoded);
  return true;
}

bool CxImage::ApplyColourProfile(int format) {
  std::vector<uint8_t> profile = std::move(colourProfile_);
  colourProfile_.clear();
  // Checked before the switch and the format are looked at, so an oversized profile fails the load
  // even with colour management off.
  if (profile.size() > kMaxProfileBytes) return false;
  const PictureFormat* row = FindPictureFormat(format);
  if (!profile.empty() && ColourManagement() && row && row->holdsProfile) ConvertToSrgb(*this, profile);
  return true;
}

bool CxImage::Encode(std::vector<uint8_t>& out, int format) const {
  out.clear();
  if (!IsValid()) return false;
  if (!EncodeFormat(*this, format, jpegQuality_, out)) {
    out.clear();
    return false;
  }
  return true;
}

void CxImage::SetJpegQuality(int quality) { jpegQuality_ = std::clamp(quality, 0, 100); }

void CxImage::SetPixelColor(int x, int y, PixelColor color, bool setAlpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t at = static_cast<size_t>(y) * width_ + x;
  if (IsPalette()) {
    // The palette is never extended, so the colour read back may differ from the one that was set.
    pixels_[at] = NearestIndex(color);
  } else {
    pixels_[at * 3] = color.red;
    pixels_[at * 3 + 1] = color.green;
    pixels_[at * 3 + 2] = color.blue;
  }
  if (setAlpha && AlphaIsValid()) alpha_[at] = color.alpha;
}

PixelColor CxImage::GetPixelColor(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return PixelColor{};
  size_t at = static_cast<size_t>(y) * width_ + x;
  PixelColor color;
  if (IsPalette()) {
    uint8_t index = pixels_[at];
    // An index beyond the palette reads as black, as it does through PaletteTable.
    if (index < palette_.size()) color = palette_[index];
  } else {
    color.red = pixels_[at * 3];
    color.green = pixels_[at * 3 + 1];
    color.blue = pixels_[at * 3 + 2];
  }
  color.alpha = AlphaIsValid() ? alpha_[at] : 255;
  return color;
}

void CxImage::AlphaCreate() {
  if (IsValid() && !AlphaIsValid()) alpha_.assign(PixelCount(), 255);
}

void CxImage::AlphaDelete() { alpha_ = {}; }

// Replaces the colours but not the indexes: after a shorter palette the indexes beyond its end
// read as black. A colour picture is left alone, because a palette would make its 3-byte pixels be
// read as indexes.
void CxImage::SetPalette(const std::vector<PixelColor>& palette) {
  if (!IsPalette() || palette.empty()) return;
  palette_.assign(palette.begin(), palette.begin() + std::min<size_t>(palette.size(), 256));
}

std::vector<uint8_t> CxImage::ToRgba() const {
  std::vector<uint8_t> rgba(PixelCount() * 4);
  std::array<PixelColor, 256> table = PaletteTable();
  for (size_t i = 0; i < PixelCount(); ++i) {
    uint8_t* out = &rgba[i * 4];
    if (IsPalette()) {
      const PixelColor& color = table[pixels_[i]];
      out[0] = color.red;
      out[1] = color.green;
      out[2] = color.blue;
    } else {
      std::copy_n(&pixels_[i * 3], 3, out);
    }
    out[3] = AlphaIsValid() ? alpha_[i] : 255;
  }
  return rgba;
}

// `rgba` must hold width * height * 4 bytes. Null leaves the picture as it was, while a refused
// size leaves it empty.
bool CxImage::FromRgba(int width, int height, const uint8_t* rgba, bool withAlpha) {
  if (rgba == nullptr || !Create(width, height, withAlpha)) return false;
  for (size_t i = 0; i < PixelCount(); ++i) {
    std::copy_n(&rgba[i * 4], 3, &pixels_[i * 3]);
    if (withAlpha) alpha_[i] = rgba[i * 4 + 3];
  }
  return true;
}

std::array<PixelColor, 256> CxImage::PaletteTable() const {
  std::array<PixelColor, 256> table{};
  std::copy_n(palette_.begin(), std::min<size_t>(palette_.size(), 256), table.begin());
  return table;
}

uint8_t CxImage::NearestIndex(PixelColor color) const {
  int best = 0;
  // Above any possible distance, which is at most 3 * 255 * 255 = 195075, so the first entry is
  // always taken.
  int bestDistance = 1 << 30;
  for (size_t i = 0; i < palette_.size(); ++i) {
    int dr = palette_[i].red - color.red;
    int dg = palette_[i].green - color.green;
    int db = palette_[i].blue - color.blue;
    int distance = dr * dr + dg * dg + db * db;
    if (distance == 0) return static_cast<uint8_t>(i);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return static_cast<uint8_t>(best);
}

void CxImage::ConvertToColor() {
  if (!IsPalette()) return;
  std::array<PixelColor, 256> table = PaletteTable();
  std::vector<uint8_t> colors(PixelCount() * 3);
  for (size_t i = 0; i < PixelCount(); ++i) {
    const PixelColor& color = table[pixels_[i]];
    colors[i * 3] = color.red;
    colors[i * 3 + 1] = color.green;
    colors[i * 3 + 2] = color.blue;
  }
  // `table` and `colors` are complete by now, so the old indexes can go. Emptying the palette next
  // is what makes IsPalette() false and the new bytes count as colours.
  pixels_ = std::move(colors);
  palette_ = {};
}

}  // namespace velmor
