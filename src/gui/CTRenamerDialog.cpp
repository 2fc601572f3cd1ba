#include "gui/CTRenamerDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/Prompter.h"
#include "gui/FileChooser.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/JobRunner.h"
#include "gui/NumberEdit.h"
#include "pictures/ThumbnailMaker.h"
#include "tools/CTRenamer.h"
#include "tools/FileRenamer.h"

namespace velmor {
namespace {

QLineEdit* NumberEdit(QWidget* parent, const QString& name) { return NewNumberEdit(parent, name, 80); }

}  // namespace

CTRenamerDialog::CTRenamerDialog(CTRenamer& pattern, Role role, GuiServices& services, QWidget* parent)
    : QDialog(parent), pattern_(pattern), role_(role), services_(services), sample_(new QLabel(this)) {
  setObjectName(QStringLiteral("renamerDialog"));
  setWindowTitle(QStringLiteral("File Renamer"));
  pattern_.designer = role == Role::Designer;
  if (role == Role::FileRenamer) pattern_.ResetPattern();

  auto* slotRow = new QHBoxLayout;
  const QStringList titles = {QStringLiteral("Start"), QStringLiteral("Middle"), QStringLiteral("End")};
  for (int i = 0; i < 3; ++i) {
    slots_[static_cast<size_t>(i)] = MakeSlot(titles[i], i);
    slotRow->addWidget(slots_[static_cast<size_t>(i)].group);
  }

  sample_->setObjectName(QStringLiteral("sampleName"));
  sample_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sample_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* sampleRow = new QHBoxLayout;
  sampleRow->addWidget(new QLabel(QStringLiteral("Sample name :"), this));
  sampleRow->addWidget(sample_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(slotRow);
  layout->addLayout(sampleRow);

  auto* bottom = new QHBoxLayout;
  if (role == Role::FileRenamer) {
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("folderEdit"));
    folder_->setReadOnly(true);
    folder_->setText(ToQt(pattern_.folder));
    auto* browse = new QPushButton(QStringLiteral("Browse ..."), this);
    browse->setObjectName(QStringLiteral("browseButton"));
    browse->setAutoDefault(false);
    auto* go = new QPushButton(QStringLiteral("Go!"), this);
    go->setObjectName(QStringLiteral("goButton"));
    go->setDefault(true);
    connect(browse, &QPushButton::clicked, this, &CTRenamerDialog::Browse);
    connect(go, &QPushButton::clicked, this, &CTRenamerDialog::Go);
    bottom->addWidget(new QLabel(QStringLiteral("Folder"), this));
    bottom->addWidget(folder_, 1);
    bottom->addWidget(browse);
    bottom->addWidget(go);
  } else {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CTRenamerDialog::Accept);
    bottom->addStretch();
    bottom->addWidget(ok);
  }
  layout->addLayout(bottom);

  Push();
  for (int i = 0; i < 3; ++i) ApplyEnabling(i);
  RefreshSample();
  setFixedSize(sizeHint());
}

CTRenamerDialog::SlotControls CTRenamerDialog::MakeSlot(const QString& title, int index) {
  SlotControls slot;
  slot.group = new QGroupBox(title, this);
  slot.type = new QComboBox(slot.group);
  slot.type->setEditable(true);
  slot.type->setInsertPolicy(QComboBox::NoInsert);
  slot.type->addItems({kSlotNotUsed, kSlotCounter, kSlotOriginalName, kSlotCustomName});
  slot.type->setObjectName(QStringLiteral("slotType%1").arg(index));

  slot.counterGroup = new QGroupBox(QStringLiteral("Counter"), slot.group);
  slot.start = NumberEdit(slot.counterGroup, QStringLiteral("start%1").arg(index));
  slot.increment = NumberEdit(slot.counterGroup, QStringLiteral("increment%1").arg(index));
  slot.digits = NumberEdit(slot.counterGroup, QStringLiteral("digits%1").arg(index));
  auto* counterForm = new QFormLayout(slot.counterGroup);
  counterForm->addRow(QStringLiteral("start from:"), slot.start);
  counterForm->addRow(QStringLiteral("increment by:"), slot.increment);
  counterForm->addRow(QStringLiteral("no of digits:"), slot.digits);

  slot.customLabel = new QLabel(QStringLiteral("Custom name:"), slot.group);
  slot.customText = new QLineEdit(slot.group);
  slot.customText->setObjectName(QStringLiteral("customText%1").arg(index));
  slot.randomButton = new QPushButton(QStringLiteral("Generate Random Name"), slot.group);
  slot.randomButton->setObjectName(QStringLiteral("randomButton%1").arg(index));
  slot.randomButton->setAutoDefault(false);

  auto* column = new QVBoxLayout(slot.group);
  column->addWidget(slot.type);
  column->addWidget(slot.counterGroup);
  column->addWidget(slot.customLabel);
  column->addWidget(slot.customText);
  column->addWidget(slot.randomButton);
  column->addStretch();

  connect(slot.type, &QComboBox::activated, this, [this, index] { TypeChosen(index); });
  connect(slot.customText, &QLineEdit::textChanged, this, &CTRenamerDialog::RefreshSample);
  connect(slot.start, &QLineEdit::textChanged, this, &CTRenamerDialog::RefreshSample);
  QLineEdit* digits = slot.digits;
  QLineEdit* increment = slot.increment;
  connect(digits, &QLineEdit::textChanged, this, [this, digits] { AtLeastOneTyped(digits, true); });
  connect(increment, &QLineEdit::textChanged, this, [this, increment] { AtLeastOneTyped(increment, false); });
  QLineEdit* custom = slot.customText;
  connect(slot.randomButton, &QPushButton::clicked, this, [custom] { custom->setText(kRandomCustomText); });
  return slot;
}

QString CTRenamerDialog::SampleText() const { return sample_->text(); }

void CTRenamerDialog::Push() {
  pushing_ = true;
  for (size_t i = 0; i < 3; ++i) {
    const NamingSlot& field = pattern_.slots[i];
    SlotControls& slot = slots_[i];
    slot.type->setCurrentText(ToQt(field.slotType));
    slot.start->setText(QString::number(field.counterStart));
    slot.increment->setText(QString::number(field.increment));
    slot.digits->setText(QString::number(field.digits));
    slot.customText->setText(ToQt(field.customText));
  }
  if (folder_) folder_->setText(ToQt(pattern_.folder));
  pushing_ = false;
}

void CTRenamerDialog::Pull() {
  for (size_t i = 0; i < 3; ++i) {
    NamingSlot& field = pattern_.slots[i];
    const SlotControls& slot = slots_[i];
    field.slotType = FromQt(slot.type->currentText());
    TakeNumber(slot.start, field.counterStart);
    TakeNumber(slot.increment, field.increment);
    TakeNumber(slot.digits, field.digits);
    field.customText = FromQt(slot.customText->text());
  }
}

bool CTRenamerDialog::CheckNumbers() {
  std::vector<QLineEdit*> edits;
  for (const SlotControls& slot : slots_) edits.insert(edits.end(), {slot.start, slot.increment, slot.digits});
  return AllNumbersGiven(edits, services_.prompter);
}

void CTRenamerDialog::ApplyEnabling(int index) {
  SlotControls& slot = slots_[static_cast<size_t>(index)];
  const std::string& type = pattern_.slots[static_cast<size_t>(index)].slotType;
  const bool counter = type == kSlotCounter;
  const bool custom = type == kSlotCustomName;
  slot.counterGroup->setEnabled(counter);
  slot.customLabel->setEnabled(custom);
  slot.customText->setEnabled(custom);
  slot.randomButton->setEnabled(custom);
}

void CTRenamerDialog::RefreshSample() {
  if (pushing_) return;
  Pull();
  pattern_.UpdateSample();
  sample_->setText(ToQt(pattern_.sample));
}

void CTRenamerDialog::TypeChosen(int index) {
  SlotControls& slot = slots_[static_cast<size_t>(index)];
  pattern_.slots[static_cast<size_t>(index)].slotType = FromQt(slot.type->currentText());
  ApplyEnabling(index);
  RefreshSample();
}

void CTRenamerDialog::AtLeastOneTyped(QLineEdit* edit, bool refreshSample) {
  if (pushing_) return;
  RaiseToOne(edit);  // comes back here with "1" first
  if (refreshSample) {
    RefreshSample();
  } else {
    Pull();
  }
}

void CTRenamerDialog::Accept() {
  if (!CheckNumbers()) return;
  Pull();
  if (!SettleVerdict(pattern_.ValidateOnOk(), services_.prompter)) return;
  RefreshSample();
  accept();
}

void CTRenamerDialog::Browse() {
  const std::string chosen = services_.files.ChooseFolder(kChooseFolderTitle);
  if (chosen.empty()) return;
  pattern_.folder = chosen;
  folder_->setText(ToQt(chosen));
}

void CTRenamerDialog::Go() {
  if (running_ || !CheckNumbers()) return;
  Pull();
  // The pattern's questions come before the progress window.
  if (!SettleVerdict(ValidateForRename(pattern_), services_.prompter)) return;
  running_ = true;
  std::vector<ItemFailure> failures;
  RunJob(this, tr("Renaming files"), [this, &failures](JobControl& job) {
    RenameFolder(pattern_.folder, pattern_, services_.prompter, &job);
    failures = job.Failures();
  });
  TellFailures(services_.prompter, failures, "files keep their names");
  running_ = false;
  Push();
  RefreshSample();
}

void CTRenamerDialog::reject() {
  if (running_) return;
  QDialog::reject();
}

}  // namespace velmor
