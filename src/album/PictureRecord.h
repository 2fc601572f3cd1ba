#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "pictures/PictureBatch.h"

namespace velmor {

// Every value that decides the pixels and the bytes of one album picture file, as one text:
// the same source made with the same text gives the same file. `decodedWith` is the other
// pass of a run that decodes each picture once for both sizes (the decode is reduced for the
// larger of the two, which the smaller picture's pixels show).
// Whatever is added later that changes what a picture file holds (another save type, a
// metadata choice, a second picture of another size, a new switch of the readers) must be
// one more line here: an album would otherwise keep pictures made without it.
std::string PictureRecipeText(const PictureRecipe& recipe, const PictureRecipe* decodedWith,
                              const SourcePicture& source);

// Which file a source or written picture is, and whether it changed: device and inode, size,
// and the modification and change times in nanoseconds.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified = 0;
  int64_t changed = 0;
  bool operator==(const FileStamp&) const = default;
};

// What an album run remembers of the pictures it wrote, so that the next run into the same
// album leaves each picture file as it is when its source (path and stamp) and its recipe
// text are unchanged and the file is still the one written (same size and modification
// time). The record is one file in the album folder, replaced as a whole after the export;
// a missing, damaged or foreign record reads as empty, so that every picture is made.
class PictureRecord {
 public:
  // The record's file name in the album folder (not one of the program's temporary names).
  static constexpr const char* kFileName = ".velmor-pictures";

  // Starts a run into `album`: the record found there is read, unless `rebuildAll`. Without
  // an Open the record does nothing.
  void Open(const std::string& album, bool rebuildAll);

  // Stamps the sources of `batch` (before anything is made from them) and keeps the items
  // whose files are unchanged since the record was written. `recipe` and `decodedWith` are
  // the batch's values for PictureRecipeText.
  void KeepUnchanged(PictureBatch& batch, const PictureRecipe& recipe, const PictureRecipe* decodedWith);
  // Notes the items of `batch` that were kept, or written by the run (`written` from its
  // Run): only those go into the record, so a cancelled or failed item is made again next
  // time.
  void Remember(const PictureBatch& batch, const std::vector<char>& written);
  // Replaces the record in the album with what this run remembered; false, with `error`,
  // when it cannot be written (the next run then makes every picture again).
  bool Save(std::string& error) const;

 private:
  struct Entry {
    std::string source;
    FileStamp sourceStamp;
    int recipe = -1;  // index into recipes_
    int64_t size = 0;
    int64_t modified = 0;
  };

  bool Read(const std::string& text);
  std::string Text() const;
  int RecipeId(const std::string& text);
  // The item's file relative to the album folder.
  std::string Key(const PlannedPicture& item) const;
  bool Unchanged(const std::string& key, const Entry& wanted) const;

  bool open_ = false;
  std::string album_;
  std::vector<std::string> recipes_;
  std::unordered_map<std::string, int> recipeIds_;
  std::unordered_map<std::string, std::optional<FileStamp>> sourceStamps_;
  std::map<std::string, Entry> old_;      // the record read, by file
  std::map<std::string, Entry> planned_;  // what this run's items are made from, by file
  std::map<std::string, Entry> kept_;     // the record this run leaves, by file
};

}  // namespace velmor
