// The album page: the template with a table of thumbnails in place of the tag, followed by
// a navigation table to the previous and next pages.
#include <algorithm>
#include <cstdio>

#include "album/AlbumRunner.h"
#include "core/PathText.h"

namespace velmor {

namespace {

const char* const kNavigationTableTag = "<table border=0 cellspacing=1 cellpadding=5 align=center>";
const char* const kNavigationCellTag = "<td align=center valign=center>";

}  // namespace

// Red is in the lowest byte and blue in the third, so 0xa06020 gives "#2060a0"; higher bits are
// ignored. The buffer holds exactly the "#", six digits and the terminator.
std::string AlbumRunner::HtmlColor(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
  return text;
}

// Reads the leading digits and stops at the first other character, so "80%" gives 80. Only an
// empty text gives -1, which callers take as "no size set". The cap is applied at every digit,
// which keeps a long text from overflowing.
int AlbumRunner::ParseSizeText(const std::string& text) {
  if (text.empty()) return -1;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min(value * 10 + (c - '0'), 0x7fffffffLL);
  }
  return static_cast<int>(value);
}

// An equal share of a table size, rounded down and keeping a percent sign: "100%" in 3 parts gives
// "33%", "600" in 4 gives "150". Fewer than one part counts as one, which avoids a division by
// zero.
std::string AlbumRunner::CellSizeText(const std::string& text, int parts) {
  if (text.empty()) return "";
  const int share = ParseSizeText(text) / std::max(parts, 1);
  return std::to_string(share) + (text.find('%') != std::string::npos ? "%" : "");
}

std::string AlbumRunner::TableTag() const {
  const AlbumRunSettings& s = runSettings;
  std::string size;
  if (ParseSizeText(s.tableWidth) >= 0) size += "width=" + s.tableWidth + " ";
  if (ParseSizeText(s.tableHeight) >= 0) size += "height=" + s.tableHeight + " ";
  return "<table " + size + "border=" + std::to_string(s.tableBorder) +
         " bordercolor=" + HtmlColor(s.tableBorderColor) + " cellspacing=" + std::to_string(s.cellSpacing) +
         " cellpadding=" + std::to_string(s.cellPadding) + " align=center>";
}

std::string AlbumRunner::CellTag(int columns, int rows) const {
  const AlbumRunSettings& s = runSettings;
  std::string size;
  // Fixed cells take their own width and height; proportional ones divide the table's size and
  // leave out an attribute whose table size is empty.
  if (!s.proportionalCells) {
    size = "width=" + std::to_string(s.cellWidth) + " height=" + std::to_string(s.cellHeight) + " ";
  } else {
    if (ParseSizeText(s.tableWidth) >= 0) size += "width=" + CellSizeText(s.tableWidth, columns) + " ";
    if (ParseSizeText(s.tableHeight) >= 0) size += "height=" + CellSizeText(s.tableHeight, rows) + " ";
  }
  return "<td " + size + "align=" + s.horizontalAlignWord + " valign=" + s.verticalAlignWord + " >";
}

// The index must be below the number of thumbnails, as it is not checked here. The same index
// picks the large page, so both name lists have to be in the same order. The text closes the cell
// that the caller opened.
std::string AlbumRunner::PictureLine(size_t index, bool largePictures, bool lazy) const {
  const std::string path = "images/thumbnails/" + thumbnailNames[index];
  const std::string image =
      "<img src='" + path + "' border=0 vspace=0 hspace=0" + ModernAttributes(path, "", lazy) + ">";
  // A thumbnail without a large picture of its own (files added to the album's folders by
  // hand) is shown without a link rather than linking to a page that is not made.
  if (!largePictures || index >= largeImageNames.size()) return image + "</td>";
  return "<a href='largepages/" + LargePageName(index) + "' target='" + runSettings.linkTarget + "'>" + image +
         "</a></td>";
}

void AlbumRunner::BuildTableLines(int page, int pageCount, bool largePictures) {
  outputLines.clear();
  const int columns = LayoutColumns(), rows = LayoutRows();
  const size_t pictureCount = thumbnailNames.size();
  // With 12 pictures per page, page 2 starts at picture 24.
  size_t index = static_cast<size_t>(page) * static_cast<size_t>(PicturesPerPage());

  outputLines.push_back(TableTag());
  if (index < pictureCount) {
    const std::string cellTag = CellTag(columns, rows);
    // Set at the first cell without a picture. That row is still filled up with empty cells, then
    // the table ends: 7 pictures in 3 columns and 4 rows give two full rows, a third with one
    // picture and two empty cells, and no fourth.
    bool runOut = false;
    for (int row = 0; row < rows && !runOut; ++row) {
      outputLines.push_back("<tr>");
      for (int column = 0; column < columns; ++column) {
        outputLines.push_back(cellTag);
        if (index < pictureCount) {
          // The first row is on the first screen; the rows below it load as they come into view.
          outputLines.push_back(PictureLine(index++, largePictures, row > 0));
        } else {
          outputLines.push_back("</td>");
          runOut = true;
        }
      }
      outputLines.push_back("</tr>");
    }
  }
  outputLines.push_back("</table>");
  AddPageNavigation(page, pageCount);
}

void AlbumRunner::AddPageNavigation(int page, int pageCount) {
  const AlbumRunSettings& s = runSettings;
  if (s.navigationKind != NavigationKind::Text && s.navigationKind != NavigationKind::Picture) return;
  auto pageName = [&](int k) { return k >= 0 && static_cast<size_t>(k) < pageNames.size() ? pageNames[k] : ""; };
  auto addCell = [&](int target, const std::string& content) {
    outputLines.push_back(kNavigationCellTag);
    outputLines.push_back("<a href='" + pageName(target) + "'>" + content + "</a></td>");
  };
  auto button = [&](const std::string& path, const std::string& alt) {
    // Links to the button inside the album's own folder rather than to the path in the settings,
    // which need not be reachable from the album.
    const std::string copy = "images/nav/" + TitleOf(path) + "." + ExtensionOf(FileNameOf(path));
    return "<img src='" + copy + "' border=0 vspace=0 hspace=0" + ButtonAttributes(copy, alt) + ">";
  };
  // Of three pages, page 0 gets only the next link, page 1 both and page 2 only the previous one.
  const bool hasPrevious = page > 0, hasNext = page < pageCount - 1;

  outputLines.push_back(kNavigationTableTag);
  outputLines.push_back("<tr>");
  if (s.navigationKind == NavigationKind::Text) {
    if (hasPrevious) addCell(page - 1, s.previousText);
    if (hasNext) addCell(page + 1, s.nextText);
  } else {
    if (hasPrevious && !s.previousImagePath.empty()) addCell(page - 1, button(s.previousImagePath, s.previousText));
    if (hasNext && !s.nextImagePath.empty()) addCell(page + 1, button(s.nextImagePath, s.nextText));
  }
  outputLines.push_back("</tr>");
  outputLines.push_back("</table>");
}

void AlbumRunner::WriteAlbumPage(int page, int pageCount, const std::string& destination, bool largePictures) {
  if (runSettings.templatePath.empty()) return;
  if (page < 0 || static_cast<size_t>(page) >= pageNames.size() || !PageNameUsable(page)) return;
  // Read again for every page, because the replacements below put this page's own values into the
  // split lines.
  ReadTemplate(runSettings.templatePath);
  SplitAtTag(kAlbumTag);
  if (TemplateHasTag(kAlbumTitleTag)) ReplaceAlbumTitle(runSettings.albumTitle);
  const int perPage = PicturesPerPage();
  for (auto* lines : {&headLines, &tailLines}) ReplacePagePictureTags(*lines, page * perPage, perPage, false);
  BuildTableLines(page, pageCount, largePictures);
  const std::string path = JoinPath(destination, pageNames[page]);
  const bool written = WritePageFile(path);
  // Outcome needs this path: an album with pages counts as made only if its first page was
  // written.
  if (written && page == 0) firstPage = path;
  // On failure ReportPage takes the reason from errno, so no call that could change errno belongs
  // between the write and this line.
  ReportPage(path, written);
}

}  // namespace velmor
