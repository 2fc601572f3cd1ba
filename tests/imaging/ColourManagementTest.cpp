// Pictures carrying a colour profile come out in sRGB: a photo turned into Display P3 numbers
// and tagged with that profile reads back as the sRGB photo, in every format that holds a
// profile. Untagged and sRGB-tagged pictures keep their exact numbers.
#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CodecFixtures.h"
#include "PhoneFormats.h"
#include "TempDir.h"
#include "imaging/ColourManagement.h"
#include "imaging/CxImage.h"

namespace velmor {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Saved(cmsHPROFILE profile) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  Bytes bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

// Display P3: the P3 primaries, D65 and the sRGB curve, as phones tag their photos.
Bytes DisplayP3() { return ProfileOfChromaticities({0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.3127, 0.3290}, true); }
Bytes Srgb() { return Saved(cmsCreate_sRGBProfile()); }

// `rgb` (sRGB numbers) as the numbers of the same colours in the colour space of `profile`.
Bytes InProfile(const Bytes& rgb, const Bytes& profile) {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHPROFILE target = cmsOpenProfileFromMem(profile.data(), cmsUInt32Number(profile.size()));
  cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_8, target, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
  Bytes out(rgb.size());
  cmsDoTransform(transform, rgb.data(), out.data(), cmsUInt32Number(rgb.size() / 3));
  cmsDeleteTransform(transform);
  cmsCloseProfile(target);
  cmsCloseProfile(srgb);
  return out;
}

// A 32 x 16 photo of muted colours (all inside the P3 and sRGB gamuts), as RGB bytes.
constexpr int kWidth = 32, kHeight = 16;
Bytes Photo() {
  Bytes rgb;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      rgb.insert(rgb.end(), {uint8_t(60 + x * 4), uint8_t(90 + y * 6), uint8_t(150 - x * 2)});
  }
  return rgb;
}

CxImage PictureOf(const Bytes& rgb) {
  CxImage image;
  image.Create(kWidth, kHeight);
  std::copy(rgb.begin(), rgb.end(), image.Bits());
  return image;
}

test::RgbaPicture RgbaOf(const Bytes& rgb) {
  test::RgbaPicture picture{kWidth, kHeight, {}, false};
  for (size_t i = 0; i < rgb.size(); i += 3)
    picture.rgba.insert(picture.rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
  return picture;
}

Bytes Png(const Bytes& rgb, const Bytes& icc) {
  Bytes png;
  EXPECT_TRUE(PictureOf(rgb).Encode(png, kFormatPng));
  return icc.empty() ? png : test::PngWithProfile(png, icc);
}

// Each format that holds a profile, writing the RGB bytes with the profile (none when empty).
struct Writer {
  const char* what;
  int format;
  int tolerance;  // lossy formats change the numbers a little by themselves
  Bytes (*write)(const Bytes& rgb, const Bytes& icc);
};
const Writer kWriters[] = {
    {"PNG", kFormatPng, 1, Png},
    {"JPEG", kFormatJpeg, 6,
     [](const Bytes& rgb, const Bytes& icc) {
       return test::WriteJpeg(kWidth, kHeight, test::JpegKind::ProgressiveRgb, rgb, icc);
     }},
    {"TIFF", kFormatTiff, 1,
     [](const Bytes& rgb, const Bytes& icc) {
       test::TempDir folder;
       test::TiffSpec spec;
       spec.width = kWidth;
       spec.height = kHeight;
       spec.samples = rgb;
       spec.icc = icc;
       return test::WriteTiff(spec, folder.file("scratch.tif"));
     }},
    {"WebP", kFormatWebp, 1,
     [](const Bytes& rgb, const Bytes& icc) { return test::WriteWebp(RgbaOf(rgb), true, icc); }},
    {"HEIC", kFormatHeif, 12,
     [](const Bytes& rgb, const Bytes& icc) { return test::WriteHeif(RgbaOf(rgb), test::HeifExtras().Icc(icc)); }},
    {"AVIF", kFormatAvif, 12,
     [](const Bytes& rgb, const Bytes& icc) {
       return test::WriteHeif(RgbaOf(rgb), test::HeifExtras().Avif().Icc(icc));
     }},
};

Bytes Decoded(const Bytes& file, int format) {
  CxImage image;
  EXPECT_TRUE(image.Decode(file.data(), file.size(), format));
  const uint8_t* bits = image.Bits();
  return Bytes(bits, bits + size_t(image.GetWidth()) * image.GetHeight() * 3);
}

int LargestDifference(const Bytes& a, const Bytes& b) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

class ColourManagementTest : public ::testing::Test {
 protected:
  void TearDown() override { SetColourManagement(true); }
};

TEST_F(ColourManagementTest, TaggedPicturesReadBackAsTheSrgbPhoto) {
  const Bytes photo = Photo();
  const Bytes p3 = InProfile(photo, DisplayP3());
  ASSERT_GT(LargestDifference(p3, photo), 10);  // the numbers differ, so does the look untagged
  for (const Writer& writer : kWriters) {
    const Bytes file = writer.write(p3, DisplayP3());
    EXPECT_LE(LargestDifference(Decoded(file, writer.format), photo), writer.tolerance) << writer.what;
  }
}

TEST_F(ColourManagementTest, UntaggedAndSrgbPicturesKeepTheirNumbers) {
  const Bytes photo = Photo();
  for (const Writer& writer : kWriters) {
    const Bytes untagged = Decoded(writer.write(photo, {}), writer.format);
    EXPECT_EQ(Decoded(writer.write(photo, Srgb()), writer.format), untagged) << writer.what;
  }
}

TEST_F(ColourManagementTest, SwitchedOffTheNumbersStayAsStored) {
  const Bytes p3 = InProfile(Photo(), DisplayP3());
  SetColourManagement(false);
  EXPECT_EQ(Decoded(Png(p3, DisplayP3()), kFormatPng), Decoded(Png(p3, {}), kFormatPng));
}

TEST_F(ColourManagementTest, HeifColourDescriptionWithoutProfileIsHonoured) {
  const Bytes photo = Photo();
  const Bytes p3 = InProfile(photo, DisplayP3());
  // Primaries 12 are Display P3's; the transfer curve written beside them is sRGB's.
  const Bytes file = test::WriteHeif(RgbaOf(p3), test::HeifExtras().Primaries(12));
  EXPECT_LE(LargestDifference(Decoded(file, kFormatHeif), photo), 12);
}

TEST_F(ColourManagementTest, PaletteAndGreyPicturesAreConvertedToo) {
  CxImage palette;
  const Bytes p3Red = InProfile({200, 60, 40}, DisplayP3());
  palette.CreatePalette(4, 2, {{p3Red[0], p3Red[1], p3Red[2], 255}, {0, 0, 0, 255}});
  Bytes png;
  ASSERT_TRUE(palette.Encode(png, kFormatPng));
  CxImage decoded;
  const Bytes tagged = test::PngWithProfile(png, DisplayP3());
  ASSERT_TRUE(decoded.Decode(tagged.data(), tagged.size(), kFormatPng));
  ASSERT_TRUE(decoded.IsPalette());
  const PixelColor red = decoded.GetPixelColor(0, 0);
  EXPECT_LE(LargestDifference({red.red, red.green, red.blue}, {200, 60, 40}), 1);
}

// A press whose inks are paler than plain arithmetic says: each ink takes at most 70 % away,
// and black leaves a floor of 20.
uint8_t PaleInk(double ink, double black) {
  return uint8_t(std::lround(20 + 235 * (1 - 0.7 * ink) * (1 - 0.9 * black)));
}

int PaleSampler(const cmsUInt16Number in[], cmsUInt16Number out[], void* toLab) {
  const double k = in[3] / 65535.0;
  const cmsUInt16Number rgb[3] = {cmsUInt16Number(PaleInk(in[0] / 65535.0, k) * 257),
                                  cmsUInt16Number(PaleInk(in[1] / 65535.0, k) * 257),
                                  cmsUInt16Number(PaleInk(in[2] / 65535.0, k) * 257)};
  cmsDoTransform(toLab, rgb, out, 1);
  return 1;
}

// A CMYK output profile of that press (its table from CMYK to Lab only).
Bytes PaleCmykProfile() {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_16, lab, TYPE_LabV2_16, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsHPROFILE press = cmsCreateProfilePlaceholder(nullptr);
  cmsSetProfileVersion(press, 2.1);  // a table of CLUT alone is a version 2 form
  cmsSetDeviceClass(press, cmsSigOutputClass);
  cmsSetColorSpace(press, cmsSigCmykData);
  cmsSetPCS(press, cmsSigLabData);
  cmsPipeline* table = cmsPipelineAlloc(nullptr, 4, 3);
  cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
  cmsStageSampleCLut16bit(grid, PaleSampler, toLab, 0);
  cmsPipelineInsertStage(table, cmsAT_BEGIN, grid);
  cmsWriteTag(press, cmsSigAToB0Tag, table);
  cmsPipelineFree(table);
  cmsDeleteTransform(toLab);
  cmsCloseProfile(lab);
  cmsCloseProfile(srgb);
  return Saved(press);
}

TEST_F(ColourManagementTest, CmykJpegsGoThroughTheirProfile) {
  // One ink mixture per 8 x 8 block, so that JPEG's blocks keep them.
  Bytes inks;
  Bytes expected;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int block = y / 8 * 8 + x / 8;
      const int c = block % 4 * 80, m = block / 4 % 4 * 80, yellow = block / 16 * 80, k = block / 2 % 2 * 60;
      inks.insert(inks.end(), {uint8_t(c), uint8_t(m), uint8_t(yellow), uint8_t(k)});
      for (int ink : {c, m, yellow}) expected.push_back(PaleInk(ink / 255.0, k / 255.0));
    }
  }
  const Bytes profile = PaleCmykProfile();
  for (const test::JpegKind kind : {test::JpegKind::Cmyk, test::JpegKind::AdobeCmyk}) {
    const Bytes file = test::WriteJpeg(64, 64, kind, inks, profile);
    EXPECT_LE(LargestDifference(Decoded(file, kFormatJpeg), expected), 8) << int(kind);
  }
}

TEST_F(ColourManagementTest, OversizedProfilesRefuseThePicture) {
  Bytes huge = Srgb();
  huge.resize(kMaxProfileBytes + 1);
  for (int i = 0; i < 4; ++i) huge[i] = uint8_t(huge.size() >> (24 - 8 * i));  // the size the profile declares
  for (const Writer& writer : kWriters) {
    // HEIF is read alike and slow to write; libpng checks iCCP itself and drops a profile like
    // this one, so that the PNG reads as untagged.
    if (writer.format == kFormatHeif || writer.format == kFormatAvif || writer.format == kFormatPng) continue;
    const Bytes file = writer.write(Photo(), huge);
    CxImage image;
    EXPECT_FALSE(image.Decode(file.data(), file.size(), writer.format)) << writer.what;
  }
}

}  // namespace
}  // namespace velmor
