// The Tag based run: album pages are copies of a template with its tags replaced, and each
// picture that an album page links to gets a large page made from the template named in the
// link. Also the tag preview, the template with the sample picture in every picture tag.
#include <cstdio>

#include "album/AlbumRunner.h"
#include "album/PictureExport.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor {
namespace {

// A link tag names its large page template, which is read from the album template's folder.
// The name comes from the template text, so only a plain file name is taken: anything that
// could lead out of that folder names no template.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

bool AlbumRunner::GenerateTagAlbum(TagWizardRecords& records, const PictureList& pictures) {
  const std::string& destination = records.folders.destinationFolder;
  if (destination.empty()) return Refuse(kNoDestinationMessage);
  // The pictures and the template are checked before anything is made.
  if (!SourceAccepted({records.folders.sourceKind, records.folders.sourceFolder, &pictures, false})) return false;
  ReadTemplate(runSettings.templatePath);
  const int perPage = CountPictureTags();
  if (perPage == 0) return Refuse(kNoTagsMessage);
  const bool large = records.largeImages.useLargeImages == 1;
  const NavigationSettings& navigation = records.navigation;
  const bool buttons = navigation.navigationKind == NavigationKind::Picture;
  if (!MakeAlbumFolders(destination, large, buttons)) return false;
  if (!AlbumFoldersWritable(destination, large, buttons)) return false;
  RemoveStaleTemporaries(destination, large, buttons);

  const JobMark beforeExport = MarkJob();
  const bool exported =
      ExportRunPictures(records.folders, records.thumbnails, records.largeImages, navigation, pictures);
  tally.picturesWritten = ItemsWrittenSince(beforeExport);
  if (!exported || Cancelled()) return false;

  ListExported(destination, large);
  largePageTemplates.assign(largeImageNames.size(), "");
  const int pictureCount = static_cast<int>(thumbnailNames.size());
  const int pageCount = pictureCount / perPage + (pictureCount % perPage != 0 ? 1 : 0);

  NamePages(records.folders.pageNaming, pageCount);
  if (!WriteRunPages(pageNames, [&](size_t page) {
        WriteTagPage(static_cast<int>(page), pageCount, perPage, destination, large);
      })) {
    return false;
  }
  if (large) {
    const int largeCount = static_cast<int>(largeImageNames.size());
    if (!WriteRunPages(LargePageNames(), [&](size_t picture) {
          WriteTagLargePage(static_cast<int>(picture), largeCount, destination);
        })) {
      return false;
    }
  }

  const std::string stalePreview = JoinPath(destination, kPreviewPageName);
  if (PathExists(stalePreview)) std::remove(stalePreview.c_str());
  return true;
}

AlbumOutcome RunTagAlbum(const TagWizardRecords& records, const PictureList& pictures, Prompter& prompter,
                         JobControl& job) {
  TagWizardRecords own = records;  // the run's naming patterns count on a copy
  AlbumRunner runner(prompter, TagRunSettings(own), &job);
  const bool ended = runner.GenerateTagAlbum(own, pictures);
  return runner.Outcome(own.folders.destinationFolder, ended);
}

void AlbumRunner::WriteTagPage(int pageIndex, int pageCount, int perPage, const std::string& destination,
                                bool linkLargePages) {
  if (runSettings.templatePath.empty() || pageIndex < 0 || static_cast<size_t>(pageIndex) >= pageNames.size() ||
      !PageNameUsable(pageIndex)) {
    return;
  }
  ReadTemplate(runSettings.templatePath);  // each page reads the template anew
  SubstitutePageTags(pageCount, pageIndex, perPage, false, linkLargePages);
  const std::string path = JoinPath(destination, pageNames[pageIndex]);
  const bool written = WriteWholePage(path);
  if (written && pageIndex == 0) firstPage = path;
  ReportPage(path, written);
}

void AlbumRunner::WriteTagLargePage(int pictureIndex, int pictureCount, const std::string& destination) {
  if (pictureIndex < 0 || static_cast<size_t>(pictureIndex) >= largePageTemplates.size() ||
      static_cast<size_t>(pictureIndex) >= largeImageNames.size() || largePageTemplates[pictureIndex].empty()) {
    return;
  }
  const std::string& templateName = largePageTemplates[pictureIndex];
  if (IsPlainFileName(templateName)) {
    ReadTemplate(JoinPath(FolderOf(runSettings.templatePath), templateName));
  } else {
    templateLines.clear();  // an empty large page, as for a template that cannot be read
  }
  SubstituteLargeTags(pictureIndex, pictureCount);
  const std::string path = JoinPath(destination, "largepages/" + LargePageName(pictureIndex));
  ReportPage(path, WriteWholePage(path));
}

bool AlbumRunner::WriteWholePage(const std::string& path) {
  // A tag page is outputLines alone: nothing of an earlier split goes around it.
  headLines.clear();
  tailLines.clear();
  return WritePageFile(path);
}

}  // namespace velmor
