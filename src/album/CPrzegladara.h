#pragma once
#include <array>
#include <string>

#include "album/AlbumRunner.h"
#include "album/AlbumSettings.h"
#include "imaging/CxImage.h"

namespace velmor {

class PreviewBrowser;
class Prompter;

// The album engine of the desktop program: the live preview that the wizards' panes show.
// It keeps the run settings of the preview, which a wizard makes from its records with the
// same function as its Finish (TableRunSettings and so on), so the preview shows what Finish
// makes; the preview pages are written beside the template and shown in the browser view,
// and the snapshots of the view are what the panes draw. An album run does not go through
// the engine: it is one call (RunTableAlbum and so on) with a runner of its own.
class CPrzegladara {
 public:
  static constexpr int kSnapshotWidth = 750;
  static constexpr int kSnapshotHeight = 845;

  // `browser` may be null: previews are then written but not shown, and captures do nothing.
  CPrzegladara(Prompter& prompter, PreviewBrowser* browser);

  void SetDefaults();

  // Writes "tmpprv.htm" beside the album template (the template with a table of sample
  // pictures) and has the browser view show it.
  void RebuildTablePreview();
  // Writes "tmpprv.htm" beside the album template (the template with the sample picture in
  // its picture tags) and has the browser view show it.
  void RebuildTagPreview();
  // runSettings = `settings`, then the preview of their album kind is rebuilt.
  void ShowPreview(const AlbumRunSettings& settings);
  void NavigatePreview(const std::string& path);
  std::string CurrentPreviewUrl() const;
  // Draws what the browser view shows into the snapshot of runSettings.albumKind.
  void CapturePreview();
  // The program's start page, shown before any preview.
  void ShowStartPage();
  const CxImage& Snapshot(AlbumKind kind) const;
  static CxImage StartSnapshot();

  // The settings of the live preview.
  AlbumRunSettings runSettings;

 private:
  Prompter& prompter_;
  PreviewBrowser* browser_;
  std::array<CxImage, 3> previewSnapshot_;
};

}  // namespace velmor
