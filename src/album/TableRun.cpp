// The Table based run: an album from every setting of the six-step wizard.
#include <cstdio>

#include "album/AlbumRunner.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor {

// Checks the destination and table size before making folders, then exports pictures, writes album
// pages and finally large pages. A false return means refused or cancelled; single failed pages do
// not stop the run.
bool AlbumRunner::GenerateTableAlbum(TableWizardRecords& records, const PictureList& pictures) {
  const std::string& destination = records.folders.destinationFolder;
  if (destination.empty()) return Refuse(kNoDestinationMessage);
  if (!TableSizeUsable()) return false;
  const bool large = records.largeImages.useLargeImages == 1;
  const NavigationSettings& navigation = records.navigation;
  const bool buttons = navigation.navigationKind == NavigationKind::Picture;
  if (!MakeAlbumFolders(destination, large, buttons)) return false;
  if (!AlbumFoldersWritable(destination, large, buttons)) return false;
  RemoveStaleTemporaries(destination, large, buttons);

  ReadTemplate(runSettings.templatePath);
  // The table goes where this tag stands, so a template without it is refused before any picture
  // is exported.
  if (!TemplateHasTag(kAlbumTag)) return Refuse(kNoAlbumTagMessage);

  const JobMark beforeExport = MarkJob();
  const bool exported =
      ExportRunPictures(records.folders, records.thumbnails, records.largeImages, navigation, pictures);
  tally.picturesWritten = ItemsWrittenSince(beforeExport);
  if (!exported || Cancelled()) return false;

  ListExported(destination, large);
  const int pageCount = PageCount();
  // Must precede the page writing: WriteAlbumPage takes its file name and the names of its
  // neighbours from pageNames.
  NamePages(records.folders.pageNaming, pageCount);
  if (!WriteRunPages(pageNames,
                     [&](size_t page) { WriteAlbumPage(static_cast<int>(page), pageCount, destination, large); })) {
    return false;
  }

  if (large) {
    const LargePageSettings& largePage = records.largePage;
    LargePageRun run;
    run.templatePath = largePage.sameAsThumbnailTemplate == 1 ? runSettings.templatePath : largePage.templatePath;
    run.destination = destination;
    // Both the large page choice and the album's navigation have to be on; either one alone gives
    // large pages without navigation.
    run.showNavigation = largePage.largePageNavigation == 1 && navigation.navigationKind != NavigationKind::None;
    run.navigationKind = navigation.navigationKind;
    // Any target other than these two leaves the link up disallowed.
    run.targetAllowsUp = largePage.target == LinkTarget::TargetSelf || largePage.target == LinkTarget::TargetTop;
    // The large pages are added to the job's work only now, after the album pages are done, so the
    // expected total grows during the run.
    if (!WriteRunPages(LargePageNames(), [&](size_t i) { WriteLargePage(i, largeImageNames.size(), run); })) {
      return false;
    }
  }

  // The live preview is written beside the template, so a copy lies here when the template is in
  // the destination folder. A run that is cancelled or refused returns earlier and leaves it.
  const std::string stalePreview = JoinPath(destination, kPreviewPageName);
  if (PathExists(stalePreview)) std::remove(stalePreview.c_str());
  return true;
}

AlbumOutcome RunTableAlbum(const TableWizardRecords& records, const PictureList& pictures, Prompter& prompter,
                           JobControl& job) {
  TableWizardRecords own = records;  // the run's naming patterns count on a copy
  AlbumRunner runner(prompter, TableRunSettings(own), &job);
  const bool ended = runner.GenerateTableAlbum(own, pictures);
  return runner.Outcome(own.folders.destinationFolder, ended);
}

}  // namespace velmor
