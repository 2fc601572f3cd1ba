/*
 * Builds a page from a template and works out the folders, file lists and page names of an album.
 * ReadTemplate fills templateLines, SplitAtTag divides them into headLines and tailLines,
 * ReplaceAlbumTitle edits those two, and WritePageFile joins them around outputLines. These steps
 * share the line lists, so they must run in that order. ListExported has to come before PageCount,
 * which counts thumbnailNames, and NamePages before PageNameUsable, which indexes pageNames.
 */
#include "album/CPrzegladara.h"

#include <algorithm>

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "tools/CStringFile.h"
#include "tools/CTRenamer.h"

namespace velmor {

CPrzegladara::CPrzegladara(Prompter& prompter, PreviewBrowser* browser) : prompter_(prompter), browser_(browser) {
  SetDefaults();
  previewSnapshot_.fill(StartSnapshot());
}

void CPrzegladara::SetDefaults() { runSettings = AlbumRunSettings::Defaults(); }

void CPrzegladara::ReadTemplate(const std::string& path) {
  // Cleared before the file is opened, so a template that cannot be opened leaves no lines instead
  // of those of the one read before.
  templateLines.clear();
  CStringFile reader(2048, &prompter_);
  if (!reader.OpenFile(path)) return;
  std::string line;
  while (reader.ReadLine(line)) templateLines.push_back(line);
  reader.CloseFile();
}

// Only the line is lowered, so the tag must be passed in lower case. It has to stand whole within
// one line to be found.
bool CPrzegladara::TemplateHasTag(const std::string& tag) const {
  return std::any_of(templateLines.begin(), templateLines.end(),
                     [&](const std::string& line) { return LowerCase(line).find(tag) != std::string::npos; });
}

void CPrzegladara::SplitAtTag(const std::string& tag) {
  headLines.clear();
  tailLines.clear();
  // Without the tag both lists stay empty, and a page written then holds outputLines alone.
  if (!TemplateHasTag(tag)) return;
  bool afterTag = false;
  for (const std::string& line : templateLines) {
    auto position = LowerCase(line).find(tag);
    if (position == std::string::npos) {
      (afterTag ? tailLines : headLines).push_back(line);
      continue;
    }
    // The tag itself, up to its ">", goes into neither list: for a tag "<x>", the line "a<x>b"
    // gives "a" to the head and "b" to the tail. The position comes from the lowered copy, so
    // LowerCase must keep the length of the line.
    headLines.push_back(line.substr(0, position));
    auto close = line.find('>', position);
    tailLines.push_back(line.substr(close + 1));
    afterTag = true;
  }
}

void CPrzegladara::ReplaceAlbumTitle(const std::string& title) {
  const std::string tag = kAlbumTitleTag;
  for (auto* lines : {&headLines, &tailLines}) {
    for (std::string& line : *lines) {
      auto position = line.find(tag);
      if (position != std::string::npos) line.replace(position, tag.size(), title);
    }
  }
}

bool CPrzegladara::WritePageFile(const std::string& path) const {
  std::string page, error;
  for (const auto* lines : {&headLines, &outputLines, &tailLines}) {
    for (const std::string& line : *lines) page.append(line).append("\r\n");
  }
  // The error text is dropped here; the caller learns only whether the write succeeded.
  return WriteFileAtomically(path, page, error);
}

bool CPrzegladara::MakeAlbumFolders(const std::string& destination, bool large, bool nav) const {
  if (destination.empty()) return true;  // never the current or the root folder
  // A parent stands before its subfolders, so "images" is dealt with before anything inside it.
  std::vector<std::string> folders = {"images", "images/thumbnails"};
  if (large) folders.push_back("images/largeimages");
  if (nav) folders.push_back("images/nav");
  if (large) folders.push_back("largepages");
  for (const std::string& folder : folders) {
    const std::string path = JoinPath(destination, folder);
    // Only a folder that is there although MakeOwnFolder turned it down ends the run. If nothing
    // stands at the path, the loop goes on.
    if (!MakeOwnFolder(path) && IsFolder(path)) {
      prompter_.tell(kLinkedFolderMessage + path, kRunCaption, PromptIcon::Error);
      return false;
    }
  }
  return true;
}

namespace {

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  return names;
}

}  // namespace

void CPrzegladara::ListExported(const std::string& destination, bool large) {
  thumbnailNames = NamesIn(JoinPath(destination, "images/thumbnails"));
  // Emptied for a run without large pictures, so that names from an earlier listing do not stay
  // behind.
  largeImageNames = large ? NamesIn(JoinPath(destination, "images/largeimages")) : std::vector<std::string>();
}

int CPrzegladara::PageCount() const {
  const int perPage = PicturesPerPage();
  const int pictures = static_cast<int>(thumbnailNames.size());
  // Rounds up: 25 pictures at 12 a page give 2 full pages and a remainder of 1, so 3; 24 give 2,
  // and none give 0. PicturesPerPage must not be 0, as it is the divisor.
  return pictures / perPage + (pictures % perPage != 0 ? 1 : 0);
}

void CPrzegladara::NamePages(CTRenamer& pageNaming, int pageCount) {
  const std::string title = TitleOf(runSettings.templatePath), extension = TemplateExtension();
  pageNames.clear();
  // Saved here and restored after the loop, so working out the names leaves the counters of
  // pageNaming as they were.
  pageNaming.SaveCounters();
  for (int page = 0; page < pageCount; ++page) {
    pageNames.push_back(pageNaming.NameForIndex(title, extension, page) + "." + extension);
  }
  pageNaming.RestoreCounters();
}

bool CPrzegladara::PageNameUsable(int page) {
  // The page must be below pageNames.size(); the index is not checked.
  const std::string& name = pageNames[page];
  if (IsSingleFileName(name)) return true;
  if (job_) job_->Fail(name, kPageNameReason);
  return false;
}

// The result is always false, so a caller can refuse and leave in one statement, as SourceAccepted
// does.
bool CPrzegladara::Refuse(const char* message) {
  prompter_.tell(message, kRunCaption, PromptIcon::Warning);
  return false;
}

// Columns and rows start at 0 in the settings; anything below 1 is laid out as 1.
int CPrzegladara::LayoutColumns() const { return std::max(runSettings.columns, 1); }
int CPrzegladara::LayoutRows() const { return std::max(runSettings.rows, 1); }

std::string CPrzegladara::TemplateExtension() const { return ExtensionOf(FileNameOf(runSettings.templatePath)); }

}  // namespace velmor
