// A Table Based album of the benchmark photos (bench/make_photos.sh) in WebP against the same
// album in JPEG, both at their default quality: total bytes of the album's pictures and their
// PSNR against the same album in PNG (the same downscale, without loss). The peer is libvips'
// own JPEG and WebP writers at the same qualities, fed with the same PNG pictures.
//
// Usage: WebpAlbumBench <photo folder> <work folder> [WebP quality...]
//   Without qualities the WebP album uses the format table's default; with them, each is run.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchProcess.h"
#include "album/AlbumRunner.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "core/RecordingPrompter.h"
#include "imaging/ColourManagement.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"
#include "pictures/PictureList.h"

namespace {

using namespace velmor;
namespace fs = std::filesystem;

const char* const kFolders[] = {"images/thumbnails", "images/largeimages"};

bool MakeAlbum(const std::string& photos, const std::string& album, const std::string& type, int quality) {
  fs::remove_all(album);
  fs::create_directories(album);
  TableWizardRecords records;
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = photos;
  records.folders.destinationFolder = album;
  records.table.templatePath = album + "-template.htm";
  FILE* page = std::fopen(records.table.templatePath.c_str(), "w");
  if (!page) return false;
  std::fputs("<html><body><velmor_fa></body></html>\n", page);
  std::fclose(page);
  records.largePage.templatePath = records.table.templatePath;
  records.thumbnails.pictureType = records.largeImages.pictureType = type;
  if (quality >= 0) records.thumbnails.jpegQuality = records.largeImages.jpegQuality = quality;
  RecordingPrompter prompter;
  JobControl job;
  const PictureList none;
  return RunTableAlbum(records, none, prompter, job).made;
}

// File title -> path of every picture in the album's picture folders.
std::map<std::string, std::string> Pictures(const std::string& album) {
  std::map<std::string, std::string> pictures;
  for (const char* folder : kFolders) {
    for (const FolderEntry& entry : ListFolder(album + "/" + folder)) {
      pictures[std::string(folder) + "/" + TitleOf(entry.name)] = album + "/" + folder + "/" + entry.name;
    }
  }
  return pictures;
}

struct Figures {
  uintmax_t bytes = 0;
  double squares = 0;  // summed squared differences over every channel of every picture
  double samples = 0;
  double Psnr() const { return squares == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * samples / squares); }
};

// Bytes and PSNR of `pictures` (title -> path) against the lossless album's.
Figures Compare(const std::map<std::string, std::string>& pictures,
                const std::map<std::string, std::string>& reference) {
  Figures figures;
  for (const auto& [title, path] : pictures) {
    CxImage picture, lossless;
    const auto found = reference.find(title);
    const int format = FormatOfExtension(LowerCase(ExtensionOf(path)));
    if (found == reference.end() || !picture.Load(path, format) || !lossless.Load(found->second, kFormatPng) ||
        picture.GetWidth() != lossless.GetWidth() || picture.GetHeight() != lossless.GetHeight()) {
      std::fprintf(stderr, "cannot compare %s\n", path.c_str());
      continue;
    }
    figures.bytes += fs::file_size(path);
    const size_t samples = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * 3;
    for (size_t i = 0; i < samples; ++i) {
      const double difference = double(picture.Bits()[i]) - double(lossless.Bits()[i]);
      figures.squares += difference * difference;
    }
    figures.samples += static_cast<double>(samples);
  }
  return figures;
}

// libvips writing each lossless picture as `type` at `quality` into `folder`.
std::map<std::string, std::string> VipsPictures(const std::map<std::string, std::string>& reference,
                                                const std::string& folder, const std::string& type, int quality) {
  std::map<std::string, std::string> pictures;
  for (const auto& [title, path] : reference) {
    const std::string target = folder + "/" + title + "." + type;
    fs::create_directories(fs::path(target).parent_path());
    if (bench::Command({"vips", "copy", path, target + "[Q=" + std::to_string(quality) + ",strip]"}).ok) {
      pictures[title] = target;
    }
  }
  return pictures;
}

void Report(const char* what, const Figures& webp, const Figures& jpeg) {
  const double ratio = double(webp.bytes) / double(jpeg.bytes);
  const double gain = webp.Psnr() - jpeg.Psnr();
  std::printf("%s: WebP %ju bytes, %.2f dB; JPEG %ju bytes, %.2f dB; bytes %.3f x, PSNR %+.2f dB: %s\n", what,
              webp.bytes, webp.Psnr(), jpeg.bytes, jpeg.Psnr(), ratio, gain,
              ratio <= 0.85 && gain >= 0 ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <photo folder> <work folder> [WebP quality...]\n", argv[0]);
    return 2;
  }
  SetColourManagement(false);  // the pictures are compared as the numbers they hold
  const std::string photos = fs::absolute(argv[1]);
  const std::string work = fs::absolute(argv[2]);
  std::vector<int> qualities;
  for (int i = 3; i < argc; ++i) qualities.push_back(std::atoi(argv[i]));
  if (qualities.empty()) qualities.push_back(QualityOfSaveType("webp").standard);

  const TableWizardRecords defaults;
  const int jpegQuality = defaults.largeImages.jpegQuality;
  if (!MakeAlbum(photos, work + "/png", "png", -1) || !MakeAlbum(photos, work + "/jpg", "jpg", -1)) {
    std::fprintf(stderr, "the album could not be made\n");
    return 1;
  }
  const auto reference = Pictures(work + "/png");
  const Figures jpeg = Compare(Pictures(work + "/jpg"), reference);
  const Figures vipsJpeg = Compare(VipsPictures(reference, work + "/vips-jpg", "jpg", jpegQuality), reference);
  std::printf("%zu pictures (thumbnails %dx%d and large pictures %dx%d, fix prop.); JPEG at the wizards' quality %d\n",
              reference.size(), defaults.thumbnails.width, defaults.thumbnails.height, defaults.largeImages.width,
              defaults.largeImages.height, jpegQuality);
  bool met = true;
  for (const int quality : qualities) {
    const std::string album = work + "/webp" + std::to_string(quality);
    if (!MakeAlbum(photos, album, "webp", quality)) return 1;
    const Figures webp = Compare(Pictures(album), reference);
    const std::string label = "velmor, WebP quality " + std::to_string(quality);
    Report(label.c_str(), webp, jpeg);
    met = met && double(webp.bytes) <= 0.85 * double(jpeg.bytes) && webp.Psnr() >= jpeg.Psnr();
    const Figures vipsWebp =
        Compare(VipsPictures(reference, work + "/vips-webp" + std::to_string(quality), "webp", quality), reference);
    Report(("vips,   WebP quality " + std::to_string(quality)).c_str(), vipsWebp, vipsJpeg);
  }
  return met ? 0 : 1;
}
