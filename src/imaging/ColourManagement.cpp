/*
 * Converts pictures and CMYK pixels to sRGB with Little CMS, and builds ICC profiles from
 * chromaticities. ConvertToSrgb opens the profile, asks for its colour space and hands the picture
 * to the RGB or the grey path; both change the palette where there is one and the pixel bytes
 * otherwise. CmykToSrgb builds its transform once, in the constructor, and reuses it for each
 * Convert. The process-wide switch is only stored here: ConvertToSrgb does not look at it, so the
 * caller has to ask ColourManagement() first.
 */
#include "imaging/ColourManagement.h"

#include <lcms2.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

#include "imaging/CxImage.h"

namespace velmor {

namespace {

// Atomic, so that one thread may flip the switch while others read it.
std::atomic<bool> colourManagement{true};

struct ProfileCloser {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

Profile OpenProfile(const std::vector<uint8_t>& bytes) {
  // The size limit also keeps the cast to 32 bits below from losing anything.
  if (bytes.empty() || bytes.size() > kMaxProfileBytes) return nullptr;
  return Profile(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
}

Transform ToSrgb(void* from, cmsUInt32Number inputType) {
  // The sRGB profile is closed on return; a finished lcms transform no longer needs the profiles
  // it was made from.
  Profile srgb(cmsCreate_sRGBProfile());
  if (!srgb) return nullptr;
  return Transform(cmsCreateTransform(from, inputType, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0));
}

// Whether the transform leaves every colour of a coarse grid within one level: then the
// profile is sRGB in all but name and the picture keeps its exact numbers.
bool KeepsSrgb(void* transform) {
  // Nine steps of 32 give the levels 0, 32, ... 224 and 256, the last held to 255, so both ends of
  // each channel are tested: 9 * 9 * 9 = 729 colours.
  constexpr int kSteps = 9;
  std::vector<uint8_t> grid;
  for (int r = 0; r < kSteps; ++r) {
    for (int g = 0; g < kSteps; ++g) {
      for (int b = 0; b < kSteps; ++b) {
        for (int level : {r, g, b}) grid.push_back(static_cast<uint8_t>(std::min(255, level * 32)));
      }
    }
  }
  std::vector<uint8_t> converted(grid.size());
  cmsDoTransform(transform, grid.data(), converted.data(), static_cast<cmsUInt32Number>(grid.size() / 3));
  for (size_t i = 0; i < grid.size(); ++i) {
    // Both bytes are promoted to int before the subtraction, so the difference can be negative and
    // abs sees its true size.
    if (std::abs(grid[i] - converted[i]) > 1) return false;
  }
  return true;
}

// Grey profiles: each level becomes the sRGB grey it stands for, the same in every channel.
void ConvertGreys(CxImage& image, void* profile) {
  Transform transform = ToSrgb(profile, TYPE_GRAY_8);
  if (!transform) return;
  uint8_t levels[256];
  uint8_t colours[256 * 3];
  for (int i = 0; i < 256; ++i) levels[i] = static_cast<uint8_t>(i);
  cmsDoTransform(transform.get(), levels, colours, 256);
  bool same = true;
  // The output is grey, so the middle byte of each triple (green) speaks for all three. A table
  // within one level of the identity leaves the picture untouched.
  for (int i = 0; i < 256; ++i) same = same && std::abs(colours[i * 3 + 1] - i) <= 1;
  if (same) return;
  auto grey = [&colours](uint8_t level) { return colours[level * 3 + 1]; };
  if (image.IsPalette()) {
    std::vector<PixelColor> palette = image.Palette();
    // Each channel goes through the table by itself; equal channels stay equal, so a grey entry
    // stays grey.
    for (PixelColor& colour : palette) colour = {grey(colour.red), grey(colour.green), grey(colour.blue), colour.alpha};
    image.SetPalette(palette);
    return;
  }
  uint8_t* bits = image.Bits();
  const size_t count = size_t(image.GetWidth()) * image.GetHeight() * 3;
  for (size_t i = 0; i < count; ++i) bits[i] = grey(bits[i]);
}

void ConvertColours(CxImage& image, void* profile) {
  Transform transform = ToSrgb(profile, TYPE_RGB_8);
  if (!transform || KeepsSrgb(transform.get())) return;
  if (image.IsPalette()) {
    std::vector<PixelColor> palette = image.Palette();
    for (PixelColor& colour : palette) {
      uint8_t rgb[3] = {colour.red, colour.green, colour.blue};
      // Converting in place works because input and output both take 3 bytes per pixel.
      cmsDoTransform(transform.get(), rgb, rgb, 1);
      colour = {rgb[0], rgb[1], rgb[2], colour.alpha};
    }
    image.SetPalette(palette);
    return;
  }
  // Row by row, so that the pixel count of one call stays well within its 32 bits.
  const size_t width = image.GetWidth();
  for (size_t y = 0; y < static_cast<size_t>(image.GetHeight()); ++y) {
    uint8_t* row = image.Bits() + y * width * 3;
    cmsDoTransform(transform.get(), row, row, static_cast<cmsUInt32Number>(width));
  }
}

cmsToneCurve* CurveOf(bool srgbCurve) {
  // Parametric type 4: Y = (aX + b)^g for X >= d, else cX.
  const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  const cmsFloat64Number bt709[5] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
  return cmsBuildParametricToneCurve(nullptr, 4, srgbCurve ? srgb : bt709);
}

}  // namespace

void SetColourManagement(bool on) { colourManagement = on; }
bool ColourManagement() { return colourManagement; }

void ConvertToSrgb(CxImage& image, const std::vector<uint8_t>& profile) {
  if (!image.IsValid()) return;
  Profile opened = OpenProfile(profile);
  if (!opened) return;
  const cmsColorSpaceSignature space = cmsGetColorSpace(opened.get());
  if (space == cmsSigRgbData) ConvertColours(image, opened.get());
  if (space == cmsSigGrayData) ConvertGreys(image, opened.get());
}

std::vector<uint8_t> ProfileOfChromaticities(const Chromaticities& p, bool srgbCurve) {
  const cmsCIExyY white = {p.whiteX, p.whiteY, 1.0};
  const cmsCIExyYTRIPLE primaries = {{p.redX, p.redY, 1.0}, {p.greenX, p.greenY, 1.0}, {p.blueX, p.blueY, 1.0}};
  cmsToneCurve* curve = CurveOf(srgbCurve);
  if (curve == nullptr) return {};
  // All three channels share one curve. The profile keeps its own copies, so the curve is freed
  // once, right after the profile is made and before any early return.
  cmsToneCurve* curves[3] = {curve, curve, curve};
  Profile profile(cmsCreateRGBProfile(&white, &primaries, curves));
  cmsFreeToneCurve(curve);
  cmsUInt32Number size = 0;
  // With a null buffer lcms only reports the size needed; the second call fills the buffer.
  if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0) return {};
  std::vector<uint8_t> bytes(size);
  if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) return {};
  return bytes;
}

CmykToSrgb::CmykToSrgb(const std::vector<uint8_t>& profile, bool inverted) {
  Profile opened = OpenProfile(profile);
  if (!opened || cmsGetColorSpace(opened.get()) != cmsSigCmykData) return;
  // Adobe's inverted inks are what lcms calls the reversed ("vanilla") CMYK form.
  transform_ = ToSrgb(opened.get(), inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8).release();
}

CmykToSrgb::~CmykToSrgb() {
  if (transform_ != nullptr) cmsDeleteTransform(transform_);
}

// Call this only while Usable() is true. `cmyk` must hold 4 bytes and `rgb` have room for 3 bytes
// per pixel, and the count must fit in 32 bits.
void CmykToSrgb::Convert(const uint8_t* cmyk, uint8_t* rgb, size_t pixels) const {
  cmsDoTransform(transform_, cmyk, rgb, static_cast<cmsUInt32Number>(pixels));
}

}  // namespace velmor
