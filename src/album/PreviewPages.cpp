// The live preview: the template with a table of sample pictures, written beside the
// template and shown in the browser view, and the snapshots that the wizards' panes draw.
#include <algorithm>
#include <cstring>

#include "album/CPrzegladara.h"
#include "album/PreviewBrowser.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor {

// The browser may be null; NavigatePreview, CurrentPreviewUrl and CapturePreview each check for
// that. Filling every slot with the grey start picture gives Snapshot something to return before
// the first capture.
CPrzegladara::CPrzegladara(Prompter& prompter, PreviewBrowser* browser) : prompter_(prompter), browser_(browser) {
  SetDefaults();
  previewSnapshot_.fill(StartSnapshot());
}

void CPrzegladara::SetDefaults() { runSettings = AlbumRunSettings::Defaults(); }

// Splits the template at the album tag into headLines and tailLines, builds the sample table in
// outputLines, then writes the page. The split has to come before the tag replacement, which works
// on the two halves.
bool AlbumRunner::WriteTablePreviewPage(const std::string& path) {
  if (runSettings.templatePath.empty()) return false;
  ReadTemplate(runSettings.templatePath);
  SplitAtTag(kAlbumTag);  // the album title is left as written
  // Capped exactly as in BuildPreviewTable, so the number of pictures told to the tag replacement
  // equals the number of sample cells drawn.
  const int perPage = std::min(runSettings.rows, kMostPreviewCells) * std::min(runSettings.columns, kMostPreviewCells);
  for (auto* lines : {&headLines, &tailLines}) ReplacePagePictureTags(*lines, 0, perPage, true);
  BuildPreviewTable();
  return WritePageFile(path);
}

bool AlbumRunner::WriteTagPreviewPage(const std::string& path) {
  if (runSettings.templatePath.empty()) return false;
  ReadTemplate(runSettings.templatePath);
  // Page 0 of 1 in preview mode: "<pagenum>" and "<totalpages>" both become 1, while navigation
  // and link tags stay as written. The 10 reaches only ReplacePagePictureTags, because the first
  // picture is 0 * 10 = 0.
  SubstitutePageTags(1, 0, 10, true, false);
  return WriteWholePage(path);
}

void CPrzegladara::RebuildTablePreview() {
  if (runSettings.templatePath.empty()) return;
  const std::string previewPage = JoinPath(FolderOf(runSettings.templatePath), kPreviewPageName);
  // The view moves only after a successful write, so a failed one leaves the page already shown in
  // place.
  if (AlbumRunner(prompter_, runSettings).WriteTablePreviewPage(previewPage)) NavigatePreview(previewPage);
}

void CPrzegladara::RebuildTagPreview() {
  if (runSettings.templatePath.empty()) return;
  const std::string previewPage = JoinPath(FolderOf(runSettings.templatePath), kPreviewPageName);
  if (AlbumRunner(prompter_, runSettings).WriteTagPreviewPage(previewPage)) NavigatePreview(previewPage);
}

// The settings are kept, not just used: CapturePreview later reads the album kind from them to
// pick its slot. Every kind but Tag gets the table preview.
void CPrzegladara::ShowPreview(const AlbumRunSettings& settings) {
  runSettings = settings;
  if (runSettings.albumKind == AlbumKind::Tag) {
    RebuildTagPreview();
  } else {
    RebuildTablePreview();
  }
}

void AlbumRunner::BuildPreviewTable() {
  const AlbumRunSettings& s = runSettings;
  outputLines.clear();
  outputLines.push_back(TableTag());
  // Takes the full column and row counts, not the capped ones, so that proportional cells have the
  // size they get in the album: a table width of 600 over 10 columns gives 60 even if fewer
  // columns are drawn.
  const std::string cellTag = CellTag(s.columns, s.rows);
  const int32_t rows = std::min(s.rows, kMostPreviewCells), columns = std::min(s.columns, kMostPreviewCells);
  const std::string sample = "<img src='" + ProgramFolder() +
                             "img/prv.jpg' vspace=0 hspace=0 width=" + std::to_string(s.previewThumbWidth) +
                             " height=" + std::to_string(s.previewThumbHeight) + "></td>";
  for (int row = 0; row < rows; ++row) {
    outputLines.push_back("<tr>");
    for (int column = 0; column < columns; ++column) {
      outputLines.push_back(cellTag);
      outputLines.push_back(sample);
    }
    outputLines.push_back("</tr>");
  }
  outputLines.push_back("</table>");

  if (s.navigationKind != NavigationKind::Text && s.navigationKind != NavigationKind::Picture) return;
  outputLines.push_back("<table border=0 cellspacing=1 cellpadding=5 align=center>");
  outputLines.push_back("<tr>");
  auto addCell = [&](const std::string& content) {
    outputLines.push_back("<td align=center valign=center>");
    outputLines.push_back(content);
  };
  if (s.navigationKind == NavigationKind::Text) {
    addCell(s.previousText + "</td>");
    addCell(s.nextText + "</td>");
  } else {
    // A button without a picture path gets no cell at all.
    for (const std::string* path : {&s.previousImagePath, &s.nextImagePath}) {
      if (!path->empty()) addCell("<img src='" + *path + "' vspace=0 hspace=0></td>");
    }
  }
  outputLines.push_back("</tr>");
  outputLines.push_back("</table>");
}

void CPrzegladara::NavigatePreview(const std::string& path) {
  if (browser_) browser_->Navigate(path);
}

std::string CPrzegladara::CurrentPreviewUrl() const { return browser_ ? browser_->CurrentUrl() : ""; }

void CPrzegladara::CapturePreview() {
  const auto kind = static_cast<int32_t>(runSettings.albumKind);
  // A kind outside the array is dropped here, whereas Snapshot clamps it to the nearest slot.
  if (!browser_ || kind < 0 || kind >= static_cast<int32_t>(previewSnapshot_.size())) return;
  CxImage& snapshot = previewSnapshot_[kind];
  // A slot of any other size is replaced by a fresh start picture, so the browser is handed one of
  // the expected size.
  if (snapshot.GetWidth() != kSnapshotWidth || snapshot.GetHeight() != kSnapshotHeight) snapshot = StartSnapshot();
  browser_->Capture(snapshot);
}

void CPrzegladara::ShowStartPage() { NavigatePreview(ProgramFolder() + "dflt/startpage.htm"); }

const CxImage& CPrzegladara::Snapshot(AlbumKind kind) const {
  const auto index =
      std::clamp<int32_t>(static_cast<int32_t>(kind), 0, static_cast<int32_t>(previewSnapshot_.size()) - 1);
  return previewSnapshot_[index];
}

CxImage CPrzegladara::StartSnapshot() {
  // A plain light grey page, what the panes show before the first capture.
  CxImage picture;
  if (picture.Create(kSnapshotWidth, kSnapshotHeight)) {
    // The byte count relies on three bytes per pixel and no padding between rows; a new snapshot
    // size must keep to that.
    std::memset(picture.Bits(), 0xee, static_cast<size_t>(kSnapshotWidth) * kSnapshotHeight * 3);
  }
  return picture;
}

}  // namespace velmor
