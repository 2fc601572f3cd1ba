#pragma once
#include <QCoreApplication>

class QWidget;

namespace velmor {

class Workspace;
struct GuiServices;

// Opening and saving the picture list as a project, and keeping unsaved work from being lost:
// the list counts as changed (Workspace::listChanged) from any add, delete, move or adjustment
// until a project is opened or saved, and leaving then asks whether to save it first.
class ProjectCommands {
  Q_DECLARE_TR_FUNCTIONS(ProjectCommands)

 public:
  // `owner` is the window the progress of a wait for the pictures shows over.
  ProjectCommands(GuiServices& services, Workspace& workspace, QWidget* owner)
      : services_(services), workspace_(workspace), owner_(owner) {}

  // Asks for a project file and replaces the list with it; true when it did.
  bool Open();
  // Asks for a path and saves the list there once every picture of it is read (their size
  // texts are stored; a file that is no picture leaves the list first); true when the
  // project was written.
  bool SaveAs();
  // Whether the window may close: without changes at once; otherwise after the user chose
  // Discard, or Save and the save succeeded.
  bool MayClose();

 private:
  GuiServices& services_;
  Workspace& workspace_;
  QWidget* owner_;
};

}  // namespace velmor
