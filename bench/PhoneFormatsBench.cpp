// Phone photos against vipsthumbnail, on a set made from the benchmark photos
// (bench/make_photos.sh):
//   make    the phone set: HEIC (Display P3 profile, stored sideways with the file's own turn
//           and an EXIF orientation tag, as phones write them) and WebP of the first 20
//           photos, AVIF of the first 5; and the colour set: Display P3, Adobe RGB and
//           ProPhoto versions of 800 x 600 copies of photos as JPEG, PNG, TIFF and HEIC,
//           beside untagged copies (vips writes them, converting with the profile and
//           embedding it).
//   colour  150 x 150 thumbnails of the colour set by velmor-cli (also without colour
//           management) and by vipsthumbnail --export-profile srgb, each compared with the
//           sRGB copy box-filtered to the thumbnail's size: mean CIEDE2000 over 4 x 4 block
//           averages. A tagged picture must come within 1.0 of its untagged copy.
//   speed   150 x 150 thumbnails of the HEIC photos, velmor-cli and vipsthumbnail alternating.
//   bad     a truncated HEIC, an AVIF claiming 65535 x 65535, a JPEG with a 10 MB profile and a
//           CMYK JPEG without a profile: status, message, peak memory, files written.
//
// Usage: PhoneFormatsBench make|colour|speed|bad <photo folder> <work folder> <velmor-cli> [rounds]
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchProcess.h"
#include "PhoneFormats.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "imaging/ColourManagement.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"

namespace {

using namespace velmor;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Upper limits: with fewer photos in the folder the sets are simply smaller.
constexpr int kPhonePhotos = 20;
constexpr int kAvifPhotos = 5;  // AV1 is slow to write; the speed run reads HEIC
constexpr int kColourPhotos = 4;
constexpr int kThumbnailSide = 150;
// The trailing slash is needed, as Spaces appends the file names directly.
const char* const kProfileFolder = "/usr/share/color/icc/ghostscript/";

// `name` becomes part of the colour set's folder names and the key of the results, so Colour's
// table must use the same words. `profile` is the path of an ICC file.
struct Space {
  const char* name;
  std::string profile;  // empty: the untagged sRGB copy
};
// Each entry serves as file extension, by which vips picks the writer, and as the suffix of the
// set's folder.
const char* const kColourFormats[] = {"jpg", "png", "tif", "heic"};
// vips save options per format: the same encoder settings for tagged and untagged copies.
std::string SaveOptions(const std::string& format) {
  // The brackets go straight after the file name, where vips looks for save options:
  // "photo1.jpg[Q=95]". PNG falls through to the empty string and so to vips' defaults.
  if (format == "jpg") return "[Q=95]";
  if (format == "tif") return "[compression=deflate]";
  if (format == "heic") return "[Q=90]";
  return "";
}

std::vector<std::string> Photos(const std::string& folder) {
  std::vector<std::string> photos;
  for (const FolderEntry& entry : ListFolder(folder)) {
    // Takes "JPG" as well as "jpg", but not "jpeg". The sets number the photos in the order of
    // this list.
    if (!entry.isFolder && LowerCase(ExtensionOf(entry.name)) == "jpg") photos.push_back(JoinPath(folder, entry.name));
  }
  return photos;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!entry.isFolder) files.push_back(JoinPath(folder, entry.name));
  }
  return files;
}

test::RgbaPicture RgbaOf(const CxImage& image) { return {image.GetWidth(), image.GetHeight(), image.ToRgba(), false}; }

// sRGB numbers of `image` turned into those of `profile` (relative colorimetric).
void IntoProfile(CxImage& image, const Bytes& profile) {
  // Converts in place, which works because both sides are 8-bit RGB of the same layout. The rows
  // must follow each other without padding, since all pixels are passed as one run of width x
  // height. `profile` has to be a readable RGB profile.
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHPROFILE target = cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
  cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_8, target, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsDoTransform(transform, image.Bits(), image.Bits(),
                 static_cast<cmsUInt32Number>(image.GetWidth()) * static_cast<cmsUInt32Number>(image.GetHeight()));
  cmsDeleteTransform(transform);
  cmsCloseProfile(target);
  cmsCloseProfile(srgb);
}

std::string DisplayP3Path(const std::string& work) { return work + "/profiles/DisplayP3.icc"; }

std::vector<Space> Spaces(const std::string& work) {
  return {{"untagged", ""},
          {"display-p3", DisplayP3Path(work)},
          {"adobe-rgb", std::string(kProfileFolder) + "a98.icc"},
          {"prophoto", std::string(kProfileFolder) + "rommrgb.icc"}};
}

// Creates the missing parent folders first, so callers can write into new subfolders. The error
// text is dropped; callers learn only whether it worked.
bool Write(const std::string& path, const Bytes& bytes) {
  std::string error;
  fs::create_directories(fs::path(path).parent_path());
  return WriteFileAtomically(path, bytes, error);
}

// HEIC in Display P3 stored a quarter turn away, with the turn in its own boxes and in EXIF
// (orientation 6); AVIF and WebP as they come from web sites.
bool MakePhoneSet(const std::vector<std::string>& photos, const std::string& work, const Bytes& displayP3) {
  for (size_t i = 0; i < photos.size() && i < kPhonePhotos; ++i) {
    CxImage photo;
    if (!photo.Load(photos[i], kFormatJpeg)) return false;
    char name[32];
    // The first photo becomes IMG_0001, the name under which Bad looks for its HEIC.
    std::snprintf(name, sizeof name, "IMG_%04zu", i + 1);
    // Only this copy is converted and turned; the WebP and AVIF below are made from the upright
    // sRGB photo.
    CxImage stored = photo;
    // The numbers must be converted before the profile is attached. With the tag alone, the sRGB
    // numbers would be read as Display P3 and show stronger colours.
    IntoProfile(stored, displayP3);
    stored.Rotate(90);  // orientation 6 turns it back clockwise
    const auto heic =
        test::WriteHeif(RgbaOf(stored), test::HeifExtras().Icc(displayP3).Turn(6).Exif(6).Quality(50).Fast());
    const auto webp = test::WriteWebp(RgbaOf(photo), false);
    if (!Write(work + "/phone/heic/" + name + ".heic", heic) || !Write(work + "/phone/webp/" + name + ".webp", webp)) {
      return false;
    }
    if (i < kAvifPhotos && !Write(work + "/phone/avif/" + name + ".avif",
                                  test::WriteHeif(RgbaOf(photo), test::HeifExtras().Avif().Quality(50).Fast()))) {
      return false;
    }
    std::printf("phone set: %s\n", name);
  }
  return true;
}

bool MakeColourSet(const std::vector<std::string>& photos, const std::string& work) {
  for (size_t i = 0; i < photos.size() && i < kColourPhotos; ++i) {
    CxImage photo;
    if (!photo.Load(photos[i], kFormatJpeg) || !photo.Resample(800, 600, 0)) return false;
    const std::string name = "photo" + std::to_string(i + 1);
    // PNG keeps the pixels exactly. This file is both the source of every version below and the
    // reference that Colour loads again.
    const std::string source = work + "/colour/srgb/" + name + ".png";
    fs::create_directories(work + "/colour/srgb");
    if (!photo.Save(source, kFormatPng)) return false;
    for (const Space& space : Spaces(work)) {
      for (const std::string format : kColourFormats) {
        // For example "colour/display-p3-heic"; Colour builds the same name to find the set.
        const std::string folder = work + "/colour/" + space.name + "-" + format;
        fs::create_directories(folder);
        const std::string target = folder + "/" + name + "." + format + SaveOptions(format);
        // The untagged version is only re-encoded. For the others icc_transform converts the
        // pixels into the space and embeds its profile, so a reader that honours the tag gets back
        // to nearly the same colours.
        const bench::Run run =
            space.profile.empty()
                ? bench::Command({"vips", "copy", source, target})
                : bench::Command({"vips", "icc_transform", source, target, space.profile, "--intent", "relative"});
        if (!run.ok) {
          std::fprintf(stderr, "vips could not write %s\n", target.c_str());
          return false;
        }
      }
    }
    std::printf("colour set: %s\n", name.c_str());
  }
  return true;
}

int Make(const std::string& photoFolder, const std::string& work) {
  const std::vector<std::string> photos = Photos(photoFolder);
  if (photos.empty()) return std::fprintf(stderr, "no photos in %s\n", photoFolder.c_str()), 1;
  // Pairs of x and y: the red, green and blue primaries of Display P3, then its D65 white point.
  const Bytes displayP3 = ProfileOfChromaticities({0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.3127, 0.3290}, true);
  // Must be on disk before MakeColourSet runs, because vips opens the profile by its path.
  if (!Write(DisplayP3Path(work), displayP3)) return 1;
  // The && binds before the ?:, so the status is 0 only when both sets are complete; a failed
  // colour set keeps the phone set from being started.
  return MakeColourSet(photos, work) && MakePhoneSet(photos, work, displayP3) ? 0 : 1;
}

// Lab of 4 x 4 block averages; the CIEDE2000 mean of two pictures of the same size.
class BlockDifference {
 public:
  BlockDifference() {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // Works in doubles: RGB from 0 to 1 in, Lab out. The transform keeps what it needs, so both
    // profiles can be closed right after it is made.
    toLab_ = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
  }
  ~BlockDifference() { cmsDeleteTransform(toLab_); }

  // Blocks are paired by index, so both pictures must have the same size. Pictures too small for a
  // single block give 99, a difference far beyond any limit used here, instead of a division by
  // zero.
  double Mean(const CxImage& a, const CxImage& b) const {
    const std::vector<cmsCIELab> first = Blocks(a), second = Blocks(b);
    double sum = 0;
    for (size_t i = 0; i < first.size(); ++i) sum += cmsCIE2000DeltaE(&first[i], &second[i], 1, 1, 1);
    return first.empty() ? 99 : sum / static_cast<double>(first.size());
  }

 private:
  std::vector<cmsCIELab> Blocks(const CxImage& image) const {
    std::vector<cmsCIELab> blocks;
    // Only whole blocks count: a 150 x 113 thumbnail gives 37 x 28 = 1036 blocks, and the
    // remaining 2 columns and 1 row are left out. Averaging first keeps noise and small
    // differences in sharpness from being counted as colour errors.
    for (int y = 0; y + 4 <= image.GetHeight(); y += 4) {
      for (int x = 0; x + 4 <= image.GetWidth(); x += 4) {
        double rgb[3] = {0, 0, 0};
        for (int j = 0; j < 16; ++j) {
          // j runs through the block row by row: j = 6 is the pixel at x + 2, y + 1.
          const PixelColor pixel = image.GetPixelColor(x + j % 4, y + j / 4);
          // Dividing each of the 16 pixels by 16 x 255 adds up to the block's mean, scaled to the
          // 0 to 1 that the transform expects.
          rgb[0] += pixel.red / (16 * 255.0);
          rgb[1] += pixel.green / (16 * 255.0);
          rgb[2] += pixel.blue / (16 * 255.0);
        }
        cmsCIELab lab;
        cmsDoTransform(toLab_, rgb, &lab, 1);
        blocks.push_back(lab);
      }
    }
    return blocks;
  }
  cmsHTRANSFORM toLab_;
};

// `command` builds the argument list for one set. It is a plain function pointer, so the lambdas
// below can't capture anything and get all they need as parameters. `name` is also the output
// folder and the key of the results.
struct Tool {
  const char* name;
  std::vector<std::string> (*command)(const std::string& cli, const std::string& folder, const std::string& out);
};
const Tool kTools[] = {
    {"velmor",
     [](const std::string& cli, const std::string& folder, const std::string& out) -> std::vector<std::string> {
       // PNG output keeps the encoder's losses out of the colour comparison.
       return {cli,   "thumbnails", "--folder", folder,     "--dest", out,     "--type",
               "png", "--width",    "150",      "--height", "150",    "--fit", "proportional"};
     }},
    {"velmor, colour management off",
     [](const std::string& cli, const std::string& folder, const std::string& out) -> std::vector<std::string> {
       return {cli,        "thumbnails", "--folder", folder,         "--dest",
               out,        "--type",     "png",      "--width",      "150",
               "--height", "150",        "--fit",    "proportional", "--no-colour-management"};
     }},
    {"vipsthumbnail",
     [](const std::string&, const std::string& folder, const std::string& out) -> std::vector<std::string> {
       // vipsthumbnail puts the title of each input in place of %s, so "photo1.heic" becomes
       // "photo1.png", the name Colour looks for.
       std::vector<std::string> arguments = {"vipsthumbnail", "-s", "150x150",      "--export-profile",
                                             "srgb",          "-o", out + "/%s.png"};
       // vipsthumbnail takes single files where velmor-cli takes the folder.
       for (const std::string& file : FilesIn(folder)) arguments.push_back(file);
       return arguments;
     }},
};

int Colour(const std::string& work, const std::string& cli) {
  SetColourManagement(false);  // the thumbnails are compared as the numbers they hold
  const BlockDifference difference;
  // Keyed by title ("photo1"), which the thumbnails share with their source whatever the format.
  std::map<std::string, CxImage> originals;
  for (const std::string& path : FilesIn(work + "/colour/srgb"))
    originals[TitleOf(FileNameOf(path))].Load(path, kFormatPng);
  // tool -> format -> space -> mean difference
  std::map<std::string, std::map<std::string, std::map<std::string, double>>> results;
  for (const Space& space : Spaces(work)) {
    for (const std::string format : kColourFormats) {
      const std::string set = std::string(space.name) + "-" + format;
      for (const Tool& tool : kTools) {
        const std::string out = work + "/thumbs/" + tool.name + "/" + set;
        // Clears an earlier run's thumbnails, which would otherwise be measured if the tool now
        // failed to write its own.
        fs::remove_all(out);
        fs::create_directories(out);
        // A failure is reported but doesn't end the run; thumbnails that were written are still
        // compared.
        if (!bench::Command(tool.command(cli, work + "/colour/" + set, out)).ok) {
          std::fprintf(stderr, "%s failed on %s\n", tool.name, set.c_str());
        }
        double sum = 0;
        int count = 0;
        for (const auto& [title, original] : originals) {
          CxImage thumbnail, reference = original;
          if (!thumbnail.Load(out + "/" + title + ".png", kFormatPng)) continue;
          // The reference takes the size of this very thumbnail, because tools may round the short
          // side differently (800 x 600 fitted into 150 x 150 is 112.5 high) and Mean needs equal
          // sizes. It is a fresh copy for each comparison, so reductions don't add up.
          reference.Resample(thumbnail.GetWidth(), thumbnail.GetHeight(), 0);
          sum += difference.Mean(reference, thumbnail);
          ++count;
        }
        // 99 stands for a set of which no thumbnail could be read.
        results[tool.name][format][space.name] = count ? sum / count : 99;
      }
    }
  }
  bool met = true;
  for (const auto& [tool, formats] : results) {
    std::printf("%s: mean CIEDE2000 of 4x4 blocks against the box-filtered sRGB photo\n", tool.c_str());
    std::printf("  %-6s %9s %11s %11s %11s\n", "format", "untagged", "display-p3", "adobe-rgb", "prophoto");
    for (const auto& [format, spaces] : formats) {
      // at() throws for an unknown key, so the names here and in the loop below must match those
      // in Spaces.
      const double untagged = spaces.at("untagged");
      std::printf("  %-6s %9.2f", format.c_str(), untagged);
      for (const char* space : {"display-p3", "adobe-rgb", "prophoto"}) {
        const double value = spaces.at(space);
        // The limit is relative to the same tool and format, which takes out the losses of encoder
        // and resizing: with 0.80 for the untagged copy, a tagged one may reach 1.80.
        const bool within = value <= untagged + 1.0;
        std::printf(" %8.2f %s", value, within ? "ok" : "!!");
        // The run without colour management is printed for comparison only and can't spoil the
        // verdict. The strings must equal the names in kTools.
        if (tool == "velmor" || tool == "vipsthumbnail") met = met && within;
      }
      std::printf("\n");
    }
  }
  std::printf("every tagged picture within 1.0 of its untagged copy (velmor and vipsthumbnail): %s\n",
              met ? "yes" : "NO");
  return met ? 0 : 1;
}

int Speed(const std::string& work, const std::string& cli, int rounds) {
  const std::string heic = work + "/phone/heic";
  const std::vector<std::string> files = FilesIn(heic);
  std::map<std::string, std::vector<double>> seconds, cpu;
  std::map<std::string, double> peak;
  for (int round = 1; round <= rounds; ++round) {
    // Each round starts without output, so both tools write new files every time.
    fs::remove_all(work + "/speed");
    std::vector<std::string> vips = {
        "vipsthumbnail", "-s", "150x150", "--export-profile", "srgb", "-o", work + "/speed/vips/%s.jpg[Q=75]"};
    vips.insert(vips.end(), files.begin(), files.end());
    // Has to follow the remove_all above, which would delete the folder again.
    fs::create_directories(work + "/speed/vips");
    // The map sorts by name, so velmor-cli runs before vipsthumbnail in every round. Both are
    // asked for the same size and JPEG quality.
    const std::map<std::string, std::vector<std::string>> commands = {
        {"velmor-cli",
         {cli, "thumbnails", "--folder", heic, "--dest", work + "/speed/velmor", "--type", "jpg", "--quality", "75",
          "--width", "150", "--height", "150", "--fit", "proportional"}},
        {"vipsthumbnail", vips}};
    std::printf("round %d:", round);
    for (const auto& [name, command] : commands) {
      const bench::Run run = bench::Command(command);
      std::printf("  %s %.2f s (cpu %.2f s, %.0f MiB)%s", name.c_str(), run.seconds, run.cpuSeconds, run.peakMiB,
                  run.ok ? "" : " FAILED");
      seconds[name].push_back(run.seconds);
      cpu[name].push_back(run.cpuSeconds);
      // A new entry starts at 0; the highest peak of all rounds is kept, while the times are
      // reported as medians.
      peak[name] = std::max(peak[name], run.peakMiB);
    }
    std::printf("\n");
  }
  // With an even number of rounds Median takes the upper of the two middle values, so 4 rounds
  // give the third smallest.
  std::printf(
      "%zu HEIC photos, 150 x 150: velmor-cli median %.2f s (cpu %.2f s, peak %.0f MiB), vipsthumbnail median "
      "%.2f s (cpu %.2f s, peak %.0f MiB)\n",
      files.size(), bench::Median(seconds["velmor-cli"]), bench::Median(cpu["velmor-cli"]), peak["velmor-cli"],
      bench::Median(seconds["vipsthumbnail"]), bench::Median(cpu["vipsthumbnail"]), peak["vipsthumbnail"]);
  // Below 1 means that velmor-cli needed less time. main sees to at least one round, so the
  // medians are never taken from empty lists.
  std::printf("ratio velmor-cli / vipsthumbnail: wall %.2f, cpu %.2f\n",
              bench::Median(seconds["velmor-cli"]) / bench::Median(seconds["vipsthumbnail"]),
              bench::Median(cpu["velmor-cli"]) / bench::Median(cpu["vipsthumbnail"]));
  return 0;
}

// Overwrites the width and height of the first "ispe" box.
Bytes ClaimingSize(Bytes heif, uint32_t side) {
  const std::string text(heif.begin(), heif.end());
  const size_t at = text.find("ispe");
  // Without the box the result is empty.
  if (at == std::string::npos) return {};
  for (size_t field = 0; field < 2; ++field) {
    // `at` points to the box type; 4 bytes of version and flags follow, then width and height as
    // big-endian 32-bit numbers at at + 8 and at + 12. 65535 is written as 00 00 FF FF. The coded
    // picture stays as small as it was; only the claim changes.
    for (int i = 0; i < 4; ++i) heif[at + 8 + field * 4 + i] = uint8_t(side >> (24 - 8 * i));
  }
  return heif;
}

// A JPEG with a profile of `size` bytes in APP2 segments ("ICC_PROFILE\0", number, count).
Bytes WithProfileSegments(const Bytes& jpeg, size_t size) {
  // Zeros apart from two header fields: the profile's own size in the first four bytes, big-endian
  // (10 MiB is 00 A0 00 00), and the signature "acsp" that ICC profiles carry at byte 36. `size`
  // must therefore be at least 40.
  Bytes profile(size, 0);
  for (int i = 0; i < 4; ++i) profile[i] = uint8_t(size >> (24 - 8 * i));
  std::memcpy(&profile[36], "acsp", 4);
  // A segment's length field ends at 65535 and counts itself (2 bytes), the tag (12) and the two
  // numbers (2), which leaves 65519 for the profile.
  const size_t chunk = 65519;
  // Rounded up: 10 MiB needs 161 segments, the last with 2720 bytes. The count is stored in one
  // byte, so more than 255 segments can't be expressed.
  const size_t count = (size + chunk - 1) / chunk;
  // The two bytes of the start marker must stay first; the segments go between them and the rest
  // of the photo.
  Bytes out(jpeg.begin(), jpeg.begin() + 2);
  for (size_t i = 0; i < count; ++i) {
    const size_t part = std::min(chunk, size - i * chunk);
    // Counts the length field but not the FF E2 marker before it.
    const size_t length = part + 16;
    out.insert(out.end(), {0xFF, 0xE2, uint8_t(length >> 8), uint8_t(length)});
    const char* tag = "ICC_PROFILE";
    // 12 bytes, so that the terminating zero is copied with the 11 letters.
    out.insert(out.end(), tag, tag + 12);
    // Segments are numbered from 1.
    out.insert(out.end(), {uint8_t(i + 1), uint8_t(count)});
    out.insert(out.end(), profile.begin() + i * chunk, profile.begin() + i * chunk + part);
  }
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

int Bad(const std::string& photoFolder, const std::string& work, const std::string& cli) {
  const std::vector<std::string> photos = Photos(photoFolder);
  Bytes photo, heic;
  if (photos.empty() || !ReadFileBytes(photos[0], photo)) return 1;
  // The truncated file is cut from the HEIC that the make mode wrote, so that mode has to run
  // first.
  if (!ReadFileBytes(work + "/phone/heic/IMG_0001.heic", heic)) return std::fprintf(stderr, "run make first\n"), 1;
  const std::string bad = work + "/bad";
  fs::remove_all(bad);
  // Write also creates the `bad` folder anew, which the vips commands below need for their output.
  Write(bad + "/truncated.heic", Bytes(heic.begin(), heic.begin() + heic.size() / 2));
  Write(bad + "/huge.avif", ClaimingSize(test::WriteHeif(test::RampPicture(64, 48), test::HeifExtras().Avif()), 65535));
  Write(bad + "/big-profile.jpg", WithProfileSegments(photo, size_t{10} << 20));
  // CMYK by vips' own CMYK profile, the profile then stripped.
  const std::string cmyk = bad + "/cmyk.jpg";
  // "cmyk" names a profile built into vips. The conversion embeds it, hence the second step that
  // strips it and the removal of the tagged file.
  bench::Command({"vips", "icc_transform", photos[0], bad + "/cmyk-tagged.jpg[Q=90]", "cmyk"});
  bench::Command({"vips", "copy", bad + "/cmyk-tagged.jpg", cmyk + "[Q=90,strip]"});
  fs::remove(bad + "/cmyk-tagged.jpg");
  for (const std::string name : {"truncated.heic", "huge.avif", "big-profile.jpg", "cmyk.jpg"}) {
    const std::string out = bad + "/out-" + name;
    const std::string log = bad + "/log-" + name + ".txt";
    // Each file gets a process, an output folder and a log of its own, so status, peak memory and
    // message belong to that file alone.
    const bench::Run run = bench::Command({cli, "thumbnails", "--dest", out, "--width", "150", "--height", "150",
                                           "--fit", "proportional", "--type", "jpg", bad + "/" + name},
                                          log);
    std::string message;
    Bytes text;
    if (ReadFileBytes(log, text)) message.assign(text.begin(), text.end());
    while (!message.empty() && message.back() == '\n') message.pop_back();
    // The output folder may not exist when the picture was refused.
    const size_t written = fs::exists(out) ? FilesIn(out).size() : 0;
    // Status -1 means that the process was killed by a signal instead of ending by itself.
    std::printf("%-16s status %d, peak %.0f MiB, %zu files written, message names the file: %s\n  \"%s\"\n",
                name.c_str(), run.status, run.peakMiB, written, message.find(name) != std::string::npos ? "yes" : "no",
                message.c_str());
  }
  // The figures are there to be read: a refused picture doesn't change the exit status.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // All four operands are required in every mode, even where one isn't used, such as the photo
  // folder for colour.
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s make|colour|speed|bad <photo folder> <work folder> <velmor-cli> [rounds]\n",
                 argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const std::string photos = argv[2];
  // Has to be absolute, since vipsthumbnail takes a relative output name as relative to each input
  // picture's folder.
  const std::string work = fs::absolute(argv[3]);
  // A bare "velmor-cli" is thus taken from the current folder and not searched on PATH.
  const std::string cli = fs::absolute(argv[4]);
  if (mode == "make") return Make(photos, work);
  if (mode == "colour") return Colour(work, cli);
  // atoi gives 0 for text that isn't a number, which becomes one round.
  if (mode == "speed") return Speed(work, cli, argc > 5 ? std::max(1, std::atoi(argv[5])) : 3);
  if (mode == "bad") return Bad(photos, work, cli);
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
