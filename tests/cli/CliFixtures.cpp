/*
 * Builds the pictures, list entries and project files that the tests feed to the program, and
 * reads back what an album folder holds. The writing helpers throw when a file cannot be written,
 * which ends the test there. For links, UnresolvedLinks takes the pages from AlbumPages and the
 * link texts from PageLinks.
 */
#include "CliFixtures.h"

#include <filesystem>
#include <regex>
#include <stdexcept>

#include "TempDir.h"
#include "album/PictureRecord.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "pictures/CTSerialProject.h"
#include "pictures/PictureOperations.h"

namespace velmor::test {

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  return names;
}

// Red grows from left to right and green from top to bottom: at width 90, x = 45 gives 45 * 255 /
// 90 = 127. The folders are made first, as callers name paths in folders that don't exist yet.
std::string WritePicture(const std::string& path, int width, int height) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  CxImage picture;
  picture.Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetPixelColor(
          x, y, PixelColor{static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height), 128});
    }
  }
  if (!picture.Save(path, FormatOfFileName(path))) throw std::runtime_error("cannot write " + path);
  return path;
}

std::map<std::string, std::string> FilesWithContents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != PictureRecord::kFileName) {
      files[std::filesystem::relative(entry.path(), folder).string()] = ReadText(entry.path().string());
    }
  }
  return files;
}

// The size text is built from the arguments and not read from the picture, so 1 and 1 give "1x1"
// whatever the file holds.
PictureEntry EntryFor(const std::string& path, int width, int height) {
  PictureEntry entry;
  entry.picturePath = path;
  SplitPath(path, entry.pictureFolder, entry.pictureName);
  entry.sizeText = std::to_string(width) + "x" + std::to_string(height);
  return entry;
}

std::string WriteProject(const std::string& path, const std::vector<PictureEntry>& entries) {
  std::string error;
  if (!WriteFileAtomically(path, CTSerialProject::StoredBytes(entries), error)) throw std::runtime_error(error);
  return path;
}

std::vector<std::string> AlbumPages(const std::string& albumFolder) {
  std::vector<std::string> pages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(albumFolder)) {
    const std::string extension = LowerCase(ExtensionOf(entry.path().filename().string()));
    if (entry.is_regular_file() && (extension == "htm" || extension == "html")) pages.push_back(entry.path().string());
  }
  return pages;
}

std::vector<std::string> PageLinks(const std::string& pagePath) {
  // One group for each way to write a value: in single quotes, in double quotes or bare. Static,
  // so the pattern is compiled once.
  static const std::regex kLink(R"re((?:href|src)\s*=\s*(?:'([^']*)'|"([^"]*)"|([^\s>]+)))re", std::regex::icase);
  const std::string text = ReadText(pagePath);
  std::vector<std::string> links;
  for (std::sregex_iterator match(text.begin(), text.end(), kLink), end; match != end; ++match) {
    for (int group = 1; group <= 3; ++group) {
      // Tests whether the group took part and not whether it has text, so that an empty href="" is
      // kept and later reported as unresolved.
      if ((*match)[group].matched) links.push_back((*match)[group].str());
    }
  }
  return links;
}

std::vector<std::string> UnresolvedLinks(const std::string& albumFolder) {
  std::vector<std::string> unresolved;
  for (const std::string& page : AlbumPages(albumFolder)) {
    const std::filesystem::path folder = std::filesystem::path(page).parent_path();
    for (const std::string& link : PageLinks(page)) {
      // The link is taken as a plain file path from the page's folder, so a web address or a "#"
      // fragment would be reported too.
      if (link.empty() || !std::filesystem::is_regular_file(folder / link)) unresolved.push_back(page + ": " + link);
    }
  }
  return unresolved;
}

}  // namespace velmor::test
