#include "wizards/AlbumFinish.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "album/CPrzegladara.h"
#include "core/FolderListing.h"
#include "core/Messages.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"
#include "library/TemplateFolders.h"
#include "pictures/PictureList.h"

namespace velmor {

namespace {

// The Simple wizard's checks on Finish.
constexpr const char* kSelectDestinationMessage = Messages::tr("Select destination folder");
constexpr const char* kSelectTemplateMessage = Messages::tr("Select Html template");
constexpr const char* kImageListEmptyMessage = Messages::tr("Image list is empty");
constexpr const char* kNoSourceFolderMessage = Messages::tr("Source folder doesn't exist");
// The head of the report of what a run could not read or write.
constexpr const char* kAlbumFailuresWhat = Messages::tr("pictures or pages could not be read or written");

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
// the wizard wrote beside the template is removed first. Copy failures are passed over.
void CopyLibraryFiles(const std::string& libraryFolder, const std::string& name, const std::string& destination,
                      bool large) {
  if (!IsSafeTemplateName(name)) return;
  const std::string folder = CTTempLibrary(libraryFolder).TemplateFolder(name);
  if (!IsFolder(folder)) return;
  std::remove(JoinPath(folder, kPreviewPageName).c_str());
  CopyTemplateFolder(folder, destination, true);
  if (large) CopyTemplateFolder(folder, JoinPath(destination, "largepages"), true);
}

// The engine reports to a job control for the time of one run only.
class EngineJob {
 public:
  EngineJob(CPrzegladara& engine, JobControl& job) : engine_(engine), previous_(engine.Job()) { engine.SetJob(&job); }
  ~EngineJob() { engine_.SetJob(previous_); }
  EngineJob(const EngineJob&) = delete;
  EngineJob& operator=(const EngineJob&) = delete;

 private:
  CPrzegladara& engine_;
  JobControl* previous_;
};

// Makes the destination, runs `generate` with the context's job control and says what the
// run came to.
AlbumOutcome RunAlbum(const AlbumFinishContext& context, const std::string& destination,
                      const std::function<bool()>& generate) {
  AlbumOutcome outcome;
  if (!MakeDestination(destination, context.prompter)) return outcome;
  {
    EngineJob scope(context.engine, context.job);
    outcome.made = generate();
  }
  const CPrzegladara& engine = context.engine;
  outcome.cancelled = !outcome.made && context.job.Cancelled();
  outcome.picturesWritten = engine.lastRun.picturesWritten;
  outcome.pagesWritten = engine.lastRun.pagesWritten;
  outcome.failures = context.job.Failures();
  if (outcome.made && !engine.pageNames.empty()) outcome.firstPage = JoinPath(destination, engine.pageNames.front());
  return outcome;
}

// Picture navigation needs button pictures; the Tag Based wizard never shows its navigation
// record, so those a settings file left empty are the program's own.
void UseDefaultButtons(NavigationSettings& navigation) {
  const NavigationSettings defaults = NavigationSettings::Defaults();
  if (navigation.previousImagePath.empty()) navigation.previousImagePath = defaults.previousImagePath;
  if (navigation.nextImagePath.empty()) navigation.nextImagePath = defaults.nextImagePath;
  if (navigation.upImagePath.empty()) navigation.upImagePath = defaults.upImagePath;
}

}  // namespace

AlbumOutcome FinishSimpleAlbum(SimpleWizardRecords& records, const AlbumFinishContext& context) {
  SimpleSettings& simple = records.simple;
  if (const char* refusal = SimpleRefusal(simple, context.pictures)) {
    context.prompter.tell(refusal, kRunCaption, PromptIcon::Warning);
    return {};
  }
  AlbumOutcome outcome = RunAlbum(context, simple.destinationFolder,
                                  [&] { return context.engine.GenerateSimpleAlbum(simple, context.pictures); });
  if (outcome.made && !simple.libraryTemplateName.empty()) {
    CopyLibraryFiles(context.libraryFolder, simple.libraryTemplateName, simple.destinationFolder,
                     simple.useLargePreview == 1);
  }
  return outcome;
}

AlbumOutcome FinishTableAlbum(TableWizardRecords& records, const AlbumFinishContext& context) {
  AlbumOutcome outcome = RunAlbum(context, records.folders.destinationFolder,
                                  [&] { return context.engine.GenerateTableAlbum(records, context.pictures); });
  if (outcome.made && records.table.templateFromLibrary == 1) {
    CopyLibraryFiles(context.libraryFolder, records.table.libraryTemplateName, records.folders.destinationFolder,
                     records.largeImages.useLargeImages == 1);
  }
  return outcome;
}

AlbumOutcome FinishTagAlbum(TagWizardRecords& records, const AlbumFinishContext& context) {
  if (records.navigation.navigationKind == NavigationKind::Picture) UseDefaultButtons(records.navigation);
  return RunAlbum(context, records.folders.destinationFolder,
                  [&] { return context.engine.GenerateTagAlbum(records, context.pictures); });
}

std::string AlbumFailureReport(const AlbumOutcome& outcome) {
  return FailureReport(outcome.failures, kAlbumFailuresWhat);
}

void UseSimpleTemplateFile(SimpleSettings& simple, const std::string& templatePath) {
  simple.templatePath = templatePath;
  const std::string beside = JoinPath(FolderOf(templatePath), "largepreview." + ExtensionOf(templatePath));
  simple.largeTemplatePath = TemplateFileHasTag(beside, kAlbumTag) ? beside : templatePath;
  simple.libraryTemplateName.clear();
}

}  // namespace velmor
