/*
 * Runs the album commands by connecting dialogs to the state held in the workspace. A wizard
 * command first points the engine's view at the wizard's template, then builds the sheet on the
 * stack with its settings, the pictures and a set of links, and runs it modally. The settings
 * belong to the workspace, so they outlast the sheet. The file commands ask for a path and pass it
 * on, and the library commands just run their dialog.
 */
#include "gui/AlbumCommands.h"

#include "album/CPrzegladara.h"
#include "gui/CTAddTemplate.h"
#include "gui/CTLibrary.h"
#include "gui/EngineText.h"
#include "gui/FileChooser.h"
#include "gui/FileFilter.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/WebPreviewBrowser.h"
#include "gui/Workspace.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAContener.h"
#include "wizards/LibraryChoice.h"

namespace velmor {
namespace {

std::string WizardSettingsFilter() { return ChooserFilter(FromQt(EngineText(kWizardSettingsFilter))); }

}  // namespace

void AlbumCommands::OpenWizardSettings() {
  const std::string path = services_.files.OpenFile(FromQt(tr("Open Wizard Settings")), WizardSettingsFilter());
  // An empty path means that no file was chosen, and the current settings are left alone.
  if (!path.empty()) workspace_.wizardSettings.LoadWizardSettings(path, services_.prompter);
}

void AlbumCommands::SaveWizardSettings() {
  const std::string path =
      services_.files.SaveFile(FromQt(tr("Save Wizard Settings")), WizardSettingsFilter(), kWizardSettingsExtension);
  if (!path.empty()) workspace_.wizardSettings.SaveWizardSettings(path, services_.prompter);
}

// Called before the wizard is built, so the view already shows the template, or the start page
// when the path is empty, as the sheet opens.
void AlbumCommands::ShowWizardTemplate(const std::string& templatePath) {
  if (templatePath.empty()) {
    workspace_.Engine().ShowStartPage();
  } else {
    workspace_.Engine().NavigatePreview(templatePath);
  }
}

WizardLinks AlbumCommands::LinksForWizards(const char* wizardKind) {
  // The function keeps `this` and the bare wizardKind pointer, so both must stay valid while the
  // links are in use. The callers here pass named constants.
  auto chooseFromLibrary = [this, wizardKind](QWidget* parent) {
    // Both the table and the simple wizard's settings are handed over, whichever kind is asked
    // for; wizardKind tells the chooser which wizard is calling.
    return CTLibrary::ChooseTemplate(parent, workspace_.library, services_, wizardKind, workspace_.tableWizard,
                                     workspace_.simpleWizard, workspace_.Engine());
  };
  return {chooseFromLibrary, openUrl_, &workspace_.Browser(), WaitForPictures()};
}

std::function<bool(JobControl&)> AlbumCommands::WaitForPictures() {
  // Runs later, on the job it is given, and reads the workspace through `this`; the command object
  // therefore has to outlive the wizard.
  return [this](JobControl& job) { return workspace_.reading.WaitUntilRead(job); };
}

void AlbumCommands::TableBasedWizard() {
  ShowWizardTemplate(workspace_.tableWizard.table.templatePath);
  CWizFAContener wizard(workspace_.tableWizard, workspace_.pictures, workspace_.Engine(), services_,
                        LinksForWizards(kWizardKindTable), parent_);
  wizard.exec();
}

void AlbumCommands::SimpleWizard() {
  ShowWizardTemplate(workspace_.simpleWizard.simple.templatePath);
  CTEasyContener wizard(workspace_.simpleWizard, workspace_.pictures, workspace_.Engine(), services_,
                        LinksForWizards(kWizardKindEasy), parent_);
  wizard.exec();
}

void AlbumCommands::TagWizard() {
  ShowWizardTemplate(workspace_.tagWizard.tagTemplate.templatePath);
  // The first link, the library chooser that LinksForWizards() would supply, is left empty here,
  // so the links are written out by hand.
  CTTagWizContener wizard(workspace_.tagWizard, workspace_.pictures, workspace_.Engine(), services_,
                          {{}, openUrl_, &workspace_.Browser(), WaitForPictures()}, parent_);
  wizard.exec();
}

void AlbumCommands::AddTemplate() {
  CTAddTemplate dialog(workspace_.library, services_, workspace_.Engine(), workspace_.Browser(), parent_);
  dialog.exec();
}

void AlbumCommands::RemoveTemplate() {
  CTLibrary dialog(workspace_.library, services_, nullptr, parent_);
  // The dialog's result is not read: whatever it does to the library is done by the time exec()
  // returns.
  dialog.exec();
}

}  // namespace velmor
