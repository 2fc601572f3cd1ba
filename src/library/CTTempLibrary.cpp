/*
 * Keeps a template index as three parallel lists and moves it between memory and one file in the
 * data folder. Loading fills temporaries and replaces the lists only after the checks have passed;
 * saving serialises the lists and hands the bytes to an atomic write. Paths are put together from
 * the data folder, a template's name and its stored file name, so one index must mean the same
 * template in all three lists.
 */
#include "library/CTTempLibrary.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/Archive.h"
#include "core/FileIo.h"
#include "core/PathText.h"

namespace velmor {

namespace {

// The smallest stored sizes, used to refuse counts the remaining bytes cannot hold.
constexpr size_t kMinTextBytes = 1;
constexpr size_t kMinPreviewBytes = 4 + 4 + 1 + 1;

// Reads a count and then that many elements through `readOne`. They go into a local list, so a
// failure midway leaves `list` as it was.
template <typename T, typename ReadOne>
bool ReadCountedList(Archive& archive, size_t minElementBytes, std::vector<T>& list, ReadOne readOne) {
  int32_t count = 0;
  if (!archive.ReadInt32(count) || count < 0) return false;
  // Tested before the vector is sized, so a damaged count cannot ask for more elements than the
  // data could hold. At 10 bytes a preview, a count of 1000 needs 10000 bytes left.
  if (!archive.HasBytes(static_cast<size_t>(count) * minElementBytes)) return false;
  std::vector<T> read(count);
  for (T& element : read) {
    if (!readOne(element)) return false;
  }
  list = std::move(read);
  return true;
}

}  // namespace

// The name is joined into a path: a "/" would reach into another folder, "." and ".." would mean
// the library folder or its parent, and a NUL would cut the path short in C calls.
bool IsSafeTemplateName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

CTTempLibrary::CTTempLibrary(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

bool CTTempLibrary::Serialize(Archive& archive) {
  if (!archive.IsStoring()) return Load(archive);
  Store(archive);
  return true;
}

// The order of files, names and previews is the file format; Load must read them in the same
// order.
void CTTempLibrary::Store(Archive& archive) const {
  archive.WriteTexts(templateFiles);
  archive.WriteInt32(static_cast<int32_t>(templateNames.size()));
  for (const auto& name : templateNames) archive.WriteText(name);
  archive.WriteInt32(static_cast<int32_t>(previews.size()));
  for (const auto& preview : previews) preview.Store(archive);
}

bool CTTempLibrary::Load(Archive& archive) {
  std::vector<std::string> files, names;
  std::vector<CTTempPrevData> pictures;
  if (!archive.ReadTexts(files)) return false;
  if (!ReadCountedList(archive, kMinTextBytes, names, [&](std::string& name) { return archive.ReadText(name); })) {
    return false;
  }
  if (!ReadCountedList(archive, kMinPreviewBytes, pictures,
                       [&](CTTempPrevData& preview) { return preview.Load(archive); })) {
    return false;
  }
  // Three files with two names, for example, are refused, since an index valid for one list could
  // run past the end of another.
  if (files.size() != names.size() || names.size() != pictures.size()) return false;
  templateFiles = std::move(files);
  templateNames = std::move(names);
  previews = std::move(pictures);
  return true;
}

bool CTTempLibrary::UsableDataFolder(std::string& error) const {
  // Trailing slashes are dropped, but a lone "/" is kept. With a slash left on, stat on a plain
  // file fails with ENOTDIR and never gets to the "not a folder" message.
  std::string folder = dataFolder_;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;  // not made yet: the first add or the seeding makes it
    error = "The data folder " + folder + " cannot be used: " + std::strerror(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) return true;
  error = "The data folder " + folder + " cannot be used: it is not a folder";
  return false;
}

bool CTTempLibrary::LoadLibraryIndex(std::string& error) {
  // Checked first because a read that gives nothing counts below as a library without an index,
  // and an unreachable folder would look the same.
  if (!UsableDataFolder(error)) return false;
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(IndexPath(), bytes) || bytes.empty()) return true;
  Archive archive = Archive::ForLoading(std::move(bytes));
  // Loaded into a second object so that the names can be checked before the current lists are
  // touched.
  CTTempLibrary read(dataFolder_);
  if (!read.Load(archive)) {
    error = "The template library index " + IndexPath() + " is damaged and was not read.";
    return false;
  }
  // One refused name rejects the whole index, because each name is later used as a folder name.
  for (const auto& name : read.templateNames) {
    if (!IsSafeTemplateName(name)) {
      error = "The template library index " + IndexPath() + " holds an invalid template name \"" + name + "\".";
      return false;
    }
  }
  templateFiles = std::move(read.templateFiles);
  templateNames = std::move(read.templateNames);
  previews = std::move(read.previews);
  return true;
}

bool CTTempLibrary::SaveLibraryIndex(std::string& error) const {
  std::error_code made;
  // The error_code overload keeps this from throwing. Its result is not examined; reporting is
  // left to the write below, which fills `error`.
  std::filesystem::create_directories(dataFolder_, made);
  Archive archive = Archive::ForStoring();
  Store(archive);
  return WriteFileAtomically(IndexPath(), archive.Bytes(), error);
}

// Appends to all three lists to keep them equal in length. The name is not checked here, and one
// that IsSafeTemplateName refuses would make the saved index fail to load.
void CTTempLibrary::AddEntry(const CTTempPrevData& preview, const std::string& name, const std::string& file) {
  previews.push_back(preview);
  templateNames.push_back(name);
  templateFiles.push_back(file);
}

// Later entries move down by one, so indexes held by callers go stale: after removing entry 1 of
// four, the old 2 and 3 become 1 and 2. Only the lists change, not the index file or the
// template's folder.
bool CTTempLibrary::RemoveEntry(int index) {
  if (index < 0 || index >= Count()) return false;
  templateFiles.erase(templateFiles.begin() + index);
  templateNames.erase(templateNames.begin() + index);
  previews.erase(previews.begin() + index);
  return true;
}

// Compares exactly, including case, and gives the first match when names repeat.
int CTTempLibrary::Find(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    if (templateNames[i] == name) return i;
  }
  return -1;
}

std::string CTTempLibrary::IndexPath() const { return JoinPath(dataFolder_, kLibraryIndexFile); }

std::string CTTempLibrary::LibraryFolderPath() const { return JoinPath(dataFolder_, kLibraryFolder); }

std::string CTTempLibrary::TemplateFolder(const std::string& name) const { return JoinPath(LibraryFolderPath(), name); }

// An index out of range gives an empty path.
std::string CTTempLibrary::TemplatePagePath(int index) const {
  if (index < 0 || index >= Count()) return {};
  return JoinPath(TemplateFolder(templateNames[index]), templateFiles[index]);
}

std::string CTTempLibrary::LargePagePath(int index) const {
  if (index < 0 || index >= Count()) return {};
  if (!previews[index].hasLargePreview) return TemplatePagePath(index);
  // The stored flag alone decides on this page; whether it exists on disk is not tested.
  return JoinPath(TemplateFolder(templateNames[index]), "largepreview." + ExtensionOf(templateFiles[index]));
}

}  // namespace velmor
