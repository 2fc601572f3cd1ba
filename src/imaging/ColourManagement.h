#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmor {

class CxImage;

// Photos from phones and cameras often carry a colour profile (Display P3, Adobe RGB,
// ProPhoto...): their numbers mean other colours than the same numbers in sRGB, which the web
// and every writer here assume. While this switch is on (the default) the readers' pictures
// are turned into sRGB as they are decoded, so that everything after them works in sRGB. It
// holds for the whole process.
void SetColourManagement(bool on);
bool ColourManagement();

// Embedded profiles larger than this are refused with their picture: real profiles of
// photos stay far below it, and it bounds what a hostile file can make the reader hold.
inline constexpr size_t kMaxProfileBytes = size_t{4} << 20;

// Turns the colours of `image` (a colour or palette picture; alpha stays) from those the ICC
// `profile` describes into sRGB. A profile that describes sRGB (within one level), one that
// cannot be read or one that is neither RGB nor grey leaves the picture as it is.
void ConvertToSrgb(CxImage& image, const std::vector<uint8_t>& profile);

// An ICC profile for RGB primaries and white point given as CIE xy chromaticities, with the
// sRGB tone curve (`srgbCurve`) or the BT.709 one: for pictures that describe their colour
// by numbers (HEIF's colour description) instead of a profile. Empty when it cannot be made.
struct Chromaticities {
  double redX, redY, greenX, greenY, blueX, blueY, whiteX, whiteY;
};
std::vector<uint8_t> ProfileOfChromaticities(const Chromaticities& primaries, bool srgbCurve);

// CMYK pixels (4 bytes each, as a JPEG stores them; `inverted` for the Adobe form in which 0
// is full ink) to sRGB through a CMYK ICC profile.
class CmykToSrgb {
 public:
  CmykToSrgb(const std::vector<uint8_t>& profile, bool inverted);
  ~CmykToSrgb();
  CmykToSrgb(const CmykToSrgb&) = delete;
  CmykToSrgb& operator=(const CmykToSrgb&) = delete;
  // False when the profile cannot be read or is no CMYK profile.
  bool Usable() const { return transform_ != nullptr; }
  void Convert(const uint8_t* cmyk, uint8_t* rgb, size_t pixels) const;

 private:
  void* transform_ = nullptr;
};

}  // namespace velmor
