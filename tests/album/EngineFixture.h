#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "album/AlbumRunner.h"
#include "album/CPrzegladara.h"
#include "album/RecordingBrowser.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/RecordingPrompter.h"

namespace velmor::test {

// An engine with a recording prompter and browser, and a temporary folder.
class EngineTest : public ::testing::Test {
 protected:
  RecordingPrompter prompter;
  RecordingBrowser browser;
  CPrzegladara engine{prompter, &browser};
  TempDir dir;
};

// A runner over the default run settings with a recording prompter and no job control, and
// a temporary folder: the page machinery as one run or preview page uses it.
class RunnerTest : public ::testing::Test {
 protected:
  RecordingPrompter prompter;
  AlbumRunner runner{prompter, AlbumRunSettings::Defaults()};
  TempDir dir;
};

using Lines = std::vector<std::string>;

// The lines joined, each followed by CR LF, as page files are written.
inline Lines PagesIn(const std::string& folder) {
  Lines pages;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!entry.isFolder && (entry.name.ends_with(".htm") || entry.name.ends_with(".html"))) pages.push_back(entry.name);
  }
  return pages;
}

inline std::string PageText(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The files of `folder` whose names end in ".htm" or ".html", sorted.
Lines PagesIn(const std::string& folder);

// Names "p0.jpg", "p1.jpg", ... with the given prefix.
inline Lines NumberedNames(const std::string& prefix, int count, const std::string& extension = ".jpg") {
  Lines names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + extension);
  return names;
}

}  // namespace velmor::test
