#pragma once
#include <QDialog>
#include <string>

#include "album/WizardRecords.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmor {

class CPrzegladara;
class CTTempLibrary;
struct GuiServices;

// Who opens the library to choose a template, and what OK writes into: the engine and the
// records of the Table Based ("table") or Simple ("easy") wizard.
struct LibraryOpener {
  std::string wizardKind;
  TableWizardRecords& table;
  SimpleWizardRecords& simple;
  CPrzegladara& engine;
};

// "Template Library": the library's templates as small pictures with their names, in index
// order. Opened by a wizard it chooses a template (OK and Cancel); opened without a wizard it
// removes templates ("Remove" and "Close").
class CTLibrary : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kIconSide = 50;

  // `opener` null: removing mode.
  CTLibrary(CTTempLibrary& library, GuiServices& services, const LibraryOpener* opener, QWidget* parent);

  // The library dialog in choosing mode, opened by the wizard `wizardKind` ("table" or "easy");
  // true when OK chose a template (its values were written as ChooseLibraryTemplate does).
  static bool ChooseTemplate(QWidget* parent, CTTempLibrary& library, GuiServices& services,
                             const std::string& wizardKind, TableWizardRecords& table, SimpleWizardRecords& simple,
                             CPrzegladara& engine);

  bool RemoveMode() const { return opener_ == nullptr; }
  // True after an OK that wrote a chosen template.
  bool Chosen() const { return chosen_; }

  void accept() override;

 private:
  void FillList();
  // Selects the library template that is the opening wizard's template, if there is one.
  void MarkChosenTemplate();
  // The row of the selected template, or -1.
  int SelectedIndex() const;
  void SelectionChanged();
  void RemoveSelected();

  CTTempLibrary& library_;
  GuiServices& services_;
  const LibraryOpener* opener_;
  bool chosen_ = false;
  QListWidget* list_;
  QLineEdit* albumTitle_;
};

}  // namespace velmor
