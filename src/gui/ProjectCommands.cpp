/*
 * Each command gets a path from services_.files and hands it to workspace_.project, clearing
 * listChanged only once that call has succeeded. A cancelled or failed command therefore leaves
 * the flag as it was, and MayClose, which reads it, still asks.
 */
#include "gui/ProjectCommands.h"

#include "core/Prompter.h"
#include "gui/BusyScope.h"
#include "gui/FileChooser.h"
#include "gui/FileFilter.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/Workspace.h"

namespace velmor {
namespace {

const char* const kProjectFilter = "Velmor Project files (*.vpf)|*.vpf||";

}  // namespace

bool ProjectCommands::Open() {
  const std::string path = services_.files.OpenFile(FromQt(tr("Open Project")), ChooserFilter(kProjectFilter));
  if (path.empty()) return false;
  BusyScope busy;
  if (!workspace_.project.OpenProject(path, services_.prompter)) return false;
  workspace_.listChanged = false;
  return true;
}

bool ProjectCommands::SaveAs() {
  const std::string path =
      services_.files.SaveFile(FromQt(tr("Save Project as ...")), ChooserFilter(kProjectFilter), kProjectExtension);
  // An empty path short-circuits the test, so a cancelled chooser starts no wait.
  if (path.empty() || !workspace_.reading.WaitWithProgress(owner_)) return false;
  BusyScope busy;
  if (!workspace_.project.SaveProject(path, services_.prompter)) return false;
  workspace_.listChanged = false;
  return true;
}

bool ProjectCommands::MayClose() {
  if (!workspace_.listChanged) return true;
  switch (services_.prompter.askSave(FromQt(tr("Save changes to the picture list?")), "")) {
    case SaveAnswer::Save:
      // A cancelled chooser or a failed write gives false here, so the window stays open.
      return SaveAs();
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace velmor
