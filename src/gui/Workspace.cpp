/*
 * Sets up the run's shared state: the engine is built over the browser view and shows its start
 * page, then the template library is opened. A failure there is only told, and construction goes
 * on.
 */
#include "gui/Workspace.h"

#include <QCoreApplication>

#include "album/CPrzegladara.h"
#include "core/FolderListing.h"
#include "core/Prompter.h"
#include "gui/GuiText.h"
#include "gui/WebPreviewBrowser.h"
#include "library/LibrarySeeding.h"

namespace velmor {

Workspace::Workspace(Prompter& prompter)
    : library(DataFolder()),
      browser_(std::make_unique<WebPreviewBrowser>()),
      engine_(std::make_unique<CPrzegladara>(prompter, browser_.get())) {
  engine_->ShowStartPage();
  std::string error;
  if (!OpenTemplateLibrary(library, ProgramFolder() + "templates/", error)) {
    const QString message =
        QCoreApplication::translate("velmor::Workspace", "The template library could not be opened: %1");
    prompter.tell(FromQt(message.arg(ToQt(error))), "", PromptIcon::Error);
  }
}

// Defined here because the unique pointers need the full types of the engine and the browser to
// delete them.
Workspace::~Workspace() = default;

}  // namespace velmor
