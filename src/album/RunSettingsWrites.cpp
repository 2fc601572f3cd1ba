#include "album/RunSettingsWrites.h"

#include "album/WizardSettings.h"

namespace velmor {

// Each setting's write is part of its declaration (WizardSettings.h); a wizard's run settings
// are the program's defaults with the writes of its records.

AlbumRunSettings TableRunSettings(const TableWizardRecords& records) {
  AlbumRunSettings run = AlbumRunSettings::Defaults();
  WriteRunSettings(records.folders, run);
  WriteRunSettings(records.table, run);
  WriteRunSettings(records.thumbnails, run);
  WriteRunSettings(records.largeImages, run);
  WriteRunSettings(records.largePage, run);
  WriteRunSettings(records.navigation, run);
  return run;
}

AlbumRunSettings TagRunSettings(const TagWizardRecords& records) {
  AlbumRunSettings run = AlbumRunSettings::Defaults();
  WriteRunSettings(records.folders, run);
  WriteRunSettings(records.tagTemplate, run);
  WriteRunSettings(records.thumbnails, run);
  WriteRunSettings(records.largeImages, run);
  return run;
}

AlbumRunSettings SimpleRunSettings(const SimpleSettings& simple) {
  // The fixed look of every Simple album.
  AlbumRunSettings run = AlbumRunSettings::Defaults();
  run.albumKind = AlbumKind::Simple;
  run.horizontalAlignWord = "center";
  run.verticalAlignWord = "center";
  run.cellPadding = 5;
  run.cellSpacing = 2;
  run.navigationKind = NavigationKind::Picture;
  run.previewThumbWidth = 150;
  run.previewThumbHeight = 150;
  run.tableBorder = 1;
  run.linkTarget = "_self";
  run.proportionalCells = true;
  WriteRunSettings(simple, run);
  return run;
}

}  // namespace velmor
