/*
 * Sorts pictures by name or by date taken, for plain paths and for list entries alike. Both
 * sorters pass accessors to one template that returns a permutation of positions, and move their
 * elements by it only after all comparing is done. A date is text with the largest unit first, so
 * comparing strings compares times. The folder order is a separate process-wide atomic; the
 * sorters take their order as an argument.
 */
#include "pictures/PictureOrder.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <regex>

#include "core/PathText.h"
#include "imaging/PhotoFacts.h"
#include "pictures/PictureList.h"

namespace velmor {

namespace {

std::atomic<PictureOrder> folderOrder{PictureOrder::Name};

// A year 1900 to 2099, month and day, with or without separators, then optionally a time.
const std::regex kNameDate(
    R"(((?:19|20)\d\d)[-_.]?(0[1-9]|1[0-2])[-_.]?(0[1-9]|[12]\d|3[01])(?:[-_ T.]?([01]\d|2[0-3])[-_.:]?([0-5]\d)[-_.:]?([0-5]\d))?)");

// Takes the first date found anywhere in the name; a missing time counts as midnight, so
// "PXL_20240131.jpg" gives "2024:01:31 00:00:00". Empty when nothing matches.
std::string NameDate(const std::string& name) {
  std::smatch match;
  if (!std::regex_search(name, match, kNameDate)) return {};
  const auto part = [&](int group, const char* absent) { return match[group].matched ? match[group].str() : absent; };
  return part(1, "") + ":" + part(2, "") + ":" + part(3, "") + " " + part(4, "00") + ":" + part(5, "00") + ":" +
         part(6, "00");
}

// Local time in the same layout as NameDate's result, so the two compare as text; empty when stat
// fails.
std::string ModificationTime(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return {};
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y:%m:%d %H:%M:%S", &local);
  return text;
}

// The folder listing's order of names.
bool NameBefore(const std::string& a, const std::string& b) {
  const std::string lowerA = LowerCase(a), lowerB = LowerCase(b);
  return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Positions 0 to keys.size() - 1 put in `order`, each picture's date read once.
template <typename NameOf, typename PathOf>
std::vector<size_t> Arrangement(size_t count, PictureOrder order, NameOf nameOf, PathOf pathOf) {
  // In name order the dates stay empty and equal, so the comparison falls through to the names.
  std::vector<std::string> dates(count);
  if (order == PictureOrder::DateTaken) {
    for (size_t i = 0; i < count; ++i) dates[i] = DateTakenOf(pathOf(i));
  }
  std::vector<size_t> positions(count);
  for (size_t i = 0; i < count; ++i) positions[i] = i;
  std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
    // An empty date is less than any other text, so pictures without a date come first.
    if (dates[a] != dates[b]) return dates[a] < dates[b];
    return NameBefore(nameOf(a), nameOf(b));
  });
  return positions;
}

}  // namespace

std::string DateTakenOf(const std::string& path) {
  std::string date = ReadPhotoFacts(path).dateTaken;
  if (date.empty()) date = NameDate(FileNameOf(path));
  if (date.empty()) date = ModificationTime(path);
  return date;
}

void SortPaths(std::vector<std::string>& paths, PictureOrder order) {
  const std::vector<size_t> positions = Arrangement(
      paths.size(), order, [&](size_t i) { return FileNameOf(paths[i]); }, [&](size_t i) { return paths[i]; });
  std::vector<std::string> sorted;
  for (const size_t i : positions) sorted.push_back(std::move(paths[i]));
  paths = std::move(sorted);
}

bool SortPictureList(PictureList& list, PictureOrder order) {
  std::vector<PictureEntry>& entries = list.entries;
  const std::vector<size_t> positions = Arrangement(
      entries.size(), order, [&](size_t i) { return entries[i].pictureName; },
      [&](size_t i) { return entries[i].picturePath; });
  // The positions are a permutation, so ascending means each entry is already in its place; this
  // must return before entries are moved.
  if (std::is_sorted(positions.begin(), positions.end())) return false;
  // The current entry is kept as an index, which would point at another picture after the move, so
  // it is found again by id.
  const int32_t currentId = list.Current() ? list.Current()->pictureId : -1;
  std::vector<PictureEntry> sorted;
  for (const size_t i : positions) sorted.push_back(std::move(entries[i]));
  entries = std::move(sorted);
  if (currentId >= 0) list.currentIndex = list.FindPictureById(currentId);
  return true;
}

void SetFolderOrder(PictureOrder order) { folderOrder = order; }
PictureOrder FolderOrder() { return folderOrder; }

}  // namespace velmor
