#pragma once
#include <QCoreApplication>
#include <functional>
#include <string>

#include "gui/wizards/WizardLinks.h"

class QUrl;
class QWidget;

namespace velmor {

class Workspace;
struct GuiServices;

// The main window's album commands: the three wizards, the wizard settings file and the
// template library dialogs, each shown modally over `parent`. `openUrl` is the window's
// opener for addresses, read at every opening.
class AlbumCommands {
  Q_DECLARE_TR_FUNCTIONS(AlbumCommands)

 public:
  AlbumCommands(GuiServices& services, Workspace& workspace, QWidget* parent,
                const std::function<bool(const QUrl&)>& openUrl)
      : services_(services), workspace_(workspace), parent_(parent), openUrl_(openUrl) {}

  // Each wizard opens with the engine's view on its template, which the wizard then replaces by
  // the preview of its records; on the start page before a template was chosen.
  void SimpleWizard();
  void TableBasedWizard();
  void TagWizard();
  void OpenWizardSettings();
  void SaveWizardSettings();
  void AddTemplate();
  void RemoveTemplate();

 private:
  void ShowWizardTemplate(const std::string& templatePath);
  // The links of a wizard sheet that chooses templates from the library as `wizardKind`.
  WizardLinks LinksForWizards(const char* wizardKind);
  // A wizard's Finish waits until the list's pictures are read.
  std::function<bool(JobControl&)> WaitForPictures();

  GuiServices& services_;
  Workspace& workspace_;
  QWidget* parent_;
  const std::function<bool(const QUrl&)>& openUrl_;
};

}  // namespace velmor
