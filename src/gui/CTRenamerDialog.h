#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

class CTRenamer;
struct GuiServices;

// "File Renamer": edits a naming pattern in one of two roles. As the designer (opened by the
// thumbnail options and the album pages) it has an OK button that checks the pattern; as
// the File Renamer tool it resets the pattern when it opens and renames every file of a
// folder with "Go!". Every change of a control is read into the pattern at once, so closing
// without OK keeps what was typed; owners take the sample only after OK.
class CTRenamerDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Role { Designer, FileRenamer };

  CTRenamerDialog(CTRenamer& pattern, Role role, GuiServices& services, QWidget* parent);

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
  void Browse();
  void Go();

  CTRenamer& pattern_;
  Role role_;
  GuiServices& services_;
  std::array<SlotControls, 3> slots_;
  QLabel* sample_;
  QLineEdit* folder_ = nullptr;
  bool pushing_ = false;
  bool running_ = false;
};

}  // namespace velmor
