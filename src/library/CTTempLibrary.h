#pragma once
#include <string>
#include <vector>

#include "library/CTTempPrevData.h"

namespace velmor {

class Archive;

inline constexpr const char* kLibraryIndexFile = "lbr.dat";
inline constexpr const char* kLibraryFolder = "Library";

// The template library's index: three lists of equal length, entry i of each describing
// template i in the order the templates were added. The index file and the template folders
// live in the data folder given at construction (normally DataFolder()).
class CTTempLibrary {
 public:
  explicit CTTempLibrary(std::string dataFolder);

  // Stores or loads the index: the template files as a sequence of texts, the names with a
  // 32-bit count, the previews with a 32-bit count. A load that is short, malformed, or whose
  // lists differ in length returns false and leaves the lists as they were; bytes after the
  // previews are not read.
  bool Serialize(Archive& archive);
  void Store(Archive& archive) const;
  bool Load(Archive& archive);

  // Reads the index file into the lists. A missing or empty file leaves the library empty and
  // is not an error; a damaged one, or a data folder that is no folder or cannot be reached,
  // is reported in `error` and leaves the lists as they were.
  bool LoadLibraryIndex(std::string& error);
  // Writes the lists through a temporary file renamed over the index, making the data folder
  // when needed; on failure the old index stays and `error` says why.
  bool SaveLibraryIndex(std::string& error) const;

  void AddEntry(const CTTempPrevData& preview, const std::string& name, const std::string& file);
  // False when `index` names no entry.
  bool RemoveEntry(int index);

  int Count() const { return static_cast<int>(templateNames.size()); }
  // The index of the template called `name`, or -1.
  int Find(const std::string& name) const;

  const std::string& DataFolderPath() const { return dataFolder_; }
  std::string IndexPath() const;
  std::string LibraryFolderPath() const;
  // The folder of template `name` (no trailing "/"); the name must be a safe one.
  std::string TemplateFolder(const std::string& name) const;
  // The template page of entry `index`, and the page its large pictures use: the folder's
  // "largepreview." page with the template page's extension when the entry has one, else the
  // template page itself.
  std::string TemplatePagePath(int index) const;
  std::string LargePagePath(int index) const;

  std::vector<std::string> templateFiles;
  std::vector<std::string> templateNames;
  std::vector<CTTempPrevData> previews;

 private:
  // False, with `error`, when the data folder exists but is no folder or cannot be reached.
  bool UsableDataFolder(std::string& error) const;

  std::string dataFolder_;
};

// A template name is also its folder's name, so it must be one plain path component: not
// empty, no "/" (nor a NUL byte), not "." or "..".
bool IsSafeTemplateName(const std::string& name);

}  // namespace velmor
