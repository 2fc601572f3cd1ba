/*
 * Lists folders, matches names against wildcard patterns and works out where the program's own
 * files and its data live. File system errors come back as a shorter or empty list, false or a
 * fallback path. The program and data folders end in "/", so a name can be appended to them
 * directly.
 */
#include "FolderListing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "PathText.h"

namespace velmor {

std::vector<FolderEntry> ListFolder(const std::string& folder, ListingScope scope) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  // Stepping with an error code keeps a read error from throwing; it ends the loop, and the
  // entries gathered so far are still sorted and returned.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    const std::filesystem::file_type type = it->status(typeError).type();
    const bool isFolder = type == std::filesystem::file_type::directory;
    // The type was read through links, so a dangling link is neither folder nor regular file and
    // is dropped here.
    if (scope == ListingScope::FilesAndFolders && !isFolder && type != std::filesystem::file_type::regular) continue;
    entries.push_back({it->path().filename().string(), isFolder, it->is_symlink(typeError)});
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    std::string lowerA = LowerCase(a.name), lowerB = LowerCase(b.name);
    return lowerA != lowerB ? lowerA < lowerB : a.name < b.name;
  });
  return entries;
}

bool PathExists(const std::string& path) {
  struct stat info;
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeOwnFolder(const std::string& path) {
  ::mkdir(path.c_str(), 0777);
  struct stat info;
  // The outcome of mkdir is not looked at, since this check decides: a folder that was already
  // there counts, a link to one does not.
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

bool Match(const char* name, const char* pattern) {
  for (; *pattern; ++pattern, ++name) {
    if (*pattern == '*') {
      // A star tries the rest of the pattern at every position: for "a*c" and "abbc", "c" is tried
      // on "bbc", "bc" and then "c", which matches. The end of the name is tried too, so "a*"
      // matches "a".
      for (const char* rest = name;; ++rest) {
        if (Match(rest, pattern + 1)) return true;
        if (!*rest) return false;
      }
    }
    if (!*name) return false;
    if (*pattern != '?' && LowerCase(std::string(1, *pattern)) != LowerCase(std::string(1, *name))) return false;
  }
  return *name == '\0';
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  return Match(name.c_str(), pattern.c_str());
}

std::string ProgramFolder() {
  // Worked out on the first call and kept for the rest of the run.
  static const std::string folder = [] {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::string("./");
    // VELMOR_SHARE_FROM_BIN is the installed data folder relative to the installed programs.
    const auto installed = (executable.parent_path() / VELMOR_SHARE_FROM_BIN).lexically_normal();
    return WithSlash(IsFolder(installed.string()) ? installed.string() : executable.parent_path().string());
  }();
  return folder;
}

std::string ExampleTemplatesFolder() { return ProgramFolder() + "examples/tag-templates/"; }

std::string DataFolder() {
  // A variable that is set but empty counts as unset. Without HOME the result is relative to the
  // current folder, "./.local/share/velmor/".
  if (const char* dir = std::getenv("VELMOR_DATA_DIR"); dir && *dir) return WithSlash(dir);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return WithSlash(std::string(xdg) + "/velmor");
  const char* home = std::getenv("HOME");
  return WithSlash(std::string(home && *home ? home : ".") + "/.local/share/velmor");
}

}  // namespace velmor
