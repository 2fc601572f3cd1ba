#pragma once
#include <memory>
#include <string>

#include "album/WizardRecords.h"
#include "gui/ListPictureReader.h"
#include "library/CTTempLibrary.h"
#include "pictures/CTSerialProject.h"
#include "pictures/PictureList.h"
#include "pictures/ThumbnailOptions.h"
#include "tools/CTRenamer.h"
#include "tools/FileRenamer.h"
#include "wizards/CTSerialWizard.h"

namespace velmor {

class CPrzegladara;
class Prompter;
class WebPreviewBrowser;

// What the user builds up during a run: the picture list with its reader, the thumbnail options and folder,
// the file renamer's pattern and its last run, the wizards' records, the template library's index and the
// album engine with its browser view. The application owns it and it outlives the main
// window, so windows and dialogs only refer to it and never have to tear it down.
class Workspace {
 public:
  // Opens the data folder's template library (seeded with the bundled templates on first
  // start) and shows the engine's start page. `prompter` tells what fails and answers for
  // the engine.
  explicit Workspace(Prompter& prompter);
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  WebPreviewBrowser& Browser() const { return *browser_; }
  CPrzegladara& Engine() const { return *engine_; }

  PictureList pictures;
  // Reads the preview copies and row icons of the pictures while the windows go on.
  ListPictureReader reading{pictures};
  CTSerialProject project{pictures};
  // The list or an adjustment changed since the last open or save of a project.
  bool listChanged = false;
  ThumbnailOptions thumbnailOptions;
  std::string thumbnailFolder;
  CTRenamer renamerPattern;
  RenameRecord lastRename;  // the file renamer's last run, for "Undo last rename"
  SimpleWizardRecords simpleWizard;
  TableWizardRecords tableWizard;
  TagWizardRecords tagWizard;
  CTSerialWizard wizardSettings{simpleWizard, tableWizard, tagWizard};
  CTTempLibrary library;

 private:
  // The engine navigates the browser until its last moment, so it is declared after it.
  std::unique_ptr<WebPreviewBrowser> browser_;
  std::unique_ptr<CPrzegladara> engine_;
};

}  // namespace velmor
