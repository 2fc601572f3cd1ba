// The page of one large picture: a template with the picture in place of the tag, and
// optionally links to the previous and next large pages and up to the album page.
#include <algorithm>

#include "album/AlbumRunner.h"
#include "core/PathText.h"

namespace velmor {

std::string AlbumRunner::LargePageName(size_t index) const {
  // The page takes its title from the picture and its extension from the template, so "cat.jpg"
  // with an "html" template becomes "cat.html". The index must lie within largeImageNames.
  return TitleOf(largeImageNames[index]) + "." + TemplateExtension();
}

std::string AlbumRunner::PageHolding(size_t index) const {
  // Without this return, size() - 1 below would wrap round to a huge number. The empty name also
  // tells AddLargeNavigation to leave out the link up.
  if (pageNames.empty()) return "";
  // A large picture beyond the thumbnails (put into the folder by hand) has no album page of
  // its own; it leads up to the last one.
  const size_t page = std::min(index / static_cast<size_t>(PicturesPerPage()), pageNames.size() - 1);
  // With 12 pictures a page and two pages, index 13 gives page 1, while index 30 gives 2 and is
  // held at 1.
  return pageNames[page];
}

void AlbumRunner::AddLargeNavigation(size_t index, size_t count, const LargePageRun& run,
                                     std::vector<std::string>& lines) const {
  const AlbumRunSettings& s = runSettings;
  // Keeps the next link within the listed large pictures, since LargePageName indexes that list
  // without a check.
  count = std::min(count, largeImageNames.size());
  const bool hasPrevious = index > 0, hasNext = index + 1 < count;
  const std::string upPage = run.targetAllowsUp ? PageHolding(index) : "";
  // The caller passes the opening "<a ...>", and the cell closes it.
  auto addCell = [&](const std::string& linkStart, const std::string& content) {
    lines.push_back("<td align=center valign=center>");
    lines.push_back(linkStart + content + "</a></td>");
  };
  // Large pages lie together in "largepages", so a link between them needs no folder, while album
  // pages and pictures are reached through "../".
  auto sideLink = [&](size_t target) { return "<a href='" + LargePageName(target) + "'>"; };
  // Built even when upPage is empty; the branches below test upPage before they use it.
  auto upLink = "<a href='../" + upPage + "'>";
  auto button = [&](const std::string& path, const std::string& alt) {
    // Points at the copy in the album, not at the original path. The name must match the one
    // CopyButtonPicture saves under, extension case included.
    const std::string copy = "images/nav/" + TitleOf(path) + "." + ExtensionOf(FileNameOf(path));
    return "<img src='../" + copy + "' border=0 vspace=0 hspace=0" + ButtonAttributes(copy, alt) + ">";
  };

  lines.push_back("<br>");
  lines.push_back("<table align=center cellpadding=3 cellspacing=1 borderwidth=0>");
  lines.push_back("<tr>");
  if (run.navigationKind == NavigationKind::Picture) {
    // An empty picture path drops that button and its cell. With neither kind of navigation the
    // row is still written, but without cells.
    if (hasPrevious && !s.previousImagePath.empty()) {
      addCell(sideLink(index - 1), button(s.previousImagePath, s.previousText));
    }
    if (!upPage.empty() && !s.upImagePath.empty()) addCell(upLink, button(s.upImagePath, s.upText));
    if (hasNext && !s.nextImagePath.empty()) addCell(sideLink(index + 1), button(s.nextImagePath, s.nextText));
  } else if (run.navigationKind == NavigationKind::Text) {
    if (hasPrevious) addCell(sideLink(index - 1), s.previousText);
    if (!upPage.empty()) addCell(upLink, s.upText);
    if (hasNext) addCell(sideLink(index + 1), s.nextText);
  }
  lines.push_back("</tr>");
  lines.push_back("</table>");
}

void AlbumRunner::WriteLargePage(size_t index, size_t count, const LargePageRun& run) {
  if (runSettings.templatePath.empty() || index >= largeImageNames.size()) return;
  // Read and split anew for each page, because the title and picture tags are replaced in the head
  // and tail lines themselves, and the picture tags depend on the index.
  ReadTemplate(run.templatePath);
  SplitAtTag(kAlbumTag);
  if (TemplateHasTag(kAlbumTitleTag)) ReplaceAlbumTitle(runSettings.albumTitle);
  for (auto* lines : {&headLines, &tailLines}) ReplaceLargePictureTags(*lines, index);

  // The shared output lines still hold the previous page's content at this point.
  outputLines.clear();
  const std::string picture = "images/largeimages/" + largeImageNames[index];
  outputLines.push_back("<img src='../" + picture + "'" + ModernAttributes(picture, "../", false) + "></td>");
  if (run.showNavigation) AddLargeNavigation(index, count, run, outputLines);
  const std::string path = JoinPath(run.destination, "largepages/" + LargePageName(index));
  ReportPage(path, WritePageFile(path));
}

}  // namespace velmor
