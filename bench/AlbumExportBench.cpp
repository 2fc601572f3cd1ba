// Times Velmor's picture batches on a folder of camera-like JPEGs (bench/make_photos.sh makes
// forty 4000 x 3000 photos) against libvips' vipsthumbnail making the same sizes:
//   - the Simple album run's export (150 x 150 thumbnails and 450 x 450 large pictures)
//     against vipsthumbnail making the two sizes one after the other;
//   - the thumbnail batch at 150 x 150 against vipsthumbnail at 150 x 150;
//   - adding 1000 pictures (the photos over and over) to a picture list;
//   - libjpeg alone decoding every photo at 1/8 of its size, the floor of every contender:
//     all of them decode each photo reduced by libjpeg's DCT scaling.
// The contenders alternate over several rounds; each run is a child process of its own, so
// that its peak memory is its own. Then the picture quality of the reduced decode: the PSNR
// of the resized pictures against the same sizes area-averaged from a full decode.
//
// Usage: AlbumExportBench <photo folder> [rounds (default 3; 0 for the picture quality alone)]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

// After the standard headers: jpeglib.h needs size_t and FILE declared first.

#include "BareJpegDecode.h"
#include "BenchProcess.h"
#include "album/AlbumRunner.h"
#include "album/PictureExport.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "core/RecordingPrompter.h"
#include "imaging/CxImage.h"
#include "pictures/PictureList.h"
#include "pictures/ThumbnailMaker.h"
#include "pictures/ThumbnailOptions.h"

namespace {

using namespace velmor;
using bench::InChild;
using bench::Median;
using bench::Run;

constexpr int kListAdds = 1000;

// vipsthumbnail making `size` x `size` JPEGs of every photo at `quality` into `out`.
Run Vips(const std::vector<std::string>& photos, int size, int quality, const std::string& out) {
  std::filesystem::create_directories(out);
  std::vector<std::string> arguments{"vipsthumbnail", "-s", std::to_string(size) + "x" + std::to_string(size), "-o",
                                     out + "/%s.jpg[Q=" + std::to_string(quality) + "]"};
  arguments.insert(arguments.end(), photos.begin(), photos.end());
  return InChild([&] { return bench::Exec(arguments); });
}

Run Sum(const Run& a, const Run& b) {
  const bool ok = a.ok && b.ok;
  return {a.seconds + b.seconds, a.cpuSeconds + b.cpuSeconds, std::max(a.peakMiB, b.peakMiB), ok, ok ? 0 : 1};
}

bool SimpleExport(const std::string& photos, const std::string& album) {
  std::filesystem::create_directories(album + "/images/thumbnails");
  std::filesystem::create_directories(album + "/images/largeimages");
  RecordingPrompter prompter;
  AlbumRunner runner(prompter, SimpleRunSettings(SimpleSettings()));
  const PictureSource source{SourceKind::Folder, photos, nullptr, true};
  ExportPassValues thumbnails = SimpleThumbnailPass(album + "/images/thumbnails", true);
  ExportPassValues large = SimpleLargePass(album + "/images/largeimages");
  return runner.ExportPasses(source, thumbnails, &large);
}

bool ThumbnailBatch(const std::vector<std::string>& photos, const std::string& out) {
  std::filesystem::create_directories(out);
  PictureList list;
  for (const std::string& path : photos) {
    PictureEntry entry;
    entry.picturePath = path;
    entry.pictureName = FileNameOf(path);
    list.entries.push_back(entry);
  }
  ThumbnailOptions options;
  options.pictureType = "jpg";
  options.thumbWidth = options.thumbHeight = 150;
  options.resizeMode = ResizeMode::FixProportional;
  options.jpegQuality = 60;
  RecordingPrompter prompter;
  JobControl job;
  return MakeThumbnails(list, options, out, prompter, job) == static_cast<int>(photos.size());
}

bool AddToList(const std::vector<std::string>& photos) {
  std::vector<std::string> paths;
  for (int i = 0; i < kListAdds; ++i) paths.push_back(photos[i % photos.size()]);
  PictureList list;
  return list.AddFiles(paths) == kListAdds;
}

// Every photo decoded at 1/8 by libjpeg with its defaults, one after the other, from memory.
bool BareDecodes(const std::vector<std::string>& photos) {
  for (const std::string& path : photos) {
    if (!BareEighthDecode(path)) return false;
  }
  return true;
}

double Psnr(const CxImage& a, const CxImage& b) {
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return 0;
  const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
  double squares = 0;
  for (size_t i = 0; i < bytes; ++i) {
    const double difference = static_cast<double>(a.Bits()[i]) - static_cast<double>(b.Bits()[i]);
    squares += difference * difference;
  }
  if (squares == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 * static_cast<double>(bytes) / squares);
}

struct Figures {
  double minimum = 1e9;
  double sum = 0;
  int count = 0;
  void Add(double value) {
    minimum = std::min(minimum, value);
    sum += value;
    ++count;
  }
};

// The box sizes of the Simple run: reduced decode and resize against full decode and resize.
void PrintQuality(const std::vector<std::string>& photos) {
  std::map<std::string, Figures> figures;
  for (const std::string& path : photos) {
    CxImage full;
    if (!full.Load(path, kFormatJpeg)) continue;
    // Each size decoded for itself (the thumbnail batch), and the thumbnail from the decode
    // that the album export shares with the large picture.
    for (auto [size, decodedFor] : {std::pair{150, 150}, std::pair{450, 450}, std::pair{150, 450}}) {
      CxImage expected = full;
      ResizeToFit(expected, ResizeMode::FixProportional, size, size);
      CxImage reduced;
      reduced.Load(path, kFormatJpeg, ResizeTargetOf(ResizeMode::FixProportional, decodedFor, decodedFor));
      ResizeToFit(reduced, ResizeMode::FixProportional, size, size);
      figures[std::to_string(size) + " x " + std::to_string(size) + " decoded for " + std::to_string(decodedFor)].Add(
          Psnr(expected, reduced));
    }
  }
  for (const auto& [name, values] : figures) {
    std::printf("PSNR %s against a full decode: minimum %.2f dB, mean %.2f dB (%d photos)\n", name.c_str(),
                values.minimum, values.sum / values.count, values.count);
  }
}

struct Series {
  std::vector<double> seconds;
  std::vector<double> cpuSeconds;
  double peakMiB = 0;
  bool ok = true;
  void Add(const Run& run) {
    seconds.push_back(run.seconds);
    cpuSeconds.push_back(run.cpuSeconds);
    peakMiB = std::max(peakMiB, run.peakMiB);
    ok = ok && run.ok;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <photo folder> [rounds]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const int rounds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 3;
  std::vector<std::string> photos;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!entry.isFolder && FormatOfFileName(entry.name) == kFormatJpeg) photos.push_back(JoinPath(folder, entry.name));
  }
  if (photos.empty()) {
    std::fprintf(stderr, "no JPEG photos in %s\n", folder.c_str());
    return 1;
  }
  const std::string work = std::filesystem::temp_directory_path() / ("velmor-bench-" + std::to_string(getpid()));
  std::printf("%zu photos, %u hardware threads, %d rounds\n", photos.size(), std::thread::hardware_concurrency(),
              rounds);

  std::map<std::string, Series> series;
  for (int round = 1; round <= rounds; ++round) {
    std::filesystem::remove_all(work);
    const std::map<std::string, Run> runs{
        {"velmor simple export", InChild([&] { return SimpleExport(folder, work + "/album"); })},
        {"vips 150 + 450", Sum(Vips(photos, 150, 60, work + "/vips150"), Vips(photos, 450, 70, work + "/vips450"))},
        {"velmor batch 150", InChild([&] { return ThumbnailBatch(photos, work + "/batch"); })},
        {"vips 150", Vips(photos, 150, 60, work + "/vips150b")},
        {"velmor add 1000", InChild([&] { return AddToList(photos); })},
        {"libjpeg 1/8 decodes", InChild([&] { return BareDecodes(photos); })},
    };
    std::printf("round %d:", round);
    for (const auto& [name, run] : runs) {
      std::printf("  %s %.2f s (cpu %.2f s)", name.c_str(), run.seconds, run.cpuSeconds);
      series[name].Add(run);
    }
    std::printf("\n");
  }
  std::filesystem::remove_all(work);

  if (rounds == 0) {
    PrintQuality(photos);
    return 0;
  }
  for (const auto& [name, values] : series) {
    // Cores in use (cpu / wall) below the machine's count tell how much other load took.
    std::printf("%-22s median %6.2f s  cpu %6.2f s  cores %4.2f  peak memory %6.1f MiB%s\n", name.c_str(),
                Median(values.seconds), Median(values.cpuSeconds), Median(values.cpuSeconds) / Median(values.seconds),
                values.peakMiB, values.ok ? "" : "  (FAILED)");
  }
  const auto ratio = [&](const char* velmor, const char* vips) {
    std::printf("ratio %s / %s: wall %.2f, cpu %.2f\n", velmor, vips,
                Median(series[velmor].seconds) / Median(series[vips].seconds),
                Median(series[velmor].cpuSeconds) / Median(series[vips].cpuSeconds));
  };
  ratio("velmor simple export", "vips 150 + 450");
  ratio("velmor batch 150", "vips 150");
  const auto perPicture = [&](const char* name, size_t pictures) {
    return Median(series[name].cpuSeconds) * 1000 / static_cast<double>(pictures);
  };
  std::printf("cpu per picture: velmor add %.1f ms, velmor batch 150 %.1f ms, libjpeg 1/8 decode alone %.1f ms\n",
              perPicture("velmor add 1000", kListAdds), perPicture("velmor batch 150", photos.size()),
              perPicture("libjpeg 1/8 decodes", photos.size()));
  PrintQuality(photos);
  bool ok = true;
  for (const auto& [name, values] : series) ok = ok && values.ok;
  return ok ? 0 : 1;
}
