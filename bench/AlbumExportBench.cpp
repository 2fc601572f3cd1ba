// Times the Simple album run's picture export: every picture of a folder of forty 4000 x 3000
// photo-like JPEGs into a 150 x 150 thumbnail and a 450 x 450 large picture. The folder is
// made once and kept between runs; the export runs in a child process so that its peak
// memory is its own.
//
// Usage: AlbumExportBench [photo folder]   (default: $TMPDIR or /tmp, "velmor-bench-photos")
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "album/CPrzegladara.h"
#include "album/PictureExport.h"
#include "core/FolderListing.h"
#include "core/RecordingPrompter.h"
#include "imaging/CxImage.h"

namespace {

using namespace velmor;

constexpr int kPhotoCount = 40;
constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;
constexpr int kPhotoQuality = 92;

std::string PhotoName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "photo%02d.jpg", index);
  return name;
}

// Gradients that differ from photo to photo, soft bands, and per-pixel noise, so that the
// encoder and the resampler see something like a real photograph.
bool WritePhoto(const std::string& path, int index) {
  CxImage photo;
  if (!photo.Create(kPhotoWidth, kPhotoHeight)) return false;
  uint32_t state = 2463534242u + static_cast<uint32_t>(index) * 7919u;
  uint8_t* pixel = photo.Bits();
  for (int y = 0; y < kPhotoHeight; ++y) {
    for (int x = 0; x < kPhotoWidth; ++x) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      const int noise = static_cast<int>(state % 25) - 12;
      const int band = ((x / 97 + y / 61 + index) % 7) * 6;
      const int red = (x * 200 / kPhotoWidth + index * 5) % 230 + band / 2;
      const int green = (y * 180 / kPhotoHeight + 30) + band / 3;
      const int blue = ((x + y) * 160 / (kPhotoWidth + kPhotoHeight) + 60 + index * 3) % 250;
      for (int value : {red + noise, green + noise, blue + noise}) {
        *pixel++ = static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
      }
    }
  }
  photo.SetJpegQuality(kPhotoQuality);
  return photo.Save(path, kFormatJpeg);
}

bool EnsurePhotos(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (int i = 0; i < kPhotoCount; ++i) {
    const std::string path = folder + "/" + PhotoName(i);
    if (PathExists(path)) continue;
    std::printf("making %s\n", path.c_str());
    std::fflush(stdout);
    if (!WritePhoto(path, i)) return false;
  }
  return true;
}

int RunExport(const std::string& photos, const std::string& album) {
  std::filesystem::remove_all(album);
  std::filesystem::create_directories(album + "/images/thumbnails");
  std::filesystem::create_directories(album + "/images/largeimages");
  RecordingPrompter prompter;
  CPrzegladara engine(prompter, nullptr);
  const PictureSource source{SourceKind::Folder, photos, nullptr, true};
  ExportPassValues thumbnails = SimpleThumbnailPass(album + "/images/thumbnails", true);
  ExportPassValues large = SimpleLargePass(album + "/images/largeimages");

  const auto start = std::chrono::steady_clock::now();
  const bool exported = engine.ExportPass(source, thumbnails) && engine.ExportPass(source, large);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const size_t thumbnailCount = ListFolder(album + "/images/thumbnails").size();
  const size_t largeCount = ListFolder(album + "/images/largeimages").size();
  std::printf("Simple run export of %d pictures of %d x %d: %zu thumbnails, %zu large pictures\n", kPhotoCount,
              kPhotoWidth, kPhotoHeight, thumbnailCount, largeCount);
  std::printf("wall time: %.2f s (%.0f ms per picture and pass)\n", seconds, seconds * 1000 / (2 * kPhotoCount));
  std::printf("peak memory (max RSS): %.1f MiB\n", usage.ru_maxrss / 1024.0);
  std::filesystem::remove_all(album);
  std::fflush(stdout);
  return exported && thumbnailCount == kPhotoCount && largeCount == kPhotoCount ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* temp = std::getenv("TMPDIR");
  const std::string base = temp && *temp ? temp : "/tmp";
  const std::string photos = argc > 1 ? argv[1] : base + "/velmor-bench-photos";
  if (!EnsurePhotos(photos)) {
    std::fprintf(stderr, "cannot write the photos into %s\n", photos.c_str());
    return 1;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) _exit(RunExport(photos, base + "/velmor-bench-album-" + std::to_string(getpid())));
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
