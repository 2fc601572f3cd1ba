#pragma once
#include <QDialog>

class QLineEdit;
class QTreeWidget;

namespace velmor {

struct GuiServices;

// "Find and Replace": replaces the first occurrence of a text in each line of a list of text
// files. The list and both texts stay between openings; OK runs the replacement and leaves
// the dialog open.
class CTFindReplace : public QDialog {
  Q_OBJECT
 public:
  CTFindReplace(GuiServices& services, QWidget* parent);

  QStringList Files() const;
  // Refused while a run is in progress.
  void reject() override;

 private:
  void AddFiles();
  void DeleteFiles();
  void Replace();

  GuiServices& services_;
  QTreeWidget* files_;
  QLineEdit* find_;
  QLineEdit* replace_;
};

}  // namespace velmor
