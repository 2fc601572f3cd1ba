// The Table based run: an album from every setting of the six-step wizard.
#include <cstdio>

#include "album/CPrzegladara.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor {

bool CPrzegladara::GenerateTableAlbum(TableWizardRecords& records, const PictureList& pictures) {
  lastRun = {};
  const std::string& destination = records.folders.destinationFolder;
  if (destination.empty()) return Refuse(kNoDestinationMessage);
  const bool large = records.largeImages.useLargeImages == 1;
  const NavigationSettings& navigation = records.navigation;
  const bool buttons = navigation.navigationKind == NavigationKind::Picture;
  if (!MakeAlbumFolders(destination, large, buttons)) return false;

  ReadTemplate(runSettings.templatePath);
  if (!TemplateHasTag(kAlbumTag)) return Refuse(kNoAlbumTagMessage);

  const JobMark beforeExport = MarkJob();
  if (!ExportRunPictures(records.folders, records.thumbnails, records.largeImages, navigation, pictures)) return false;
  lastRun.picturesWritten = ItemsWrittenSince(beforeExport);
  if (Cancelled()) return false;

  ListExported(destination, large);
  const int pageCount = PageCount();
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
    run.showNavigation = largePage.largePageNavigation == 1 && navigation.navigationKind != NavigationKind::None;
    run.navigationKind = navigation.navigationKind;
    run.targetAllowsUp = largePage.target == LinkTarget::TargetSelf || largePage.target == LinkTarget::TargetTop;
    if (!WriteRunPages(LargePageNames(), [&](size_t i) { WriteLargePage(i, largeImageNames.size(), run); })) {
      return false;
    }
  }

  const std::string stalePreview = JoinPath(destination, kPreviewPageName);
  if (PathExists(stalePreview)) std::remove(stalePreview.c_str());
  return true;
}

}  // namespace velmor
