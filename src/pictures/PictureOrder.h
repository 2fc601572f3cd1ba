#pragma once
#include <string>
#include <vector>

namespace velmor {

class PictureList;

// The orders pictures can be put in: by file name (case ignored, ties by the exact bytes, as
// folders are listed), or by the date they were taken (ties by file name).
enum class PictureOrder { Name, DateTaken };

// When the picture at `path` was taken, as "YYYY:MM:DD HH:MM:SS" so that dates compare as
// text: its EXIF DateTimeOriginal, else a date in its file name (IMG_20240131_091502.jpg,
// 2024-01-31 09.15.02.png, PXL_20240131...), else the file's modification time; empty when
// the file cannot be reached.
std::string DateTakenOf(const std::string& path);

// Puts `paths` in `order`.
void SortPaths(std::vector<std::string>& paths, PictureOrder order);

// Puts the entries of `list` in `order`; the current entry stays current. True when the
// order changed.
bool SortPictureList(PictureList& list, PictureOrder order);

// The order in which the runs of this process take the pictures of a source folder; by name
// until set. It holds for the whole process.
void SetFolderOrder(PictureOrder order);
PictureOrder FolderOrder();

}  // namespace velmor
