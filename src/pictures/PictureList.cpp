/*
 * Keeps the ordered list of pictures and fills its entries with reduced copies read from their
 * files. Reading is kept apart from the list: PrepareEntries decodes on worker threads into
 * entries without ids, and AppendEntries then numbers and stores them. Rows shift when pictures
 * move, so Move works with ids and looks up the row before each step. RebuildPictureList empties
 * the copies and flags the entries, and ReadAwaitingPictures later fills the flagged ones.
 */
#include "pictures/PictureList.h"

#include <algorithm>
#include <utility>

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/OrderedWorkers.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "imaging/EmbeddedThumbnail.h"

namespace velmor {

namespace {

// The valid rows of a selection, ascending, each once.
std::vector<int> ValidRows(const std::vector<int>& rows, int count) {
  std::vector<int> valid;
  for (int row : rows) {
    if (row >= 0 && row < count) valid.push_back(row);
  }
  // Sorting comes first because unique drops only neighbouring duplicates. With five rows, {3, 1,
  // 3, 9} becomes {1, 3}.
  std::sort(valid.begin(), valid.end());
  valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
  return valid;
}

}  // namespace

// The pointer refers into `entries`, so it must not be held across adding, removing or moving
// pictures.
PictureEntry* PictureList::Current() { return IsValidIndex(currentIndex) ? &entries[currentIndex] : nullptr; }

const PictureEntry* PictureList::Current() const {
  return IsValidIndex(currentIndex) ? &entries[currentIndex] : nullptr;
}

FilePictures ReadFilePictures(const std::string& path) {
  // The list keeps only reduced copies, so a JPEG is decoded no larger than they need.
  const TargetSize previewSize = [](PictureSize full) {
    const FittedBox box = FitIntoBox(full.width, full.height, 0, 0, kPreviewImageWidth, kPreviewImageHeight);
    return PictureSize{box.width, box.height};
  };
  FilePictures pictures;
  CxImage picture;
  const ImageFormat format = FormatOfFileName(path);
  if (format == kFormatUnknown || !picture.Load(path, format, previewSize)) {
    // The size text stays unset, which is how EntryOfFile recognises a file it must not add. The
    // bare icon serves entries that stay in the list all the same.
    pictures.thumbnail = MakeListThumbnail(CxImage(), 0, 0);
    return pictures;
  }
  // The size text and the icon need the full size of the file's picture, which the reduced
  // decode's own width and height may not give.
  const int width = picture.GetSourceSize().width;
  const int height = picture.GetSourceSize().height;
  // The decoded picture is not needed any more: it is reduced in place for the preview, and
  // the row icon is drawn from that copy at the place the full size gives it.
  FitForPreview(picture, kPreviewImageWidth, kPreviewImageHeight);
  // Must come before the move below, which gives the picture away.
  pictures.thumbnail = MakeListThumbnail(picture, width, height);
  pictures.previewImage = std::move(picture);
  pictures.sizeText = std::to_string(width) + "x" + std::to_string(height);
  return pictures;
}

CxImage ReadEmbeddedIcon(const std::string& path) {
  // A JPEG's EXIF block comes first and holds at most 64 KiB; the frame header follows the
  // blocks after it (a colour profile among them). HEIF keeps its thumbnail anywhere.
  constexpr size_t kJpegHead = 256 * 1024;
  const ImageFormat format = FormatOfFileName(path);
  if (format != kFormatJpeg && format != kFormatHeif && format != kFormatAvif) return {};
  std::vector<uint8_t> bytes;
  CxImage thumbnail;
  PictureSize full;
  const bool read = format == kFormatJpeg ? ReadFileHead(path, kJpegHead, bytes) : ReadFileBytes(path, bytes);
  if (!read || !ReadStoredThumbnail(bytes.data(), bytes.size(), format, thumbnail, full)) return {};
  return MakeListThumbnail(thumbnail, full.width, full.height);
}

void TakePictures(PictureEntry& entry, FilePictures pictures, bool withSize) {
  entry.previewImage = std::move(pictures.previewImage);
  entry.thumbnail = std::move(pictures.thumbnail);
  // An unreadable file brings no size text, and the entry then keeps the one it had.
  if (withSize && pictures.sizeText) entry.sizeText = std::move(*pictures.sizeText);
  entry.awaitingPictures = false;
}

PictureEntry PictureList::NamedEntry(const std::string& path) {
  PictureEntry entry;
  entry.picturePath = path;
  entry.pictureName = path;
  SplitPath(path, entry.pictureFolder, entry.pictureName);
  entry.awaitingPictures = true;
  return entry;
}

std::optional<PictureEntry> PictureList::EntryOfFile(const std::string& path) {
  PictureEntry entry = NamedEntry(path);
  FilePictures pictures = ReadFilePictures(path);
  if (!pictures.sizeText) return std::nullopt;
  TakePictures(entry, std::move(pictures), true);
  return entry;
}

bool PictureList::AddFile(const std::string& path) { return AddFiles({path}, nullptr, 1) == 1; }

int PictureList::AddFiles(const std::vector<std::string>& paths, JobControl* job, int workers) {
  return AppendEntries(PrepareEntries(paths, job, workers));
}

std::vector<PictureEntry> PictureList::PrepareEntries(const std::vector<std::string>& paths, JobControl* job,
                                                      int workers) {
  const int count = static_cast<int>(paths.size());
  // One slot per path lets workers store results without a lock and keeps the given order. Slots
  // of unreadable files, or of files reached after a cancel, stay empty and are dropped below.
  std::vector<std::optional<PictureEntry>> made(paths.size());
  if (job) job->AddWork(count);
  RunOrdered(
      count, workers,
      [&](int index, int) {
        if (!job || !job->Cancelled()) made[index] = EntryOfFile(paths[index]);
      },
      [&](int index) {
        if (!job) return;
        job->Started(paths[index]);
        job->Finished(paths[index]);
      });
  std::vector<PictureEntry> prepared;
  for (std::optional<PictureEntry>& entry : made) {
    if (entry) prepared.push_back(std::move(*entry));
  }
  return prepared;
}

int PictureList::AppendEntries(std::vector<PictureEntry> prepared) {
  for (PictureEntry& entry : prepared) {
    // Ids are given here rather than in PrepareEntries, which may run on another thread and must
    // not touch the list's counter.
    entry.pictureId = nextPictureId++;
    entries.push_back(std::move(entry));
  }
  // Moving the elements out leaves the vector's size unchanged, so this is still the number added.
  return static_cast<int>(prepared.size());
}

int PictureList::RemoveRows(const std::vector<int>& rows) {
  const std::vector<int> removed = ValidRows(rows, Count());
  if (removed.empty()) return -1;
  std::vector<bool> drop(entries.size(), false);
  for (int row : removed) drop[row] = true;
  size_t kept = 0;
  // Kept entries slide down over the dropped ones in a single pass; the index test avoids moving
  // an entry onto itself.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (drop[i]) continue;
    if (kept != i) entries[kept] = std::move(entries[i]);
    ++kept;
  }
  entries.resize(kept);
  if (entries.empty()) return -1;
  // Rows go one at a time, always the first selected one, so the last one removed sat at
  // its original row less the rows removed before it.
  const int lastRemoved = removed.back() - static_cast<int>(removed.size() - 1);
  // Removing rows 1, 3 and 4 of six gives 4 - 2 = 2, the former row 5. Removing rows 4 and 5 gives
  // 5 - 1 = 4, which is pulled back to 3, the last row left.
  currentIndex = std::min(lastRemoved, Count() - 1);
  return currentIndex;
}

bool PictureList::DeleteSelected(const std::vector<int>& selectedRows, Prompter& prompter) {
  // Checked before asking, so the user is not questioned about a selection that removes nothing.
  if (ValidRows(selectedRows, Count()).empty()) return false;
  if (!prompter.ask(kDeleteQuestion, kDeletePicturesCaption)) return false;
  RemoveRows(selectedRows);
  return true;
}

void PictureList::Clear() {
  entries.clear();
  // Ids can restart because no entry is left to clash with.
  nextPictureId = 0;
}

bool PictureList::DeleteAll(Prompter& prompter) {
  if (Empty()) return false;
  if (!prompter.ask(kDeleteQuestion, kDeleteAllCaption)) return false;
  Clear();
  return true;
}

void PictureList::MoveOne(MoveKind kind, int index, int& focusRow) {
  const int last = Count() - 1;
  int target = index;
  switch (kind) {
    case MoveKind::SendTop:
      target = 0;
      break;
    case MoveKind::MoveUp:
      // Leaves before `currentIndex` and the focus row are touched, so a picture at the edge
      // changes neither.
      if (index == 0) return;
      target = index - 1;
      break;
    case MoveKind::MoveDown:
      if (index == last) return;
      target = index + 1;
      break;
    case MoveKind::SendBack:
      target = last;
      break;
  }
  MovePicture(index, target);
  currentIndex = target;
  // Up and down leave the focus on the row the picture swapped places with.
  focusRow = (kind == MoveKind::MoveUp || kind == MoveKind::MoveDown) ? index : target;
}

MoveOutcome PictureList::Move(MoveKind kind, const std::vector<int>& selectedRows) {
  std::vector<int32_t> ids;
  for (int row : ValidRows(selectedRows, Count())) ids.push_back(entries[row].pictureId);
  // The lowest picture must go first. With rows 1 and 2 selected, 2 moves to 3 and then 1 to 2; in
  // ascending order the two would swap and swap back, moving nothing.
  if (kind == MoveKind::MoveDown) std::reverse(ids.begin(), ids.end());
  MoveOutcome outcome;
  // Earlier moves shift the later pictures, so each one is looked up again by its id.
  for (int32_t id : ids) MoveOne(kind, FindPictureById(id), outcome.focusRow);
  // Rows are read only after the last move, since each move can shift pictures moved earlier. For
  // A B C D with rows 1 and 3, SendTop gives B A C D, then D B A C, so the rows are 0 and 1.
  for (int32_t id : ids) outcome.selectedRows.push_back(FindPictureById(id));
  std::sort(outcome.selectedRows.begin(), outcome.selectedRows.end());
  return outcome;
}

bool PictureList::MovePicture(int from, int to) {
  if (!IsValidIndex(from) || !IsValidIndex(to)) return false;
  auto at = [this](int index) { return entries.begin() + index; };
  if (from < to) {
    // Moving 1 to 3 in A B C D rotates B C D into C D B, giving A C D B; the other branch, moving
    // 3 to 1, gives A D B C. The pictures between shift by one row and keep their order.
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else if (to < from) {
    std::rotate(at(to), at(from), at(from + 1));
  }
  return true;
}

int PictureList::FindPictureById(int32_t id) const {
  for (int i = 0; i < Count(); ++i) {
    if (entries[i].pictureId == id) return i;
  }
  return -1;
}

void PictureList::ApplyAdjustments(CxImage& image, int index) const {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  if (IsValidIndex(index)) velmor::ApplyAdjustments(image, entries[index]);
}

void PictureList::RebuildPictureList(Prompter& prompter) {
  std::string missing;
  std::erase_if(entries, [&missing](const PictureEntry& entry) {
    if (PathExists(entry.picturePath)) return false;
    missing += (missing.empty() ? "" : "\n") + entry.picturePath;
    return true;
  });
  if (!missing.empty()) prompter.tellDetails(kBrokenLinksMessage, missing, "Velmor", PromptIcon::Warning);
  // Numbering by row leaves the counter at the number of entries, so pictures added later get
  // unused ids.
  nextPictureId = 0;
  for (PictureEntry& entry : entries) {
    entry.pictureId = nextPictureId++;
    entry.previewImage.Destroy();
    entry.thumbnail.Destroy();
    entry.awaitingPictures = true;
  }
}

void PictureList::ReadAwaitingPictures() {
  RunOrdered(
      Count(), 0,
      [this](int index, int) {
        // Each worker changes only its own entry, so no lock is needed, but `entries` must not
        // grow, shrink or be reordered during the run. Passing false keeps the stored size text.
        PictureEntry& entry = entries[index];
        if (entry.awaitingPictures) TakePictures(entry, ReadFilePictures(entry.picturePath), false);
      },
      [](int) {});
}

}  // namespace velmor
