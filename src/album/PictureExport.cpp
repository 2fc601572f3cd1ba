// Picture export: one pass over the picture source per size, turning every picture into a
// thumbnail or a large picture of the album, and the copies of the navigation buttons.
#include "album/PictureExport.h"

#include <algorithm>
#include <filesystem>

#include "album/AlbumRunner.h"
#include "album/WizardRecords.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "pictures/PictureList.h"
#include "pictures/PictureOrder.h"
#include "pictures/ThumbnailMaker.h"
#include "tools/CTRenamer.h"
#include "tools/FileRenamer.h"

namespace velmor {

namespace {

// Lowering the extension first makes "A.JPG" and "a.jpg" the same format.
ImageFormat FormatOfName(const std::string& name) { return FormatOfExtension(LowerCase(ExtensionOf(name))); }

// Serves both record types through the field names they share. The record is taken by non-const
// reference because the pass keeps a pointer to its fileNaming, so the record must outlive the
// pass.
template <typename Record>
ExportPassValues PassOfRecord(Record& record, const std::string& targetFolder) {
  ExportPassValues pass;
  pass.targetFolder = targetFolder;
  pass.width = record.width;
  pass.height = record.height;
  pass.resizeMode = record.resizeMode;
  pass.border = record.useBorder != 0;
  pass.borderWidth = record.borderWidth;
  pass.borderColor = record.borderColor;
  pass.pictureType = record.pictureType;
  pass.jpegQuality = record.jpegQuality;
  pass.naming = &record.fileNaming;
  pass.highDensity = record.highDensity != 0;
  return pass;
}

ExportPassValues SimplePass(const std::string& targetFolder, int size, int quality, int firstNumber) {
  ExportPassValues pass;
  pass.targetFolder = targetFolder;
  pass.width = pass.height = size;
  pass.resizeMode = ResizeMode::FixProportional;
  pass.border = true;
  pass.borderWidth = 1;
  pass.borderColor = 0;
  pass.pictureType = "jpg";
  pass.jpegQuality = quality;
  pass.firstNumber = firstNumber;
  return pass;
}

}  // namespace

// Compares the files themselves and not the path texts, so another spelling of a path or a link to
// the same file also counts. A target that does not exist yet cannot be a source, and a comparison
// that fails counts as no match.
bool IsOneOfTheSources(const std::string& path, const std::vector<SourcePicture>& sources) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  return std::any_of(sources.begin(), sources.end(), [&](const SourcePicture& source) {
    std::error_code sameError;
    return std::filesystem::equivalent(path, source.path, sameError);
  });
}

std::vector<SourcePicture> ListSourcePictures(const PictureSource& source) {
  std::vector<SourcePicture> pictures;
  if (!source.FromFolder()) {
    // A missing list is treated like an empty one.
    return source.list ? SourcesOfList(*source.list) : pictures;
  }
  std::vector<std::string> paths;
  for (const FolderEntry& entry : ListFolder(source.folder)) {
    // Formats are judged by name alone, so a folder called "trip.jpg" would pass as a picture; a
    // simple run drops folders here. The program's own temporary files are left out in both kinds
    // of run.
    if ((source.simpleRun && entry.isFolder) || IsOwnTemporaryName(entry.name)) continue;
    if (FormatOfName(entry.name) != kFormatUnknown) paths.push_back(JoinPath(source.folder, entry.name));
  }
  // Sorting has to come before the loop below, which hands out the indexes in this order.
  SortPaths(paths, FolderOrder());
  for (const std::string& path : paths) {
    const std::string name = FileNameOf(path);
    // Counts accepted pictures only, so the indexes run 0, 1, 2 without gaps whatever other files
    // the folder holds.
    const int index = static_cast<int>(pictures.size());
    pictures.push_back({path, StripExtension(name), ExtensionOf(name), FormatOfName(name), nullptr, index});
  }
  return pictures;
}

ExportPassValues RecordPass(ThumbnailSettings& thumbnails, const std::string& targetFolder) {
  return PassOfRecord(thumbnails, targetFolder);
}

ExportPassValues RecordPass(LargeImageSettings& largeImages, const std::string& targetFolder) {
  return PassOfRecord(largeImages, targetFolder);
}

// Thumbnails from the picture list are numbered from 0 at quality 60; from a folder, and all
// large pictures, from 1 at quality 70.
ExportPassValues SimpleThumbnailPass(const std::string& targetFolder, bool fromFolder) {
  return SimplePass(targetFolder, 150, fromFolder ? 70 : 60, fromFolder ? 1 : 0);
}

ExportPassValues SimpleLargePass(const std::string& targetFolder) { return SimplePass(targetFolder, 450, 70, 1); }

bool AlbumRunner::SourceAccepted(const PictureSource& source) {
  if (!source.FromFolder()) {
    if (source.list && !source.list->Empty()) return true;
    return Refuse(source.simpleRun ? kSimpleEmptyPictureListMessage : kEmptyPictureListMessage);
  }
  // A folder that exists always lists at least its own entries, so only a missing one
  // counts as an empty listing.
  if (!IsFolder(source.folder)) return Refuse(kEmptyFolderMessage);
  // Only a simple run insists on a picture in a supported format. Other runs accept a folder
  // without one and go on with an empty list.
  if (source.simpleRun && ListSourcePictures(source).empty()) return Refuse(kNoSupportedFormatMessage);
  return true;
}

PictureRecipe ExportPassValues::Recipe() const {
  return {width, height, resizeMode, border, borderWidth, borderColor, pictureType, jpegQuality, WrittenMetadata()};
}

PictureRecipe ExportPassValues::HighDensityRecipe() const {
  // Built from the pass's own recipe, so a setting added there reaches the high-density copies
  // too, and only the scale differs.
  PictureRecipe copies = Recipe();
  copies.scale = 2;
  return copies;
}

void AlbumRunner::RememberSources(const PictureBatch& batch) {
  for (const PlannedPicture& item : batch.Items()) {
    // An item without a target gets no file and is skipped. The map is keyed by target path, so a
    // later plan for the same path replaces the earlier entry.
    if (!item.target.empty()) exportedFrom[item.target] = {item.source.path, item.source.title, item.source.index};
  }
}

bool AlbumRunner::ExportPass(const PictureSource& source, ExportPassValues& pass) {
  if (!SourceAccepted(source)) return false;
  // The naming is checked before anything is planned or written, so a refusal here leaves the
  // album's pictures as they were.
  if (pass.naming && !SettleVerdict(ValidateForRename(*pass.naming), prompter_)) return false;
  const std::vector<SourcePicture> pictures = ListSourcePictures(source);
  PictureBatch batch =
      PictureBatch::Plan(pictures, pass.Recipe(), {pass.naming, pass.firstNumber, {}}, pass.targetFolder);
  RememberSources(batch);
  // Has to come between planning and running: it compares the planned items with the record, and
  // what it keeps need not be made again by Run.
  pictureRecord_.KeepUnchanged(batch, pass.Recipe(), nullptr);
  // Takes the place of the job when none is attached, so the code below needs no null checks.
  JobControl unwatched;
  JobControl& job = job_ ? *job_ : unwatched;
  std::vector<char> written;
  batch.Run(job, &written);
  pictureRecord_.Remember(batch, written);
  // After a cancel the high-density copies are not started, and the pass counts as not done.
  const bool done = !job.Cancelled() && ExportHighDensity(pictures, pass);
  // Saved after a cancelled pass as well, so that the pictures finished before the cancel are on
  // record for the next run.
  SavePictureRecord();
  return done;
}

void AlbumRunner::UsePictureRecord(const std::string& destination, bool rebuildAll) {
  // Must run before the export passes of a run, which consult and update this record.
  pictureRecord_.Open(destination, rebuildAll);
}

// A record that cannot be written costs the next run its speed, not its pictures: every
// picture is then made again, so the album itself is not failed for it.
void AlbumRunner::SavePictureRecord() {
  std::string error;
  pictureRecord_.Save(error);
}

bool AlbumRunner::ExportPasses(const PictureSource& source, ExportPassValues& thumbnails, ExportPassValues* large) {
  // Without large pictures this is a plain single pass, which makes all the checks itself.
  if (!large) return ExportPass(source, thumbnails);
  if (!SourceAccepted(source)) return false;
  // Both namings are settled before either batch is planned, so a refused large naming does not
  // leave thumbnails behind.
  for (const ExportPassValues* pass : {&thumbnails, large}) {
    if (pass->naming && !SettleVerdict(ValidateForRename(*pass->naming), prompter_)) return false;
  }
  // Both batches are planned from this one listing, so a thumbnail and its large picture share the
  // same source index even if the folder changes meanwhile.
  const std::vector<SourcePicture> pictures = ListSourcePictures(source);
  PictureBatch first = PictureBatch::Plan(pictures, thumbnails.Recipe(),
                                          {thumbnails.naming, thumbnails.firstNumber, {}}, thumbnails.targetFolder);
  PictureBatch second =
      PictureBatch::Plan(pictures, large->Recipe(), {large->naming, large->firstNumber, {}}, large->targetFolder);
  RememberSources(first);
  RememberSources(second);
  const PictureRecipe firstRecipe = thumbnails.Recipe(), secondRecipe = large->Recipe();
  // Each batch is checked together with the recipe of its partner; a batch that runs alone passes
  // null.
  pictureRecord_.KeepUnchanged(first, firstRecipe, &secondRecipe);
  pictureRecord_.KeepUnchanged(second, secondRecipe, &firstRecipe);
  JobControl unwatched;
  JobControl& job = job_ ? *job_ : unwatched;
  std::vector<char> firstWritten, secondWritten;
  // Each batch reports into its own vector of flags, which must go back to the record with the
  // batch it belongs to.
  PictureBatch::RunPaired(first, second, job, &firstWritten, &secondWritten);
  pictureRecord_.Remember(first, firstWritten);
  pictureRecord_.Remember(second, secondWritten);
  // The chain stops at the first false, so a cancel during the thumbnail copies also keeps the
  // large copies from starting.
  const bool done = !job.Cancelled() && ExportHighDensity(pictures, thumbnails) && ExportHighDensity(pictures, *large);
  SavePictureRecord();
  return done;
}

// The one place where high-density copies are made: a batch of its own after the pass, named
// as the pass names its files with "@2x" added; kept like the pass's own pictures when unchanged.
bool AlbumRunner::ExportHighDensity(const std::vector<SourcePicture>& pictures, const ExportPassValues& pass) {
  // Nothing to make counts as success, so that the chains in the callers carry on.
  if (!pass.highDensity) return true;
  const PictureRecipe copies = pass.HighDensityRecipe();
  // The same list, naming and first number as in the pass make the copies line up with its files.
  // These targets are not passed to RememberSources, so exportedFrom holds only the pictures of
  // normal size.
  PictureBatch batch = PictureBatch::Plan(pictures, copies, {pass.naming, pass.firstNumber, "@2x"}, pass.targetFolder);
  pictureRecord_.KeepUnchanged(batch, copies, nullptr);
  JobControl unwatched;
  JobControl& job = job_ ? *job_ : unwatched;
  std::vector<char> written;
  batch.Run(job, &written);
  pictureRecord_.Remember(batch, written);
  // Only a cancel gives false; a picture that could not be written does not. The record is not
  // saved here, as both callers do that right afterwards.
  return !job.Cancelled();
}

// Decodes the button and saves it again in the same format instead of copying its bytes. A name
// with an unknown format, or a picture that does not load, leaves no copy and is not reported.
void AlbumRunner::CopyButtonPicture(const std::string& path, const std::string& destination) {
  const std::string name = FileNameOf(path);
  const std::string extension = ExtensionOf(name);
  const ImageFormat format = FormatOfExtension(LowerCase(extension));
  if (format == kFormatUnknown) return;
  CxImage button;
  if (!button.Load(path, format)) return;
  // The copy keeps the extension as the pages write it, so that their links find it on a
  // file system that tells the cases apart.
  button.Save(JoinPath(destination, "images/nav/" + StripExtension(name) + "." + extension), format);
}

bool AlbumRunner::ExportRunPictures(const FolderSettings& folders, ThumbnailSettings& thumbnails,
                                    LargeImageSettings& largeImages, const NavigationSettings& navigation,
                                    const PictureList& pictures) {
  const std::string& destination = folders.destinationFolder;
  const PictureSource source{folders.sourceKind, folders.sourceFolder, &pictures, false};
  // Opened ahead of ExportPasses, which looks up unchanged pictures in it. Only the value 1 asks
  // for everything to be made again.
  UsePictureRecord(destination, folders.rebuildAll == 1);
  ExportPassValues thumbnailPass = RecordPass(thumbnails, JoinPath(destination, "images/thumbnails"));
  ExportPassValues largePass = RecordPass(largeImages, JoinPath(destination, "images/largeimages"));
  // A null pointer stands for a run without large pictures. When the export is refused or
  // cancelled, the buttons are not copied either.
  if (!ExportPasses(source, thumbnailPass, largeImages.useLargeImages == 1 ? &largePass : nullptr)) return false;
  if (navigation.navigationKind == NavigationKind::Picture) {
    // The result of copying is not asked for, so a button that could not be copied does not fail
    // the run.
    CopyButtons({navigation.previousImagePath, navigation.nextImagePath, navigation.upImagePath}, destination, source);
  }
  return true;
}

void AlbumRunner::CopyButtons(const std::vector<std::string>& paths, const std::string& destination,
                              const PictureSource& source) {
  const std::vector<SourcePicture> sources = ListSourcePictures(source);
  for (const std::string& path : paths) {
    const std::string target = JoinPath(destination, "images/nav/" + FileNameOf(path));
    // The source folder may be the album's own "images/nav", where saving a button could overwrite
    // one of the user's pictures. Such a button is skipped, and the job, if there is one, is told
    // why.
    if (!IsOneOfTheSources(target, sources)) {
      CopyButtonPicture(path, destination);
    } else if (job_) {
      job_->Fail(target, kReplacesSourceReason);
    }
  }
}

}  // namespace velmor
