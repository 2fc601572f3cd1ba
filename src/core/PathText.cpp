/*
 * Cuts paths at the last "/" or ".", joins them again and checks names, working on bytes.
 */
#include "PathText.h"

#include <algorithm>

namespace velmor {

std::string StripExtension(const std::string& name) {
  auto dot = name.rfind('.');
  // Only the last extension goes: "a.tar.gz" gives "a.tar", and ".profile" gives an empty text.
  return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string ExtensionOf(const std::string& name) {
  auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  // "/cat.jpg" gives an empty text just as "cat.jpg" does, whereas SplitPath gives "/" for the
  // first.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder is cut off first so that its dots do not count: "v1.2/cat" gives an empty title, not
// "v1".
std::string TitleOf(const std::string& path) { return StripExtension(FileNameOf(path)); }

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    // Bytes outside A to Z pass unchanged whatever the locale, which leaves UTF-8 letters whole.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : static_cast<char>(c);
  });
  return text;
}

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  auto slash = path.rfind('/');
  if (path.empty() || slash == std::string::npos) return;
  name = path.substr(slash + 1);
  folder = path.substr(0, slash + 1);
}

bool IsSingleFileName(const std::string& name) {
  // A std::string can hold a NUL, at which a system call would end the name early.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // An empty folder adds no "/", which would turn a relative name into one at the root.
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace velmor
