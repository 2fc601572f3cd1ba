#pragma once
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "pictures/PictureBatch.h"

namespace velmor {

class CTRenamer;
class PictureList;
struct LargeImageSettings;
struct ThumbnailSettings;

// Where a run takes its pictures from: the picture list, or the picture files of a folder.
// The Simple run passes over every folder in the listing, refuses a folder without any
// supported file, and words its empty-list message differently.
struct PictureSource {
  SourceKind kind = SourceKind::PictureList;  // any value other than Folder means the list
  std::string folder;
  const PictureList* list = nullptr;
  bool simpleRun = false;

  bool FromFolder() const { return kind == SourceKind::Folder; }
};

// Why a template or button file is not copied into an album: its copy would replace one of
// the run's own pictures (an album made into the pictures' folder).
inline constexpr const char* kReplacesSourceReason = "not copied: it would replace one of the album's own pictures";

// True when `path` is the file of one of `sources` (the same file, under any name).
bool IsOneOfTheSources(const std::string& path, const std::vector<SourcePicture>& sources);

// The pictures of a source in source order: the list in list order; a folder in the sorted
// listing, passing over names without a supported extension, the program's own temporary
// files (and, in the Simple run, folders).
std::vector<SourcePicture> ListSourcePictures(const PictureSource& source);

// What one export pass makes of every picture.
struct ExportPassValues {
  std::string targetFolder;
  int width = 0;
  int height = 0;
  ResizeMode resizeMode = ResizeMode::FixProportional;
  bool border = false;
  int borderWidth = 1;
  Colour borderColor = 0;
  std::string pictureType = "jpg";
  int jpegQuality = 50;
  // The Table and Tag runs name files with a pattern; the Simple run with the title and the
  // number firstNumber + index.
  CTRenamer* naming = nullptr;
  int firstNumber = 0;
  // Also a copy at twice the size for high-density screens, "name@2x.ext" beside each file.
  bool highDensity = false;

  PictureRecipe Recipe() const;
  // What those copies are made with: the pass's recipe at scale 2 (so that a copy is exactly
  // twice its picture, to the pixel, its border twice as wide).
  PictureRecipe HighDensityRecipe() const;
};

// The passes of the runs that take their values from the wizards' records.
ExportPassValues RecordPass(ThumbnailSettings& thumbnails, const std::string& targetFolder);
ExportPassValues RecordPass(LargeImageSettings& largeImages, const std::string& targetFolder);
// The Simple run's fixed passes.
ExportPassValues SimpleThumbnailPass(const std::string& targetFolder, bool fromFolder);
ExportPassValues SimpleLargePass(const std::string& targetFolder);

}  // namespace velmor
