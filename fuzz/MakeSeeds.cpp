// Writes a small seed corpus for every fuzz target: fuzz_make_seeds <folder> makes
// <folder>/<format>/ with a few valid files, made by our own writers or byte by byte.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Jp2Fixtures.h"
#include "PhoneFormats.h"
#include "core/Archive.h"
#include "core/FileIo.h"
#include "imaging/CxImage.h"
#include "library/CTTempLibrary.h"
#include "pictures/CTSerialProject.h"
#include "wizards/CTSerialWizard.h"

namespace velmor {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, and bits above 16 are dropped. Negative values passed as unsigned therefore keep
// their low 16 bits.
void Put16(Bytes& out, unsigned value) { out.insert(out.end(), {uint8_t(value), uint8_t(value >> 8)}); }
void Put32(Bytes& out, uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}
// High byte first, for the Sun raster header; the other binary headers built here use Put16 and
// Put32.
void Put32Big(Bytes& out, uint32_t value) {
  out.insert(out.end(), {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The factors keep the channels within a byte at 9 x 6: 8 * 28 = 224, 5 * 40 = 200 and 8 * 5 * 5 =
// 200. A larger picture would make them wrap.
CxImage ColourPicture(bool alpha) {
  CxImage image;
  image.Create(9, 6, alpha);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) {
      image.SetPixelColor(
          x, y, PixelColor{uint8_t(x * 28), uint8_t(y * 40), uint8_t(x < 4 ? 200 : 0), uint8_t(x * y * 5)}, true);
    }
  }
  return image;
}

CxImage PalettePicture() {
  CxImage image;
  image.CreatePalette(9, 6, {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}});
  // Runs of five equal indices do not line up with the rows of nine, so some runs cross a row end.
  // The % 4 keeps the index inside the four palette entries: pixel 53 gives 53 / 5 % 4 = 2.
  for (int i = 0; i < 54; ++i) image.Bits()[i] = uint8_t(i / 5 % 4);
  return image;
}

// Tries the same three pictures in the given format. One that Encode refuses is left out, so the
// result may hold fewer than three seeds or none.
std::vector<Bytes> Encoded(int format) {
  std::vector<Bytes> seeds;
  for (const CxImage& image : {ColourPicture(false), ColourPicture(true), PalettePicture()}) {
    Bytes bytes;
    if (image.Encode(bytes, format)) seeds.push_back(bytes);
  }
  return seeds;
}

std::vector<Bytes> TgaSeeds() {
  std::vector<Bytes> seeds = Encoded(kFormatTga);
  // Builds the 18-byte TGA header for a 3 x 2 picture, so the pixel data after it must give six
  // pixels. A colour map, if present, has two entries of 24 bits.
  auto header = [](uint8_t mapType, uint8_t type, uint8_t bits, uint8_t descriptor) {
    Bytes out = {0, mapType, type};
    Put16(out, 0);
    Put16(out, mapType ? 2 : 0);
    out.push_back(mapType ? 24 : 0);
    for (int i = 0; i < 4; ++i) out.push_back(0);
    Put16(out, 3);
    Put16(out, 2);
    out.insert(out.end(), {bits, descriptor});
    return out;
  };
  Bytes rle = header(0, 10, 24, 0x20);
  // 0x82 repeats one pixel 0x82 - 0x80 + 1 = 3 times, and 0x02 announces three literal pixels of
  // three bytes: six pixels in all.
  rle.insert(rle.end(), {0x82, 1, 2, 3, 0x02, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  Bytes mapped = header(1, 9, 8, 0);
  // Two map entries of three bytes come first, then 0x85 repeats index 1 six times, which fills
  // the picture with one packet.
  mapped.insert(mapped.end(), {0, 0, 255, 255, 255, 255, 0x85, 1});
  Bytes grey = header(0, 3, 8, 0x30);
  grey.insert(grey.end(), {0, 50, 100, 150, 200, 250});
  Bytes sixteen = header(0, 2, 16, 0x21);
  // The largest value, 5 * 3001 = 15005, stays below 0x8000, so the top bit is set in all six
  // pixels and the colour bits never disturb it.
  for (int i = 0; i < 6; ++i) Put16(sixteen, 0x8000 | i * 3001);
  seeds.insert(seeds.end(), {rle, mapped, grey, sixteen});
  return seeds;
}

std::vector<Bytes> PcxSeeds() {
  std::vector<Bytes> seeds = Encoded(kFormatPcx);
  Bytes ega(128, 0);  // 1 bit in 4 planes, 8 x 2
  // PCX stores the last column and row, not the size: 7 and 1 mean 8 x 2. With 4 planes of 2
  // bytes, a row unpacks to 8 bytes.
  ega[0] = 10, ega[1] = 5, ega[2] = 1, ega[3] = 1, ega[8] = 7, ega[10] = 1, ega[65] = 4, ega[66] = 2;
  for (int i = 16; i < 64; ++i) ega[i] = uint8_t(i * 5);
  // A byte with its two top bits set is a count in its low six bits, followed by the value: 0xc4,
  // 0xf0 is four times 0xf0. The first two pairs make up the 8 bytes of the first row.
  ega.insert(ega.end(), {0xc4, 0xf0, 0xc4, 0x0f, 0xc8, 0xaa, 0xc2, 0x00});
  seeds.push_back(ega);
  return seeds;
}

// An icon with a 4 x 4 image of 8 bits (with its AND mask) and one PNG image.
std::vector<Bytes> IcoSeeds() {
  Bytes dib;
  // The height is 8 for a 4 x 4 image because an icon's DIB counts the colour rows and the AND
  // mask rows together.
  for (uint32_t v : {40u, 4u, 8u}) Put32(dib, v);
  Put16(dib, 1);
  Put16(dib, 8);
  for (uint32_t v : {0u, 0u, 0u, 0u, 4u, 0u}) Put32(dib, v);
  for (uint32_t c : {0x000000u, 0xff0000u, 0x00ff00u, 0xffffffu}) Put32(dib, c);
  for (int i = 0; i < 16; ++i) dib.push_back(uint8_t(i % 4));
  // Mask rows are padded to four bytes. Put32 writes the low byte first, so 0x60 lands in the
  // leading byte and marks the two middle pixels of that row.
  for (int row = 0; row < 4; ++row) Put32(dib, row == 1 ? 0x60 : 0);
  Bytes png;
  ColourPicture(true).Encode(png, kFormatPng);
  Bytes ico;
  Put16(ico, 0);
  Put16(ico, 1);
  Put16(ico, 2);
  // Image data starts after the 6-byte header and two directory entries of 16 bytes, at 38. The
  // loop advances the offset by image size, so the images must be appended in the loop's order,
  // dib before png.
  uint32_t offset = 6 + 32;
  for (const Bytes* image : {&dib, &png}) {
    ico.insert(ico.end(), {uint8_t(image == &dib ? 4 : 9), uint8_t(image == &dib ? 4 : 6), 0, 0});
    Put16(ico, 1);
    Put16(ico, image == &dib ? 8 : 32);
    Put32(ico, uint32_t(image->size()));
    Put32(ico, offset);
    offset += uint32_t(image->size());
  }
  // The one-image icon reuses the header and first entry, 6 + 16 = 22 bytes. Byte 4 is the image
  // count and byte 18 the low byte of that entry's offset, which drops from 38 to 22 as the second
  // entry is gone; its higher bytes are already zero.
  Bytes single(ico.begin(), ico.begin() + 22);
  single[4] = 1;
  single[18] = 22;
  single.insert(single.end(), dib.begin(), dib.end());
  ico.insert(ico.end(), dib.begin(), dib.end());
  ico.insert(ico.end(), png.begin(), png.end());
  return {ico, single};
}

std::vector<Bytes> RasSeeds() {
  auto header = [](uint32_t width, uint32_t height, uint32_t depth, uint32_t type, uint32_t mapLength) {
    Bytes out;
    for (uint32_t v : {0x59a66a95u, width, height, depth, 0u, type, mapLength ? 1u : 0u, mapLength}) Put32Big(out, v);
    return out;
  };
  Bytes mapped = header(3, 2, 8, 1, 6);
  // The map holds all reds, then greens, then blues, two of each. Rows are padded to an even
  // length, so three pixels take four bytes.
  mapped.insert(mapped.end(), {0, 255, 0, 128, 255, 0, 0, 1, 1, 0, 1, 0, 0, 0});
  Bytes rgb = header(2, 2, 24, 3, 0);
  for (int i = 0; i < 12; ++i) rgb.push_back(uint8_t(i * 20));
  Bytes rle = header(5, 2, 8, 2, 0);
  // 0x80, 6, 10 stands for seven bytes of 10, and 0x80, 0 for a single literal 0x80. With the four
  // plain bytes that makes 12, two rows of five pixels padded to six.
  rle.insert(rle.end(), {0x80, 6, 10, 0x80, 0, 20, 30, 40, 50});
  Bytes mono = header(9, 2, 1, 1, 0);
  mono.insert(mono.end(), {0xaa, 0x80, 0x55, 0x00});
  Bytes wide = header(2, 1, 32, 1, 0);
  wide.insert(wide.end(), {0, 1, 2, 3, 0, 4, 5, 6});
  return {mapped, rgb, rle, mono, wide};
}

Bytes Wmf(bool placeable) {
  Bytes records;
  auto record = [&](uint16_t function, std::vector<int16_t> params) {
    // A record's size counts 16-bit words, including its own two and the function number, hence
    // the 3.
    Put32(records, uint32_t(3 + params.size()));
    Put16(records, function);
    for (int16_t p : params) Put16(records, uint16_t(p));
  };
  record(0x020b, {0, 0});
  // Parameters are stored last argument first, so this window is 200 wide and 100 high, matching
  // the placeable box below.
  record(0x020c, {100, 200});
  record(0x02fc, {0, 0x00ff, 0, 0});
  record(0x012d, {0});
  record(0x041b, {50, 50, 0, 0});
  record(0x0418, {90, 190, 60, 120});           // ellipse
  record(0x0324, {3, 10, 10, 90, 10, 50, 90});  // polygon of 3 points
  record(0x0000, {});
  Bytes out;
  if (placeable) {
    Put32(out, 0x9ac6cdd7);
    Put16(out, 0);
    for (int v : {0, 0, 200, 100}) Put16(out, v);
    Put16(out, 192);
    Put32(out, 0);
    unsigned checksum = 0;
    // The checksum is the XOR of the ten words before it, so it must be computed after they are
    // all in place and before it is appended.
    for (size_t i = 0; i < out.size(); i += 2) checksum ^= out[i] | out[i + 1] << 8;
    Put16(out, checksum);
  }
  for (unsigned v : {1u, 9u, 0x300u}) Put16(out, v);
  // The size is in words and covers the 18-byte header and the records, but not the placeable
  // header: (18 + 96) / 2 = 57.
  Put32(out, uint32_t((18 + records.size()) / 2));
  Put16(out, 1);
  // This is the longest record in words, here the polygon with 3 + 7 = 10. A longer record added
  // above needs a larger number.
  Put32(out, 10);
  Put16(out, 0);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

Bytes ProjectSeed() {
  std::vector<PictureEntry> entries(2);
  entries[0].picturePath = "/pictures/a.jpg";
  entries[0].pictureFolder = "/pictures/";
  entries[0].pictureName = "a.jpg";
  entries[0].sizeText = "9x6";
  entries[0].brightnessContrast = {40, -30};
  entries[0].rotation = 90;
  entries[0].colorization = {120, 200};
  entries[1].picturePath = "b.png";
  entries[1].pictureId = 1;
  entries[1].repairFlag = entries[1].sharpenFlag = true;
  return CTSerialProject::StoredBytes(entries);
}

Bytes WizardSettingsSeed() {
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  CTSerialWizard file(simple, table, tag);
  Archive archive = Archive::ForStoring();
  file.Serialize(archive);
  return archive.Bytes();
}

Bytes LibraryIndexSeed() {
  CTTempLibrary library("/nonexistent/");
  CTTempPrevData preview;
  preview.picture = ColourPicture(false);
  library.AddEntry(preview, "Light Album", "template.html");
  preview.hasAlbumTitle = true;
  library.AddEntry(preview, "Dark", "template.htm");
  Archive archive = Archive::ForStoring();
  library.Store(archive);
  return archive.Bytes();
}

// Seeds are named by their index, so a second run uses the same names. A failed write is reported
// and the loop goes on with the next seed.
void WriteSeeds(const std::string& folder, const std::string& name, const std::vector<Bytes>& seeds) {
  std::string path = folder + "/" + name;
  std::filesystem::create_directories(path);
  for (size_t i = 0; i < seeds.size(); ++i) {
    std::string error;
    if (!WriteFileAtomically(path + "/seed" + std::to_string(i), seeds[i], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
    }
  }
  std::printf("%s: %zu seeds\n", name.c_str(), seeds.size());
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
  using namespace velmor;
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  WriteSeeds(folder, "bmp", Encoded(kFormatBmp));
  WriteSeeds(folder, "gif", Encoded(kFormatGif));
  WriteSeeds(folder, "jpeg", Encoded(kFormatJpeg));
  WriteSeeds(folder, "png", Encoded(kFormatPng));
  WriteSeeds(folder, "tiff", Encoded(kFormatTiff));
  WriteSeeds(folder, "tga", TgaSeeds());
  WriteSeeds(folder, "pcx", PcxSeeds());
  WriteSeeds(folder, "ico", IcoSeeds());
  WriteSeeds(folder, "wbmp", {Bytes{0, 0, 10, 2, 0xb0, 0x40, 0x00, 0xc0}});
  // Samples containing a zero byte pass their length, since a plain literal would end there. The
  // length must follow the text: 13 header characters and 4 sample bytes make 17 for P5.
  WriteSeeds(folder, "pnm",
             {Text("P1\n# c\n3 2\n0 1 0\n110"), Text("P2 3 1 15 0 15 5"), Text("P3\n2 1\n255\n255 0 17\n0 34 9"),
              Text("P4\n10 1\n\xa0\x40"), Text(std::string("P5 2 1 65535\n\xff\xff\x80\x00", 17)),
              Text(std::string("P6\n2 1\n255\n\xff\x00\x11\x00\x22\xff", 17))});
  // The second PGX sample is signed 12-bit, low byte first: 0x0800 and 0x07ff are the extremes,
  // -2048 and 2047.
  WriteSeeds(folder, "ras", RasSeeds());
  WriteSeeds(
      folder, "pgx",
      {Text(std::string("PG ML + 8 3 1\n\x00\x80\xff", 17)), Text(std::string("PG LM -12 2 1\n\x00\x08\xff\x07", 18))});
  WriteSeeds(folder, "jp2", {test::kJp2Rgb, test::kJp2Rgba, test::kJ2kGrey});
  WriteSeeds(folder, "jpc", {test::kJ2kGrey, test::kJ2kGrey12Signed, test::kJp2Rgb});
  WriteSeeds(folder, "wmf", {Wmf(true), Wmf(false)});
  const test::RgbaPicture ramp = test::RampPicture(9, 6), rampWithAlpha = test::RampPicture(9, 6, true);
  WriteSeeds(folder, "webp",
             {test::WriteWebp(ramp, false), test::WriteWebp(rampWithAlpha, true),
              test::WriteAnimatedWebp({ramp, test::RampPicture(9, 6, false)})});
  WriteSeeds(folder, "heic",
             {test::WriteHeif(ramp, test::HeifExtras().Turn(6)),
              test::WriteHeif(rampWithAlpha, test::HeifExtras().Quality(50)),
              test::WriteHeif(test::RampPicture(32, 24), test::HeifExtras().Thumbnail(8).Turn(6))});
  WriteSeeds(
      folder, "avif",
      {test::WriteHeif(ramp, test::HeifExtras().Avif()), test::WriteHeif(rampWithAlpha, test::HeifExtras().Avif())});
  WriteSeeds(folder, "project", {ProjectSeed()});
  WriteSeeds(folder, "settings", {WizardSettingsSeed()});
  WriteSeeds(folder, "library", {LibraryIndexSeed()});
  // The template reader's first byte is its buffer size less 2.
  WriteSeeds(folder, "template",
             {Text("\x0e<html>\r\n<velmor_fa>\n\n\rtitle\r\r<album_title>"),
              Text(std::string("\xfe") + std::string(300, 'x') + "\n\ry")});
  return 0;
}
