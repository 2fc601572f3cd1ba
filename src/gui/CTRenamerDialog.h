#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "tools/FileRenamer.h"

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace velmor {

class CTRenamer;
struct GuiServices;

// "File Renamer": edits a naming pattern in one of two roles. As the designer (opened by the
// thumbnail options and the album pages) it has an OK button that checks the pattern; as
// the File Renamer tool it resets the pattern when it opens and renames every file of a
// folder with "Go!". The tool lists the planned old and new names as the pattern and folder
// change, asks once before it renames, and can give the files of its last run their old
// names back. Every change of a control is read into the pattern at once, so closing
// without OK keeps what was typed; owners take the sample only after OK.
class CTRenamerDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Role { Designer, FileRenamer };

  // `lastRename` keeps the record of the tool's last run beyond this dialog (for the rest of
  // the session); without one the dialog keeps it while it is open.
  CTRenamerDialog(CTRenamer& pattern, Role role, GuiServices& services, QWidget* parent,
                  RenameRecord* lastRename = nullptr);

  // The controls of one slot ("Start", "Middle", "End").
  struct SlotControls {
    QGroupBox* group = nullptr;
    QComboBox* type = nullptr;
    QGroupBox* counterGroup = nullptr;
    QLineEdit* start = nullptr;
    QLineEdit* increment = nullptr;
    QLineEdit* digits = nullptr;
    QLabel* customLabel = nullptr;
    QLineEdit* customText = nullptr;
    QPushButton* randomButton = nullptr;
  };
  const SlotControls& Slot(int index) const { return slots_[static_cast<size_t>(index)]; }
  QString SampleText() const;
  // The plan shown: old name and new name of each file, in the order they are renamed.
  QTreeWidget* PlanList() const { return plan_; }
  // Refused while a run is in progress.
  void reject() override;

 private:
  SlotControls MakeSlot(const QString& title, int index);
  void Push();
  // Reads every control into the pattern; an empty number edit keeps its field.
  void Pull();
  bool CheckNumbers();
  void ApplyEnabling(int index);
  void RefreshSample();
  void TypeChosen(int index);
  void AtLeastOneTyped(QLineEdit* edit, bool refreshSample);
  void Accept();
  void MakeToolRows(QBoxLayout* layout);
  void Browse();
  // Lists what "Go!" would do now; the plan (empty without a folder or files).
  std::vector<PlannedRename> RefreshPlan();
  // Asks once before the run, with the folder and the plan's summary.
  bool ConfirmRename();
  void Go();
  void Undo();

  CTRenamer& pattern_;
  Role role_;
  GuiServices& services_;
  std::array<SlotControls, 3> slots_;
  QLabel* sample_;
  QLineEdit* folder_ = nullptr;
  QTreeWidget* plan_ = nullptr;
  QLabel* planSummary_ = nullptr;
  QPushButton* undo_ = nullptr;
  RenameRecord ownRecord_;
  RenameRecord* lastRename_;
  bool pushing_ = false;
  bool running_ = false;
};

}  // namespace velmor
