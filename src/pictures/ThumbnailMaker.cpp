#include "pictures/ThumbnailMaker.h"

#include <algorithm>
#include <limits>

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "imaging/PictureFormats.h"
#include "pictures/PictureBatch.h"
#include "pictures/PictureList.h"
#include "pictures/PictureOperations.h"
#include "pictures/ThumbnailOptions.h"
#include "tools/FileRenamer.h"

namespace velmor {

namespace {

// Ratios and scales are single precision; the products and quotients around them are
// evaluated in double precision and truncated, so a scale stored a little below its exact
// value (450 / 2000) gives one pixel less (3000 x 2000 into 450 x 450 is 674 x 449). Sizes
// beyond an int (a box of a settings file, scaled) stop at its limit, which no picture reaches.
int Truncate(double value) {
  return static_cast<int>(std::clamp(value, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
}

PictureSize BoxTarget(int pictureWidth, int pictureHeight, ResizeMode mode, int width, int height) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {pictureWidth, pictureHeight};
  const float ratio = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
  switch (mode) {
    case ResizeMode::Stretch:
      return {width, height};
    case ResizeMode::FixWidth:
      return {width, Truncate(width / static_cast<double>(ratio))};
    case ResizeMode::FixHeight:
      return {Truncate(static_cast<double>(ratio) * height), height};
    case ResizeMode::FixProportional: {
      // The smaller requested side decides the scale, not the smaller scale.
      const float scaleWidth = static_cast<float>(width) / static_cast<float>(pictureWidth);
      const float scaleHeight = static_cast<float>(height) / static_cast<float>(pictureHeight);
      const double scale = width < height ? scaleWidth : scaleHeight;
      return {Truncate(pictureWidth * scale), Truncate(pictureHeight * scale)};
    }
    default:
      return {pictureWidth, pictureHeight};
  }
}

}  // namespace

int ScaledSide(int side, int scale) { return Truncate(static_cast<double>(side) * scale); }

PictureSize ResizeTarget(int pictureWidth, int pictureHeight, ResizeMode mode, int width, int height, int scale) {
  const PictureSize box = BoxTarget(pictureWidth, pictureHeight, mode, width, height);
  return {ScaledSide(box.width, scale), ScaledSide(box.height, scale)};
}

bool ResizeToFit(CxImage& image, ResizeMode mode, int width, int height, int scale) {
  if (!image.IsValid()) return true;
  const PictureSize source = image.GetSourceSize();
  const PictureSize size = ResizeTarget(source.width, source.height, mode, width, height, scale);
  // A sliver of a picture keeps at least one pixel across instead of failing to resample.
  return image.Resample(std::max(size.width, 1), std::max(size.height, 1), 0);
}

TargetSize ResizeTargetOf(ResizeMode mode, int width, int height, int scale) {
  return [=](PictureSize full) { return ResizeTarget(full.width, full.height, mode, width, height, scale); };
}

PixelColor PixelColorOf(uint32_t colour) {
  return {static_cast<uint8_t>(colour & 0xFF), static_cast<uint8_t>((colour >> 8) & 0xFF),
          static_cast<uint8_t>((colour >> 16) & 0xFF)};
}

void DrawBorder(CxImage& image, bool on, int width, uint32_t colour) {
  if (!on || !image.IsValid()) return;
  const PixelColor color = PixelColorOf(colour);
  const int w = image.GetWidth();
  const int h = image.GetHeight();
  const int rows = std::min(width, h);
  const int columns = std::min(width, w);
  for (int x = 0; x < w; ++x) {
    for (int j = 0; j < rows; ++j) {
      image.SetPixelColor(x, j, color);
      image.SetPixelColor(x, h - 1 - j, color);
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int j = 0; j < columns; ++j) {
      image.SetPixelColor(j, y, color);
      image.SetPixelColor(w - 1 - j, y, color);
    }
  }
}

SaveType SaveTypeOf(const std::string& typeText, const std::string& ownExtension) {
  if (typeText == kTypeSameAsOriginal) {
    std::string extension = LowerCase(ownExtension);
    const ImageFormat format = FormatOfExtension(extension);
    // A format that is only read (HEIC, WebP, ICO...) cannot be kept: its pictures become JPEG.
    const PictureFormat* row = FindPictureFormat(format);
    if (row && !row->writer) return {kTypeJpg, kFormatJpeg};
    return {std::move(extension), format};
  }
  const ImageFormat format = FormatOfSaveType(typeText);
  if (format == kFormatUnknown) return {};
  return {typeText, format};
}

std::string SaveAsName(const std::string& name, const std::string& extension, const std::string& typeText) {
  const SaveType type = SaveTypeOf(typeText, extension);
  if (type.format == kFormatUnknown) return {};
  return name + "." + type.extension;
}

bool SaveAs(CxImage& image, const std::string& name, const std::string& extension, const std::string& folder,
            const std::string& typeText, int quality, const std::string& sourcePath, MetadataChoice metadata) {
  const SaveType type = SaveTypeOf(typeText, extension);
  if (type.format == kFormatUnknown) return false;
  if (QualityOfSaveType(typeText).Exists()) image.SetJpegQuality(quality);
  // GIF holds palette pictures only; a picture kept "Same as orginal" needs the reduction too.
  if (type.format == kFormatGif && !image.IsPalette()) image.DecreaseBpp(8, true);
  std::vector<uint8_t> bytes;
  if (!image.Encode(bytes, type.format)) return false;
  CarryMetadata(sourcePath, metadata, type.format, bytes);
  std::string error;
  return WriteFileAtomically(JoinPath(folder, SaveAsName(name, extension, typeText)), bytes, error);
}

int MakeThumbnails(const PictureList& list, ThumbnailOptions& options, const std::string& folder, Prompter& prompter,
                   JobControl& job) {
  if (folder.empty() || !IsFolder(folder)) {
    prompter.tell(kChooseFolderMessage, "Velmor", PromptIcon::Error);
    return -1;
  }
  if (list.Empty()) {
    prompter.tell(kEmptyListMessage, "Velmor", PromptIcon::Error);
    return -1;
  }
  // Names that may collide are asked about, names that cannot differ are refused, as "Go!" of
  // the renamer does.
  if (!SettleVerdict(ValidateForRename(options.namePattern), prompter)) return -1;
  const PictureRecipe recipe{options.thumbWidth,  options.thumbHeight, options.resizeMode,
                             options.useBorder,   options.borderWidth, options.borderColor,
                             options.pictureType, options.jpegQuality, WrittenMetadata()};
  const PictureBatch batch = PictureBatch::Plan(SourcesOfList(list), recipe, {&options.namePattern, 0, {}}, folder);
  const int written = batch.Run(job);
  const std::vector<std::string> repeated = batch.RepeatedTargets();
  if (!repeated.empty() && !job.Cancelled()) {
    std::string names;
    for (const std::string& target : repeated) names += (names.empty() ? "" : "\n") + target;
    prompter.tellDetails(kRepeatedNamesMessage, names, "Velmor", PromptIcon::Information);
  }
  return written;
}

}  // namespace velmor
