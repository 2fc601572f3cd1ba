#include "pictures/PictureBatch.h"

#include "core/FileSet.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "pictures/PictureList.h"
#include "pictures/ThumbnailMaker.h"
#include "tools/CTRenamer.h"

namespace velmor {

std::vector<SourcePicture> SourcesOfList(const PictureList& list) {
  std::vector<SourcePicture> sources;
  for (int i = 0; i < list.Count(); ++i) {
    const PictureEntry& entry = list.entries[i];
    sources.push_back({entry.picturePath, StripExtension(entry.pictureName), ExtensionOf(entry.pictureName),
                       FormatOfFileName(entry.pictureName), &entry, i});
  }
  return sources;
}

namespace {

// Why a planned file must not be written; empty when it may be.
std::string Refusal(const std::string& fileName, const std::string& target, const FileSet& sources) {
  if (fileName.empty()) return {};  // an unknown type: SaveAs writes nothing and fails
  if (!IsSingleFileName(fileName)) return kNotAFileNameReason + fileName;
  if (sources.Holds(target)) return kOwnSourceReason + target;
  return {};
}

}  // namespace

PictureBatch PictureBatch::Plan(std::vector<SourcePicture> sources, const PictureRecipe& recipe, BatchNaming naming,
                                const std::string& folder) {
  PictureBatch batch;
  batch.recipe_ = recipe;
  batch.folder_ = folder;
  FileSet sourceFiles;
  for (const SourcePicture& source : sources) sourceFiles.Add(source.path);
  if (naming.pattern) naming.pattern->SaveCounters();
  for (SourcePicture& source : sources) {
    PlannedPicture item;
    item.baseName = naming.pattern ? naming.pattern->NameForIndex(source.title, source.extension, source.index)
                                   : source.title + std::to_string(naming.firstNumber + source.index);
    const std::string fileName = SaveAsName(item.baseName, source.extension, recipe.pictureType);
    if (!fileName.empty()) item.target = JoinPath(folder, fileName);
    item.refusal = Refusal(fileName, item.target, sourceFiles);
    item.source = std::move(source);
    batch.items_.push_back(std::move(item));
  }
  if (naming.pattern) naming.pattern->RestoreCounters();
  return batch;
}

std::string PictureBatch::MakeItem(size_t item) const {
  const PlannedPicture& planned = items_[item];
  if (!planned.refusal.empty()) return planned.refusal;
  const SourcePicture& source = planned.source;
  CxImage image;
  if (!image.Load(source.path, source.format)) return kUnreadablePictureReason;
  if (!ResizeToFit(image, recipe_.resizeMode, recipe_.width, recipe_.height)) {
    const PictureSize size =
        ResizeTarget(image.GetWidth(), image.GetHeight(), recipe_.resizeMode, recipe_.width, recipe_.height);
    return kUnmakableSizeReason + std::to_string(size.width) + " x " + std::to_string(size.height);
  }
  if (source.adjustments) ApplyAdjustments(image, *source.adjustments);
  DrawBorder(image, recipe_.border, recipe_.borderWidth, recipe_.borderColor);
  if (!SaveAs(image, planned.baseName, source.extension, folder_, recipe_.pictureType, recipe_.jpegQuality)) {
    return kUnwritableFileReason + (planned.target.empty() ? planned.baseName : planned.target);
  }
  return {};
}

int PictureBatch::Run(JobControl& job) const {
  job.AddWork(static_cast<int>(items_.size()));
  int written = 0;
  for (size_t i = 0; i < items_.size() && !job.Cancelled(); ++i) {
    const std::string& name = items_[i].source.path;
    job.Started(name);
    const std::string failure = MakeItem(i);
    if (failure.empty()) {
      ++written;
    } else {
      job.Fail(name, failure);
    }
    job.Finished(name);
  }
  return written;
}

}  // namespace velmor
