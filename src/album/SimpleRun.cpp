// The Simple run: an album with fixed picture sizes and a fixed look from the few choices
// of the Simple wizard.
#include "album/AlbumRunner.h"
#include "album/PictureExport.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/PathText.h"

namespace velmor {

// Returns true only when the run reached its end; a refusal or a cancelled job gives false, which
// Outcome uses to tell whether the album was made.
bool AlbumRunner::GenerateSimpleAlbum(SimpleSettings& simple, const PictureList& pictures) {
  const std::string& destination = simple.destinationFolder;
  // An empty destination would put the album into whatever the current folder is.
  if (destination.empty()) return Refuse(kNoDestinationMessage);
  if (!TableSizeUsable()) return false;
  const bool large = simple.useLargePreview == 1;
  if (!MakeAlbumFolders(destination, large, true)) return false;
  if (!AlbumFoldersWritable(destination, large, true)) return false;
  RemoveStaleTemporaries(destination, large, true);

  // Marks the job's counts so that the export can be measured alone: 12 more items done with 2
  // more failures gives 10 pictures written.
  const JobMark beforeExport = MarkJob();
  const PictureSource source{simple.sourceKind, simple.sourceFolder, &pictures, true};
  ExportPassValues thumbnails = SimpleThumbnailPass(JoinPath(destination, "images/thumbnails"), source.FromFolder());
  ExportPassValues largePictures = SimpleLargePass(JoinPath(destination, "images/largeimages"));
  UsePictureRecord(destination, simple.rebuildAll == 1);
  const bool exported = ExportPasses(source, thumbnails, large ? &largePictures : nullptr);
  // Set before the exit below, so that a cancelled run still reports the pictures it wrote.
  tally.picturesWritten = ItemsWrittenSince(beforeExport);
  if (!exported || Cancelled()) return false;
  CopyButtons({runSettings.previousImagePath, runSettings.nextImagePath, runSettings.upImagePath}, destination, source);

  ListExported(destination, large);
  const int pageCount = PageCount();
  pageNames.clear();
  // All names must exist before the first page is written, because each page looks up its
  // neighbours' names for its links. Numbering starts at 0, so three pages are page0 to page2.
  for (int page = 0; page < pageCount; ++page)
    pageNames.push_back("page" + std::to_string(page) + "." + TemplateExtension());
  if (!WriteRunPages(pageNames,
                     [&](size_t page) { WriteAlbumPage(static_cast<int>(page), pageCount, destination, large); })) {
    return false;
  }
  if (large) {
    // Large pages always show picture navigation here. The last value allows the link up, which
    // fits the fixed "_self" target of SimpleRunSettings.
    const LargePageRun run{simple.largeTemplatePath, destination, true, NavigationKind::Picture, true};
    return WriteRunPages(LargePageNames(), [&](size_t i) { WriteLargePage(i, largeImageNames.size(), run); });
  }
  return true;
}

AlbumOutcome RunSimpleAlbum(const SimpleWizardRecords& records, const PictureList& pictures, Prompter& prompter,
                            JobControl& job) {
  SimpleSettings simple = records.simple;
  AlbumRunner runner(prompter, SimpleRunSettings(simple), &job);
  // Outcome must be asked of this same runner, since the run leaves its tally, page names and
  // first page there.
  const bool ended = runner.GenerateSimpleAlbum(simple, pictures);
  return runner.Outcome(simple.destinationFolder, ended);
}

}  // namespace velmor
