#include "pictures/PictureBatch.h"

#include "core/JobControl.h"
#include "core/OrderedWorkers.h"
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

PictureBatch PictureBatch::Plan(std::vector<SourcePicture> sources, const PictureRecipe& recipe, BatchNaming naming,
                                const std::string& folder) {
  PictureBatch batch;
  batch.recipe_ = recipe;
  batch.folder_ = folder;
  if (naming.pattern) naming.pattern->SaveCounters();
  for (SourcePicture& source : sources) {
    PlannedPicture item;
    item.baseName = naming.pattern ? naming.pattern->NameForIndex(source.title, source.extension, source.index)
                                   : source.title + std::to_string(naming.firstNumber + source.index);
    item.target = SaveAsPath(item.baseName, source.extension, folder, recipe.pictureType);
    item.source = std::move(source);
    batch.items_.push_back(std::move(item));
  }
  if (naming.pattern) naming.pattern->RestoreCounters();
  return batch;
}

std::string PictureBatch::MakeItem(size_t item) const {
  const PlannedPicture& planned = items_[item];
  const SourcePicture& source = planned.source;
  const int mode = static_cast<int>(recipe_.resizeMode);
  CxImage image;
  if (!image.Load(source.path, source.format, ResizeTargetOf(mode, recipe_.width, recipe_.height))) {
    return kUnreadablePictureReason;
  }
  ResizeToFit(image, mode, recipe_.width, recipe_.height);
  if (source.adjustments) ApplyAdjustments(image, *source.adjustments);
  DrawBorder(image, recipe_.border, recipe_.borderWidth, recipe_.borderColor);
  if (!SaveAs(image, planned.baseName, source.extension, folder_, recipe_.pictureType, recipe_.jpegQuality)) {
    return kUnwritableFileReason + (planned.target.empty() ? planned.baseName : planned.target);
  }
  return {};
}

int PictureBatch::Run(JobControl& job, int workers) const {
  const int count = static_cast<int>(items_.size());
  job.AddWork(count);
  // Items are taken in ascending order, so the items made before a cancel are the first ones.
  std::vector<char> made(items_.size(), 0);
  std::vector<std::string> failures(items_.size());
  int written = 0;
  RunOrdered(
      count, workers,
      [&](int item, int) {
        if (job.Cancelled()) return;
        failures[item] = MakeItem(item);
        made[item] = 1;
      },
      [&](int item) {
        if (!made[item]) return;
        const std::string& name = items_[item].source.path;
        job.Started(name);
        if (failures[item].empty()) {
          ++written;
        } else {
          job.Fail(name, failures[item]);
        }
        job.Finished(name);
      });
  return written;
}

}  // namespace velmor
