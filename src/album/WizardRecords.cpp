/*
 * Gives the wizard records their starting values and makes the changes that touch several fields
 * at once. The Table Based constructor swaps the plain member values of its large page and
 * navigation records for the Defaults() ones, while the Tag Based constructor keeps the plain ones
 * and sets its mode flags instead. Later, ApplyLowerBounds raises numbers in place, and
 * ApplyLibraryChoice copies a chosen library template into a wizard's records and, in the longer
 * overloads, into the run settings as well.
 */
#include "album/WizardRecords.h"

#include "core/PathText.h"

namespace velmor {

namespace {

// Tells the caller whether the value changed: 0 or -5 becomes 1 and gives true, while 1 or 50
// stays and gives false.
bool RaiseToOne(int32_t& value) {
  if (value >= 1) return false;
  value = 1;
  return true;
}

// Sheets mark the patterns of their pages as shown in the designer.
void MarkDesigner(CTRenamer& pattern) { pattern.designer = true; }

}  // namespace

CTRenamer TableSettings::HiddenNamingDefaults() {
  CTRenamer pattern;
  pattern.slots[CTRenamer::kStart].slotType = kSlotNotUsed;
  pattern.slots[CTRenamer::kMiddle].slotType = kSlotNotUsed;
  pattern.slots[CTRenamer::kEnd].slotType = kSlotCounter;
  pattern.slots[CTRenamer::kEnd].digits = 2;
  // Comes last, so that the sample is updated with all three slots and the digit count in place.
  pattern.UpdateSample();
  return pattern;
}

LargePageSettings LargePageSettings::Defaults() {
  LargePageSettings settings;
  settings.sameAsThumbnailTemplate = 1;
  settings.target = LinkTarget::TargetSelf;
  settings.windowName = "LargePicture";
  settings.reservedText1 = "Up";
  return settings;
}

NavigationSettings NavigationSettings::Defaults() {
  NavigationSettings settings;
  settings.previousText = "Previous";
  settings.nextText = "Next";
  settings.upText = "Up";
  settings.previousImagePath = DefaultPreviousImagePath();
  settings.nextImagePath = DefaultNextImagePath();
  settings.upImagePath = DefaultUpImagePath();
  return settings;
}

void NavigationSettings::LoadButtonPictures() {
  previousPicture.Load(previousImagePath, kFormatGif);
  nextPicture.Load(nextImagePath, kFormatGif);
  upPicture.Load(upImagePath, kFormatGif);
}

TableWizardRecords::TableWizardRecords()
    : largePage(LargePageSettings::Defaults()), navigation(NavigationSettings::Defaults()) {
  MarkDesigner(folders.pageNaming);
  MarkDesigner(table.hiddenNaming);
  MarkDesigner(thumbnails.fileNaming);
  MarkDesigner(largeImages.fileNaming);
  // Needs the picture paths, which Defaults() has already put in through the initializer list.
  navigation.LoadButtonPictures();
}

TagWizardRecords::TagWizardRecords() {
  folders.tagMode = 1;
  thumbnails.tagMode = 1;
  largeImages.tagMode = 1;
  largeImages.hideLargeImageChoice = 1;
  MarkDesigner(folders.pageNaming);
  MarkDesigner(thumbnails.fileNaming);
  MarkDesigner(largeImages.fileNaming);
}

bool ApplyLowerBounds(TableSettings& table) {
  bool raised = RaiseToOne(table.rows);
  // The `|=` calls RaiseToOne even when the rows were already raised; a short-circuiting `||`
  // would leave columns at 0 when both start at 0.
  raised |= RaiseToOne(table.columns);
  return raised;
}

bool ApplyLowerBounds(ThumbnailSettings& thumbnails) {
  bool raised = RaiseToOne(thumbnails.width);
  raised |= RaiseToOne(thumbnails.height);
  raised |= RaiseToOne(thumbnails.borderWidth);
  return raised;
}

bool ApplyLowerBounds(LargeImageSettings& largeImages) {
  bool raised = RaiseToOne(largeImages.width);
  raised |= RaiseToOne(largeImages.height);
  raised |= RaiseToOne(largeImages.borderWidth);
  return raised;
}

bool ApplyLowerBounds(SimpleSettings& simple) {
  bool raised = RaiseToOne(simple.rows);
  raised |= RaiseToOne(simple.columns);
  return raised;
}

std::string LibraryTemplateChoice::TemplatePath() const { return JoinPath(folder, "template." + extension); }

std::string LibraryTemplateChoice::LargePagePath() const {
  // Without a large preview the large pages share the album template; with one and the extension
  // "htm", the file is "largepreview.htm" in the same folder.
  return hasLargePreview ? JoinPath(folder, "largepreview." + extension) : TemplatePath();
}

// Leaves templateFromLibrary alone, so a caller that wants the flag sets it itself, as RunTable
// does. An empty title in the choice replaces the earlier one.
void ApplyLibraryChoice(const LibraryTemplateChoice& choice, TableWizardRecords& records) {
  records.table.templatePath = choice.TemplatePath();
  records.largePage.templatePath = choice.LargePagePath();
  records.table.libraryTemplateName = choice.name;
  records.table.albumTitle = choice.albumTitle;
}

void ApplyLibraryChoice(const LibraryTemplateChoice& choice, SimpleSettings& simple) {
  simple.templatePath = choice.TemplatePath();
  simple.largeTemplatePath = choice.LargePagePath();
  simple.libraryTemplateName = choice.name;
  simple.albumTitle = choice.albumTitle;
}

void ApplyLibraryChoice(const LibraryTemplateChoice& choice, TableWizardRecords& records, AlbumRunSettings& run) {
  ApplyLibraryChoice(choice, records);
  run.templatePath = choice.TemplatePath();
  run.albumTitle = choice.albumTitle;
}

void ApplyLibraryChoice(const LibraryTemplateChoice& choice, SimpleSettings& simple, AlbumRunSettings& run) {
  ApplyLibraryChoice(choice, simple);
  run.templatePath = choice.TemplatePath();
  run.albumTitle = choice.albumTitle;
}

}  // namespace velmor
