/*
 * Holds the machinery that album runs and previews share: template lines, album folders, listings,
 * page counts and page names. A page takes shape in the runner's line lists: ReadTemplate fills
 * templateLines, SplitAtTag divides them into headLines and tailLines, ReplaceAlbumTitle edits
 * those two, and WritePageFile puts outputLines between them. PageCount needs the thumbnailNames
 * that ListExported filled, and PageNameUsable the pageNames that NamePages made. Checks that end
 * a run speak through Refuse, whereas an unusable page name is only reported to the job.
 */
#include "album/AlbumRunner.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "album/PictureExport.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/Messages.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "pictures/PictureOrder.h"
#include "tools/CStringFile.h"
#include "tools/CTRenamer.h"

namespace velmor {
namespace {

// Marked as constants: the translation tools lose the texts' context inside functions that
// return a qualified type.
constexpr const char* kFolderPart = Messages::tr("The folder ");
constexpr const char* kCannotBeWrittenPart = Messages::tr(" cannot be written: ");
constexpr const char* kFailureHeading = Messages::tr("pictures or pages could not be read or written");
// The parts of the message of a table too large, each followed by a number.
constexpr const char* kTableOfPart = Messages::tr("A table of ");
// This part and the two below begin without a space, so OversizedTableMessage adds one after each
// number.
constexpr const char* kRowsAndPart = Messages::tr("rows and ");
constexpr const char* kColumnsTooManyPart = Messages::tr("columns is more than an album page can hold (at most ");
constexpr const char* kOfEachPart = Messages::tr("of each)");

}  // namespace

std::string UnwritableFolderMessage(const std::string& folder, const std::string& reason) {
  return kFolderPart + folder + kCannotBeWrittenPart + reason;
}

std::string AlbumFailureReport(const AlbumOutcome& outcome) { return FailureReport(outcome.failures, kFailureHeading); }

std::string AlbumUnfinishedMessage(const AlbumOutcome& outcome) {
  const std::string pages = outcome.pagesWritten == 0 ? "no pages" : std::to_string(outcome.pagesWritten) + " pages";
  return "The album in " + outcome.folder + " is unfinished: " + std::to_string(outcome.picturesWritten) +
         " pictures written, " + pages;
}

std::string OversizedTableMessage(int32_t rows, int32_t columns) {
  return kTableOfPart + std::to_string(rows) + " " + kRowsAndPart + std::to_string(columns) + " " +
         kColumnsTooManyPart + std::to_string(kMostTableCells) + " " + kOfEachPart;
}

// The start time is taken here because RemoveStaleTemporaries deletes only files older than it.
AlbumRunner::AlbumRunner(Prompter& prompter, AlbumRunSettings settings, JobControl* job)
    : runSettings(std::move(settings)),
      prompter_(prompter),
      job_(job),
      started_(std::filesystem::file_time_type::clock::now()) {}

void AlbumRunner::ReadTemplate(const std::string& path) {
  templateLines.clear();
  // The reader returns at most 2047 bytes at a time, so a longer template line becomes several
  // entries of templateLines.
  CStringFile reader(2048, &prompter_);
  if (!reader.OpenFile(path)) return;
  std::string line;
  while (reader.ReadLine(line)) templateLines.push_back(line);
  reader.CloseFile();
}

bool AlbumRunner::TemplateHasTag(const std::string& tag) const {
  return std::any_of(templateLines.begin(), templateLines.end(),
                     [&](const std::string& line) { return LowerCase(line).find(tag) != std::string::npos; });
}

// For the lines "a", "b TAG c" and "d", headLines becomes "a", "b " and tailLines " c", "d". Both
// lists are cleared first, so a template without the tag leaves them empty.
void AlbumRunner::SplitAtTag(const std::string& tag) {
  headLines.clear();
  tailLines.clear();
  if (!TemplateHasTag(tag)) return;
  bool afterTag = false;
  for (const std::string& line : templateLines) {
    // The position is found in the lowered copy but used on the original line, so LowerCase must
    // keep the length of the text.
    auto position = LowerCase(line).find(tag);
    if (position == std::string::npos) {
      (afterTag ? tailLines : headLines).push_back(line);
      continue;
    }
    headLines.push_back(line.substr(0, position));
    auto close = line.find('>', position);
    tailLines.push_back(line.substr(close + 1));
    afterTag = true;
  }
}

// Runs after SplitAtTag, which refills both lists and would drop the titles. Unlike the album tag,
// the title tag is matched in its exact case.
void AlbumRunner::ReplaceAlbumTitle(const std::string& title) {
  const std::string tag = kAlbumTitleTag;
  for (auto* lines : {&headLines, &tailLines}) {
    for (std::string& line : *lines) {
      auto position = line.find(tag);
      if (position != std::string::npos) line.replace(position, tag.size(), title);
    }
  }
}

bool AlbumRunner::WritePageFile(const std::string& path) const {
  std::string page, error;
  for (const auto* lines : {&headLines, &outputLines, &tailLines}) {
    for (const std::string& line : *lines) page.append(line).append("\r\n");
  }
  return WriteFileAtomically(path, page, error);
}

bool AlbumRunner::MakeAlbumFolders(const std::string& destination, bool large, bool nav) {
  if (destination.empty()) return true;  // never the current or the root folder
  // A parent stands before its subfolders, because each call makes one level only.
  std::vector<std::string> folders = {"images", "images/thumbnails"};
  if (large) folders.push_back("images/largeimages");
  if (nav) folders.push_back("images/nav");
  if (large) folders.push_back("largepages");
  for (const std::string& folder : folders) {
    const std::string path = JoinPath(destination, folder);
    // Only a failure where a folder is nevertheless found is refused here. Other failures pass,
    // and the probe of AlbumFoldersWritable meets them later.
    if (!MakeOwnFolder(path) && IsFolder(path)) return Refuse(kLinkedFolderMessage + path);
  }
  return true;
}

namespace {

// Must name the same folders as MakeAlbumFolders, plus the destination itself; a folder missing
// here would be neither probed nor cleared of old temporary files.
std::vector<std::string> AlbumFolders(const std::string& destination, bool large, bool nav) {
  std::vector<std::string> folders = {destination, JoinPath(destination, "images"),
                                      JoinPath(destination, "images/thumbnails")};
  if (large) folders.push_back(JoinPath(destination, "images/largeimages"));
  if (nav) folders.push_back(JoinPath(destination, "images/nav"));
  if (large) folders.push_back(JoinPath(destination, "largepages"));
  return folders;
}

// Why no file can be made in `folder`; empty when one can.
std::string WhyNotWritable(const std::string& folder) {
  std::string probe = JoinPath(folder, ".velmor-XXXXXX");
  // mkstemp overwrites the six X characters in place, so probe then holds the real name that
  // unlink needs. The name has the form of the program's own temporary files, so a probe left by a
  // killed run is cleared by a later one.
  const int descriptor = ::mkstemp(probe.data());
  if (descriptor < 0) return std::strerror(errno);
  ::close(descriptor);
  ::unlink(probe.c_str());
  return "";
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!IsOwnTemporaryName(entry.name)) names.push_back(entry.name);
  }
  // A high-density copy is part of its picture, not a picture of the album.
  const std::set<std::string> copies = [&] {
    std::set<std::string> found;
    for (const std::string& name : names) found.insert(HighDensityName(name));
    return found;
  }();
  std::erase_if(names, [&](const std::string& name) { return copies.count(name) != 0; });
  return names;
}

}  // namespace

std::pair<std::string, std::string> AlbumRunner::UnwritableAlbumFolder(const std::string& destination, bool large,
                                                                       bool nav) {
  for (const std::string& folder : AlbumFolders(destination, large, nav)) {
    const std::string reason = WhyNotWritable(folder);
    if (!reason.empty()) return {folder, reason};
  }
  return {};
}

bool AlbumRunner::AlbumFoldersWritable(const std::string& destination, bool large, bool nav) {
  const auto [folder, reason] = UnwritableAlbumFolder(destination, large, nav);
  return folder.empty() || Refuse(UnwritableFolderMessage(folder, reason));
}

void AlbumRunner::RemoveStaleTemporaries(const std::string& destination, bool large, bool nav) const {
  for (const std::string& folder : AlbumFolders(destination, large, nav)) {
    for (const FolderEntry& entry : ListFolder(folder)) {
      if (entry.isFolder || !IsOwnTemporaryName(entry.name)) continue;
      const std::filesystem::path path = JoinPath(folder, entry.name);
      std::error_code error;
      // The error test must come last: last_write_time returns the earliest possible time when it
      // fails, which would pass as old. Links are left alone because that call reads the time of
      // their target.
      if (!std::filesystem::is_symlink(path, error) && std::filesystem::last_write_time(path, error) < started_ &&
          !error) {
        std::filesystem::remove(path, error);
      }
    }
  }
}

bool AlbumRunner::TableSizeUsable() {
  // Only the upper limit is tested; values below 1 are raised to 1 by LayoutRows and
  // LayoutColumns.
  if (runSettings.rows <= kMostTableCells && runSettings.columns <= kMostTableCells) return true;
  return Refuse(OversizedTableMessage(runSettings.rows, runSettings.columns));
}

void AlbumRunner::ListExported(const std::string& destination, bool large) {
  albumFolder_ = destination;
  thumbnailNames = InDateOrder(JoinPath(destination, "images/thumbnails"));
  // Without large pictures the list is emptied, so names from an earlier listing cannot remain.
  largeImageNames = large ? InDateOrder(JoinPath(destination, "images/largeimages")) : std::vector<std::string>();
}

// The pages list an album's pictures by file name. Photos of a folder put in the order they
// were taken are listed in that order instead (what this run made, then any other picture
// the album folder holds, by name), which the file names of the pictures need not follow.
std::vector<std::string> AlbumRunner::InDateOrder(const std::string& folder) const {
  std::vector<std::string> names = NamesIn(folder);
  if (FolderOrder() != PictureOrder::DateTaken) return names;
  const auto place = [&](const std::string& name) {
    // The key must be joined just as it was when the export noted the file, or the picture counts
    // as one this run did not make.
    const auto made = exportedFrom.find(JoinPath(folder, name));
    return made == exportedFrom.end() ? std::numeric_limits<int>::max() : made->second.order;
  };
  // Pictures not made by this run share the largest place, and the stable sort keeps them in
  // listing order at the end. If b was exported at place 0 and a at place 1, the listing a, b, c
  // becomes b, a, c.
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return place(a) < place(b); });
  return names;
}

int AlbumRunner::PageCount() const {
  const int perPage = PicturesPerPage();
  const int pictures = static_cast<int>(thumbnailNames.size());
  // Seven pictures at six per page give 1 + 1 = 2 pages, and no pictures give none. Rounding up by
  // adding perPage - 1 first could overflow, since perPage may be the largest int.
  return pictures / perPage + (pictures % perPage != 0 ? 1 : 0);
}

void AlbumRunner::NamePages(CTRenamer& pageNaming, int pageCount) {
  const std::string title = TitleOf(runSettings.templatePath), extension = TemplateExtension();
  pageNames.clear();
  // Saving and restoring the counters lets the same names come out when the pages are named again.
  pageNaming.SaveCounters();
  for (int page = 0; page < pageCount; ++page) {
    pageNames.push_back(pageNaming.NameForIndex(title, extension, page) + "." + extension);
  }
  pageNaming.RestoreCounters();
}

bool AlbumRunner::PageNameUsable(int page) {
  // The index is not checked, so NamePages must have run with a count above `page`.
  const std::string& name = pageNames[page];
  if (IsSingleFileName(name)) return true;
  if (job_) job_->Fail(name, kPageNameReason);
  return false;
}

bool AlbumRunner::Refuse(const std::string& message) {
  prompter_.tell(message, kRunCaption, PromptIcon::Warning);
  return false;
}

int AlbumRunner::LayoutColumns() const { return std::max(runSettings.columns, 1); }
int AlbumRunner::LayoutRows() const { return std::max(runSettings.rows, 1); }
int AlbumRunner::PicturesPerPage() const {
  // Rows and columns from a settings file may be as large as a 32-bit number holds.
  const int64_t cells = static_cast<int64_t>(LayoutColumns()) * LayoutRows();
  // The product of two 32-bit numbers fits in 64 bits, and is then capped: 100000 by 100000 gives
  // 2147483647 rather than a wrapped value.
  return static_cast<int>(std::min<int64_t>(cells, std::numeric_limits<int>::max()));
}

// The folder part is removed first, so a dot in a folder's name is not taken for the start of the
// extension.
std::string AlbumRunner::TemplateExtension() const { return ExtensionOf(FileNameOf(runSettings.templatePath)); }

}  // namespace velmor
