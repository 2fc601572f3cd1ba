/*
 * Turns one template library entry into a choice and passes it on: to the opening wizard's record,
 * to the engine's run settings and last to its browser view.
 */
#include "wizards/LibraryChoice.h"

#include "album/CPrzegladara.h"
#include "core/PathText.h"
#include "library/CTTempLibrary.h"

namespace velmor {

// Makes no range check of its own: the index must already name an entry, as ChooseLibraryTemplate
// ensures before it calls.
LibraryTemplateChoice LibraryChoiceOf(const CTTempLibrary& library, int index, const std::string& albumTitle) {
  LibraryTemplateChoice choice;
  const std::string& name = library.templateNames[index];
  choice.folder = library.TemplateFolder(name);
  choice.name = name;
  choice.extension = ExtensionOf(library.templateFiles[index]);
  choice.hasLargePreview = library.previews[index].hasLargePreview;
  choice.albumTitle = albumTitle;
  return choice;
}

bool ChooseLibraryTemplate(const CTTempLibrary& library, int index, const std::string& wizardKind,
                           const std::string& albumTitle, TableWizardRecords& table, SimpleWizardRecords& simple,
                           CPrzegladara& engine) {
  // With three entries, -1 and 3 are refused and 2 passes.
  if (index < 0 || index >= library.Count()) return false;
  const LibraryTemplateChoice choice = LibraryChoiceOf(library, index, albumTitle);
  if (wizardKind == kWizardKindTable) {
    ApplyLibraryChoice(choice, table, engine.runSettings);
  } else if (wizardKind == kWizardKindEasy) {
    ApplyLibraryChoice(choice, simple.simple, engine.runSettings);
  } else {
    // Any other kind has no wizard record to fill, so only the engine's settings take the choice.
    engine.runSettings.templatePath = choice.TemplatePath();
    engine.runSettings.albumTitle = choice.albumTitle;
  }
  engine.NavigatePreview(choice.TemplatePath());
  return true;
}

}  // namespace velmor
