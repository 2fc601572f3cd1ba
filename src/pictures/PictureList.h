#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "imaging/CxImage.h"
#include "pictures/PictureOperations.h"

namespace velmor {

class JobControl;
class Prompter;

// One picture of the list: where its file is, what the user changed about it, and the two
// reduced copies read from its file after it was added (the files are read again only to
// write pictures).
struct PictureEntry : Adjustments {
  std::string picturePath;    // the full path of the file
  std::string pictureFolder;  // the path up to and including its last "/"
  std::string pictureName;    // the file name with its extension
  std::string sizeText;       // "%dx%d" of the file's picture
  int32_t pictureId = 0;      // identity that survives moves
  CxImage previewImage;       // fitted into 230 x 220, no adjustments; empty if unreadable
  CxImage thumbnail;          // the 50 x 50 row icon
  // The preview copy and the row icon are still to be read (both empty until then); a file
  // just added gets its size text then too.
  bool awaitingPictures = false;
};

// What reading a picture file gives its entry: the preview copy, the row icon and the size
// text. A file that cannot be read gives an empty copy, a bare icon and no size text.
struct FilePictures {
  CxImage previewImage;
  CxImage thumbnail;
  std::optional<std::string> sizeText;
};
// Reads `path` once, reduced, into the pictures its entry keeps. Touches no list, so it may
// run on any thread.
FilePictures ReadFilePictures(const std::string& path);
// The row icon alone, drawn from the thumbnail a camera stored in the photo (a JPEG's EXIF
// block, a HEIC's or AVIF's own thumbnail) when it has the photo's shape: a quick icon to show
// until the file is read. An empty icon when the file has none. Touches no list.
CxImage ReadEmbeddedIcon(const std::string& path);
// Gives `entry` the pictures read from its file, and their size text when `withSize`; the
// entry no longer awaits them.
void TakePictures(PictureEntry& entry, FilePictures pictures, bool withSize);

enum class MoveKind { SendTop, MoveUp, MoveDown, SendBack };

// Where the selection ends after a move command: the moved pictures' rows and the row that
// takes the keyboard focus (-1 when nothing moved).
struct MoveOutcome {
  std::vector<int> selectedRows;  // ascending
  int focusRow = -1;
};

inline constexpr const char* kDeleteQuestion = Messages::tr("Are You sure ?");
inline constexpr const char* kDeletePicturesCaption = Messages::tr("Delete pictures");
inline constexpr const char* kDeleteAllCaption = Messages::tr("Delete all pictures");

// The working set of pictures, in the user's order; row i of the list window shows entry i.
// Readers walk `entries` from the first to the last.
class PictureList {
 public:
  bool Empty() const { return entries.empty(); }
  int Count() const { return static_cast<int>(entries.size()); }
  bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
  // The entry `currentIndex` names, or nullptr when it names none.
  PictureEntry* Current();
  const PictureEntry* Current() const;

  // Adds one file: an extension without a format code or a file the kit cannot read is
  // skipped (false). The file is decoded once; its id is the next free one.
  bool AddFile(const std::string& path);
  // Adds files in the given order; returns how many were added (they are the last entries).
  // See PrepareEntries for `job` and `workers`.
  int AddFiles(const std::vector<std::string>& paths, JobControl* job = nullptr, int workers = 0);
  // The entries that adding `paths` makes, in the order given, without ids; the files that
  // cannot be added are left out. Touches no list, so it may run on any thread while the
  // list is read. The files are decoded reduced on `workers` threads (0: one per hardware
  // thread); `job`, when given, hears of every file in the given order and stops the work
  // between files (the entries prepared so far are returned).
  static std::vector<PictureEntry> PrepareEntries(const std::vector<std::string>& paths, JobControl* job = nullptr,
                                                  int workers = 0);
  // Appends prepared entries, giving each the next free id; returns how many.
  int AppendEntries(std::vector<PictureEntry> prepared);
  // The entry of `path` with its names only: nothing is read, it awaits its pictures.
  static PictureEntry NamedEntry(const std::string& path);

  // Removes the given rows (any order, duplicates and invalid rows ignored). When rows
  // remain, the last removed position (moved back inside the list) becomes current and is
  // returned; otherwise -1 is returned and `currentIndex` is left alone.
  int RemoveRows(const std::vector<int>& rows);
  // Asks "Are You sure ?" and removes the selected rows on OK. False when nothing happened
  // (no rows, no selection or Cancel).
  bool DeleteSelected(const std::vector<int>& selectedRows, Prompter& prompter);
  // Empties the list and starts ids at 0 again; `currentIndex` keeps its value.
  void Clear();
  // Asks "Are You sure ?" and clears on OK. False when the list was empty or on Cancel.
  bool DeleteAll(Prompter& prompter);

  // The move commands on the selected rows; see MoveKind. Send Top treats the pictures in
  // ascending order, each to row 0 (a block ends up reversed); Send Back ascending, each to
  // the last row (order kept); Move Up ascending and Move Down descending, by one row, a
  // picture at the edge staying where it is. `currentIndex` follows every move.
  MoveOutcome Move(MoveKind kind, const std::vector<int>& selectedRows);
  // Moves entry `from` to position `to` (an index of the list without the entry). False,
  // changing nothing, when either index is out of range.
  bool MovePicture(int from, int to);
  // The index of the entry with `id`, searching from the first; -1 when none has it.
  int FindPictureById(int32_t id) const;

  // Applies the stored adjustments of entry `index`; nothing when the index is invalid.
  void ApplyAdjustments(CxImage& image, int index) const;

  // After the entries were read from a project: drops entries whose files are gone (telling
  // "One or more file links are broken" once, naming them), renumbers the ids from 0 and
  // marks every entry as awaiting its preview copy and row icon, which are read apart (a
  // window reads them while it shows the list; a batch needs none).
  void RebuildPictureList(Prompter& prompter);
  // Reads the pictures of every entry that awaits them, on one thread per hardware thread.
  // Names, sizes and adjustments stay as they are; a picture that cannot be read keeps its
  // entry with an empty preview copy and a bare row icon.
  void ReadAwaitingPictures();

  std::vector<PictureEntry> entries;
  int32_t currentIndex = -1;  // the picture the preview shows; -1 for none
  int32_t nextPictureId = 0;

 private:
  // The entry of one file, read, or nothing when it cannot be added.
  static std::optional<PictureEntry> EntryOfFile(const std::string& path);
  void MoveOne(MoveKind kind, int index, int& focusRow);
};

inline constexpr const char* kBrokenLinksMessage = Messages::tr("One or more file links are broken");

}  // namespace velmor
