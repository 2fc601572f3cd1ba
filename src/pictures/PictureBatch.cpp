/*
 * Turns source pictures into files of one folder in two phases. Plan runs sequentially and settles
 * names, refusals and repeated targets; KeepUnchanged may then mark items that need no work, which
 * has to happen before Run or RunPaired counts and makes the rest. Workers write only to their own
 * item's slot in the result vectors, while reports to the job and the count of written files are
 * left to the callback that RunOrdered calls in item order. An empty failure string stands for
 * success throughout.
 */
#include "pictures/PictureBatch.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/FileSet.h"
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
    // The source points into the list's entry, so entries must not be added, removed or moved
    // while these sources, or a batch planned from them, are in use.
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

// Whether an item that was started counts as done: one that failed while its job was being
// cancelled was most likely stopped by the cancel (a wait for memory given up), and is left
// out as the items not started are.
bool Finished(const JobControl& job, const std::string& failure) { return failure.empty() || !job.Cancelled(); }

}  // namespace

PictureBatch PictureBatch::Plan(std::vector<SourcePicture> sources, const PictureRecipe& recipe, BatchNaming naming,
                                const std::string& folder) {
  PictureBatch batch;
  batch.recipe_ = recipe;
  batch.folder_ = folder;
  FileSet sourceFiles;
  // Every source is registered before the first item is checked, because an item's file may be the
  // source of a picture that comes later.
  for (const SourcePicture& source : sources) sourceFiles.Add(source.path);
  if (naming.pattern) naming.pattern->SaveCounters();
  for (SourcePicture& source : sources) {
    PlannedPicture item;
    // Without a pattern, title "cat", firstNumber 1 and index 4 give "cat5"; a suffix "@2x" then
    // makes it "cat5@2x".
    item.baseName = naming.pattern ? naming.pattern->NameForIndex(source.title, source.extension, source.index)
                                   : source.title + std::to_string(naming.firstNumber + source.index);
    item.baseName += naming.suffix;
    const std::string fileName = SaveAsName(item.baseName, source.extension, recipe.pictureType);
    if (!fileName.empty()) item.target = JoinPath(folder, fileName);
    item.refusal = Refusal(fileName, item.target, sourceFiles);
    // Moved only now, since the naming above still reads the title and extension.
    item.source = std::move(source);
    batch.items_.push_back(std::move(item));
  }
  if (naming.pattern) naming.pattern->RestoreCounters();
  std::set<std::string> laterTargets;
  // Walking backwards, the first item to insert a target is the last in source order, and it wins.
  // For targets A, B, A the third item is made and the first is marked as replaced.
  for (auto item = batch.items_.rbegin(); item != batch.items_.rend(); ++item) {
    if (!item->target.empty()) item->replacedLater = !laterTargets.insert(item->target).second;
  }
  return batch;
}

std::vector<std::string> PictureBatch::RepeatedTargets() const {
  std::vector<std::string> repeated;
  std::set<std::string> seen;
  for (const PlannedPicture& item : items_) {
    // A target shared by three pictures has two items marked as replaced, so `seen` is needed to
    // list it once.
    if (item.replacedLater && seen.insert(item.target).second) repeated.push_back(item.target);
  }
  return repeated;
}

void PictureBatch::KeepUnchanged(const std::function<bool(const PlannedPicture&)>& unchanged) {
  for (PlannedPicture& item : items_) {
    // `unchanged` is asked last, and just for items that would write a file. A refused item is
    // never kept, so its refusal still reaches the job.
    item.kept = item.refusal.empty() && !item.replacedLater && !item.target.empty() && unchanged(item);
  }
}

// Refused and replaced items count too, because Report announces them; the total must match what
// is reported.
int PictureBatch::WorkCount() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const PlannedPicture& item) { return !item.kept; }));
}

TargetSize PictureBatch::Target() const {
  return ResizeTargetOf(recipe_.resizeMode, recipe_.width, recipe_.height, recipe_.scale);
}

std::string PictureBatch::MakeItem(size_t item) const {
  const PlannedPicture& planned = items_[item];
  // MakeItemFrom repeats these two checks because RunPaired calls it directly; here they spare the
  // decode.
  if (!planned.refusal.empty()) return planned.refusal;
  if (planned.replacedLater || planned.kept) return {};
  const SourcePicture& source = planned.source;
  CxImage image;
  if (!image.Load(source.path, source.format, Target())) return kUnreadablePictureReason;
  return MakeItemFrom(std::move(image), item);
}

std::string PictureBatch::MakeItemFrom(CxImage image, size_t item) const {
  const PlannedPicture& planned = items_[item];
  if (!planned.refusal.empty()) return planned.refusal;
  if (planned.replacedLater || planned.kept) return {};
  const SourcePicture& source = planned.source;
  if (!ResizeToFit(image, recipe_.resizeMode, recipe_.width, recipe_.height, recipe_.scale)) {
    // The size is worked out from the file's full size, as the decoded image may already be
    // reduced.
    const PictureSize full = image.GetSourceSize();
    const PictureSize size = Target()(full);
    return kUnmakableSizeReason + std::to_string(size.width) + " x " + std::to_string(size.height);
  }
  if (source.adjustments) ApplyAdjustments(image, *source.adjustments);
  // Drawn after the resize and the adjustments, so that neither changes the border's width or
  // colour.
  DrawBorder(image, recipe_.border, ScaledSide(recipe_.borderWidth, recipe_.scale), recipe_.borderColor);
  if (!SaveAs(image, planned.baseName, source.extension, folder_, recipe_.pictureType, recipe_.jpegQuality, source.path,
              recipe_.metadata)) {
    return kUnwritableFileReason + (planned.target.empty() ? planned.baseName : planned.target);
  }
  return {};
}

bool PictureBatch::Report(JobControl& job, size_t item, const std::string& failure) const {
  // WorkCount left kept items out, so reporting one would carry the progress past the total.
  if (items_[item].kept) return false;
  const std::string& name = items_[item].source.path;
  job.Started(name);
  if (!failure.empty()) job.Fail(name, failure);
  job.Finished(name);
  // A replaced item finishes without failure but wrote nothing, so it must not be counted.
  return failure.empty() && !items_[item].replacedLater;
}

int PictureBatch::Run(JobControl& job, std::vector<char>* written) const {
  const int count = static_cast<int>(items_.size());
  job.AddWork(WorkCount());
  if (written) written->assign(items_.size(), 0);
  // Items are taken in ascending order, so the items made before a cancel are the first ones.
  std::vector<char> made(items_.size(), 0);
  std::vector<std::string> failures(items_.size());
  int writtenCount = 0;
  RunOrdered(
      count, job.Workers(),
      [&](int item, int) {
        // The item's `made` stays 0, and the callback below then leaves it unreported.
        if (job.Cancelled()) return;
        failures[item] = MakeItem(item);
        made[item] = Finished(job, failures[item]);
      },
      [&](int item) {
        if (!made[item] || !Report(job, item, failures[item])) return;
        ++writtenCount;
        if (written) (*written)[item] = 1;
      },
      &job);
  return writtenCount;
}

int PictureBatch::RunPaired(const PictureBatch& first, const PictureBatch& second, JobControl& job,
                            std::vector<char>* firstWritten, std::vector<char>* secondWritten) {
  // Items are paired by position and the picture is loaded from the first batch's source, so both
  // batches must be planned over the same pictures in the same order.
  const size_t count = std::min(first.items_.size(), second.items_.size());
  job.AddWork(first.WorkCount() + second.WorkCount());
  if (firstWritten) firstWritten->assign(first.items_.size(), 0);
  if (secondWritten) secondWritten->assign(second.items_.size(), 0);
  const TargetSize firstTarget = first.Target();
  const TargetSize secondTarget = second.Target();
  // Each side takes the larger value: 150 x 100 and 100 x 120 ask for 150 x 120, so the decode
  // serves both batches.
  const TargetSize both = [&](PictureSize full) {
    const PictureSize a = firstTarget(full), b = secondTarget(full);
    return PictureSize{std::max(a.width, b.width), std::max(a.height, b.height)};
  };
  // The elements are char, not bool: vector<bool> packs its bits, and workers writing neighbouring
  // items would race.
  std::vector<char> made(count, 0);
  std::vector<std::pair<std::string, std::string>> failures(count);
  int written = 0;
  const auto note = [&](std::vector<char>* into, int item, bool wrote) {
    written += wrote ? 1 : 0;
    if (into) (*into)[item] = wrote;
  };
  RunOrdered(
      static_cast<int>(count), job.Workers(),
      [&](int item, int) {
        if (job.Cancelled()) return;
        // The decode can be skipped only when neither batch needs it. With one side kept,
        // MakeItemFrom returns at once for that side.
        if (first.items_[item].kept && second.items_[item].kept) {
          made[item] = 1;
          return;
        }
        const SourcePicture& source = first.items_[item].source;
        CxImage image;
        if (!image.Load(source.path, source.format, both)) {
          // A kept side gets the reason as well, but Report passes over kept items.
          failures[item] = {kUnreadablePictureReason, kUnreadablePictureReason};
          made[item] = Finished(job, kUnreadablePictureReason);
          return;
        }
        const bool reduced = image.GetSourceSize() != PictureSize{image.GetWidth(), image.GetHeight()};
        if (reduced) {
          // The first batch works on a copy, because its resize, adjustments and border would
          // otherwise spoil the image for the second.
          failures[item].first = first.MakeItemFrom(image, item);
          failures[item].second = second.MakeItemFrom(std::move(image), item);
        } else {
          failures[item].first = first.MakeItemFrom(std::move(image), item);
          failures[item].second = second.MakeItem(item);
        }
        // Joining the texts makes a failure on either side count: during a cancel it leaves the
        // whole pair unreported.
        made[item] = Finished(job, failures[item].first + failures[item].second);
      },
      [&](int item) {
        if (!made[item]) return;
        note(firstWritten, item, first.Report(job, item, failures[item].first));
        note(secondWritten, item, second.Report(job, item, failures[item].second));
      },
      &job);
  return written;
}

}  // namespace velmor
