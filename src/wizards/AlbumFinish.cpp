#include "wizards/AlbumFinish.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "album/AlbumRunner.h"
#include "album/PictureExport.h"
#include "core/FolderListing.h"
#include "core/Messages.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"
#include "library/TemplateFolders.h"
#include "pictures/FolderPictures.h"
#include "pictures/PictureList.h"

namespace velmor {

namespace {

// The Simple wizard's checks on Finish.
constexpr const char* kSelectDestinationMessage = Messages::tr("Select destination folder");
constexpr const char* kSelectTemplateMessage = Messages::tr("Select Html template");
constexpr const char* kImageListEmptyMessage = Messages::tr("Image list is empty");
constexpr const char* kNoSourceFolderMessage = Messages::tr("Source folder doesn't exist");

// The first check of the Simple wizard's Finish that `simple` fails, in the wizard's order;
// null when all pass.
const char* SimpleRefusal(const SimpleSettings& simple, const PictureList& pictures) {
  if (simple.destinationFolder.empty()) return kSelectDestinationMessage;
  if (simple.templatePath.empty()) return kSelectTemplateMessage;
  if (simple.sourceKind != SourceKind::Folder) return pictures.Empty() ? kImageListEmptyMessage : nullptr;
  return IsFolder(simple.sourceFolder) ? nullptr : kNoSourceFolderMessage;
}

// The album folder and the folders above it, when missing: the runs make the album's own
// folders one level deep only. An empty destination is left to the run, which refuses it.
bool MakeDestination(const std::string& destination, Prompter& prompter) {
  if (destination.empty() || IsFolder(destination)) return true;
  std::error_code error;
  std::filesystem::create_directories(destination, error);
  if (IsFolder(destination)) return true;
  prompter.tell(Messages::tr("Cannot make the folder ") + destination + (error ? ": " + error.message() : ""),
                kRunCaption, PromptIcon::Error);
  return false;
}

// After a run with a library template the template's other files (style sheets, pictures)
// go into the album, and into its large pages' folder when it has one; the preview page that
// the wizard wrote beside the template is removed first. The library's own files stay behind
// with the template pages: its preview picture and its large-page template, a page of raw
// tags. Copy failures are passed over.
// A file of the template that would replace one of the album's own pictures (an album made
// into the pictures' folder) is not copied and is added to the outcome's failures.
void CopyLibraryFiles(const std::string& libraryFolder, const std::string& name, const std::string& destination,
                      bool large, const PictureSource& source, AlbumOutcome& outcome) {
  if (!IsSafeTemplateName(name)) return;
  const std::string folder = CTTempLibrary(libraryFolder).TemplateFolder(name);
  if (!IsFolder(folder)) return;
  std::remove(JoinPath(folder, kPreviewPageName).c_str());
  const std::vector<SourcePicture> sources = ListSourcePictures(source);
  std::set<std::string> libraryOwn;
  const std::vector<std::string> targets = {destination, JoinPath(destination, "largepages")};
  for (const std::string& target : targets) {
    for (const char* own : {kTemplatePreviewFile, "largepreview.htm", "largepreview.html"}) {
      libraryOwn.insert(JoinPath(target, own));
    }
  }
  const auto leaveOut = [&](const std::string& target) {
    return libraryOwn.count(target) != 0 || IsOneOfTheSources(target, sources);
  };
  std::vector<std::string> kept;
  CopyTemplateFolder(folder, destination, true, leaveOut, &kept);
  if (large) CopyTemplateFolder(folder, targets[1], true, leaveOut, &kept);
  for (const std::string& path : kept) {
    if (libraryOwn.count(path) == 0) outcome.failures.push_back({path, kReplacesSourceReason});
  }
}

// Picture navigation needs button pictures; the Tag Based wizard never shows its navigation
// record, so those a settings file left empty are the program's own.
void UseDefaultButtons(NavigationSettings& navigation) {
  const NavigationSettings defaults = NavigationSettings::Defaults();
  if (navigation.previousImagePath.empty()) navigation.previousImagePath = defaults.previousImagePath;
  if (navigation.nextImagePath.empty()) navigation.nextImagePath = defaults.nextImagePath;
  if (navigation.upImagePath.empty()) navigation.upImagePath = defaults.upImagePath;
}

// A folder run names the files of the folder it passed over.
AlbumOutcome WithPassedOver(AlbumOutcome outcome, SourceKind kind, const std::string& folder) {
  if (outcome.made && kind == SourceKind::Folder) outcome.passedOver = PictureFilesOf(folder).passedOver;
  return outcome;
}

}  // namespace

bool SimpleFinishAllowed(const SimpleSettings& simple, const PictureList& pictures, Prompter& prompter) {
  const char* refusal = SimpleRefusal(simple, pictures);
  if (refusal) prompter.tell(refusal, kRunCaption, PromptIcon::Warning);
  return refusal == nullptr;
}

AlbumOutcome FinishSimpleAlbum(const SimpleWizardRecords& records, const AlbumFinishContext& context) {
  const SimpleSettings& simple = records.simple;
  if (!SimpleFinishAllowed(simple, context.pictures, context.prompter)) return {};
  if (!MakeDestination(simple.destinationFolder, context.prompter)) return {};
  AlbumOutcome outcome = RunSimpleAlbum(records, context.pictures, context.prompter, context.job);
  if (outcome.made && !simple.libraryTemplateName.empty()) {
    CopyLibraryFiles(context.libraryFolder, simple.libraryTemplateName, simple.destinationFolder,
                     simple.useLargePreview == 1, {simple.sourceKind, simple.sourceFolder, &context.pictures, true},
                     outcome);
  }
  return WithPassedOver(std::move(outcome), simple.sourceKind, simple.sourceFolder);
}

AlbumOutcome FinishTableAlbum(const TableWizardRecords& records, const AlbumFinishContext& context) {
  if (!MakeDestination(records.folders.destinationFolder, context.prompter)) return {};
  AlbumOutcome outcome = RunTableAlbum(records, context.pictures, context.prompter, context.job);
  if (outcome.made && records.table.templateFromLibrary == 1) {
    CopyLibraryFiles(context.libraryFolder, records.table.libraryTemplateName, records.folders.destinationFolder,
                     records.largeImages.useLargeImages == 1,
                     {records.folders.sourceKind, records.folders.sourceFolder, &context.pictures, false}, outcome);
  }
  return WithPassedOver(std::move(outcome), records.folders.sourceKind, records.folders.sourceFolder);
}

AlbumOutcome FinishTagAlbum(const TagWizardRecords& records, const AlbumFinishContext& context) {
  if (!MakeDestination(records.folders.destinationFolder, context.prompter)) return {};
  const SourceKind kind = records.folders.sourceKind;
  const std::string& folder = records.folders.sourceFolder;
  if (records.navigation.navigationKind != NavigationKind::Picture) {
    return WithPassedOver(RunTagAlbum(records, context.pictures, context.prompter, context.job), kind, folder);
  }
  TagWizardRecords withButtons = records;
  UseDefaultButtons(withButtons.navigation);
  return WithPassedOver(RunTagAlbum(withButtons, context.pictures, context.prompter, context.job), kind, folder);
}

void UseSimpleTemplateFile(SimpleSettings& simple, const std::string& templatePath) {
  simple.templatePath = templatePath;
  const std::string beside = JoinPath(FolderOf(templatePath), "largepreview." + ExtensionOf(templatePath));
  simple.largeTemplatePath = TemplateFileHasTag(beside, kAlbumTag) ? beside : templatePath;
  simple.libraryTemplateName.clear();
}

}  // namespace velmor
