/*
 * Checks a finished album on disk for the wizard tests: one helper lists a folder's own files by
 * name, the other reads a page and reports the local link targets that are absent.
 */
#include "AlbumChecks.h"

#include <regex>

#include "TempDir.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor::test {

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!entry.isFolder) names.push_back(entry.name);
  }
  return names;
}

std::vector<std::string> MissingLinks(const std::string& page) {
  static const std::regex kLink(R"((?:src|href)\s*=\s*['"]?([^'" >]+))", std::regex::icase);
  const std::string html = ReadText(page);
  std::vector<std::string> missing;
  for (auto link = std::sregex_iterator(html.begin(), html.end(), kLink); link != std::sregex_iterator(); ++link) {
    std::string target = (*link)[1];
    // The pattern captures at least one character, so front() has something to read; "mailto:x"
    // and "#top" both stop here.
    if (target.find(':') != std::string::npos || target.front() == '#') continue;
    target = target.substr(0, target.find_first_of("?#"));
    const std::string path = JoinPath(FolderOf(page), target);
    if (!PathExists(path)) missing.push_back(path);
  }
  return missing;
}

}  // namespace velmor::test
