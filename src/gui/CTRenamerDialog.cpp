/*
 * Edits a naming pattern of three slots and, in the file renamer role, also renames a folder's
 * files with it. An edit is pulled into the pattern, the sample name is made again, and the list
 * of planned renames is rebuilt where there is one. pushing_ holds this chain back while Push
 * fills the controls from the pattern. Go validates the pattern, rebuilds the plan, asks one
 * question and runs that same plan as a job; what it records in lastRename_ is what Undo reverses.
 * The folder field, the list and the undo button are made only for the renamer role, so shared
 * code tests for them.
 */
#include "gui/CTRenamerDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "core/HeldMessages.h"
#include "core/Prompter.h"
#include "gui/EngineText.h"
#include "gui/FileChooser.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/JobRunner.h"
#include "gui/NumberEdit.h"
#include "gui/SessionSettings.h"
#include "pictures/ThumbnailMaker.h"
#include "tools/CTRenamer.h"

namespace velmor {
namespace {

QLineEdit* NumberEdit(QWidget* parent, const QString& name) { return NewNumberEdit(parent, name, 80); }

// The renamer's folder chooser shares its title with the thumbnails' destination folder, yet
// remembers a folder of its own.
const QString kRenamerFolders = QStringLiteral("renamer");

}  // namespace

// A record passed in by the caller outlives the dialog, so a rename can still be undone at a later
// opening. Without one the dialog uses its own record, and the chance to undo ends with the
// dialog.
CTRenamerDialog::CTRenamerDialog(CTRenamer& pattern, Role role, GuiServices& services, QWidget* parent,
                                 RenameRecord* lastRename)
    : QDialog(parent),
      pattern_(pattern),
      role_(role),
      services_(services),
      sample_(new QLabel(this)),
      lastRename_(lastRename ? lastRename : &ownRecord_) {
  setObjectName(QStringLiteral("renamerDialog"));
  setWindowTitle(tr("File Renamer"));
  pattern_.designer = role == Role::Designer;
  // The renamer starts from a reset pattern; the designer goes on with the one its caller handed
  // in.
  if (role == Role::FileRenamer) pattern_.ResetPattern();

  auto* slotRow = new QHBoxLayout;
  const QStringList titles = {tr("Start"), tr("Middle"), tr("End")};
  for (int i = 0; i < 3; ++i) {
    slots_[static_cast<size_t>(i)] = MakeSlot(titles[i], i);
    slotRow->addWidget(slots_[static_cast<size_t>(i)].group);
  }

  sample_->setObjectName(QStringLiteral("sampleName"));
  sample_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sample_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* sampleRow = new QHBoxLayout;
  sampleRow->addWidget(new QLabel(tr("Sample name :"), this));
  sampleRow->addWidget(sample_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(slotRow);
  layout->addLayout(sampleRow);
  if (role == Role::FileRenamer) {
    MakeToolRows(layout);
  } else {
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CTRenamerDialog::Accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    // The designer grows with a longer sample name and is never smaller than its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }

  // pushing_ keeps Push from refreshing anything, so the enabling and the sample follow by hand.
  // MakeToolRows has run by now, which lets RefreshSample fill the list as well.
  Push();
  for (int i = 0; i < 3; ++i) ApplyEnabling(i);
  RefreshSample();
}

void CTRenamerDialog::MakeToolRows(QBoxLayout* layout) {
  folder_ = new QLineEdit(this);
  folder_->setObjectName(QStringLiteral("folderEdit"));
  folder_->setReadOnly(true);
  folder_->setFocusPolicy(Qt::ClickFocus);  // selectable, but no tab stop
  folder_->setText(ToQt(pattern_.folder));
  auto* browse = new QPushButton(tr("Browse ..."), this);
  browse->setObjectName(QStringLiteral("browseButton"));
  // Keeps Enter on "Go!", the default button, and away from the folder chooser.
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &CTRenamerDialog::Browse);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(tr("Folder"), this));
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  layout->addLayout(folderRow);

  plan_ = new QTreeWidget(this);
  plan_->setObjectName(QStringLiteral("renamePlan"));
  plan_->setHeaderLabels({tr("Old name"), tr("New name")});
  plan_->setRootIsDecorated(false);
  plan_->setUniformRowHeights(true);
  plan_->setSelectionMode(QAbstractItemView::NoSelection);
  plan_->setMinimumHeight(160);
  // Names are shown whole: the columns fit them and the list scrolls sideways.
  plan_->header()->setStretchLastSection(false);
  planSummary_ = new QLabel(this);
  planSummary_->setObjectName(QStringLiteral("planSummary"));
  layout->addWidget(plan_, 1);
  layout->addWidget(planSummary_);

  undo_ = new QPushButton(tr("Undo last rename"), this);
  undo_->setObjectName(QStringLiteral("undoButton"));
  undo_->setAutoDefault(false);
  // Can be enabled from the start when the caller's record still holds an earlier rename.
  undo_->setEnabled(!lastRename_->Empty());
  connect(undo_, &QPushButton::clicked, this, &CTRenamerDialog::Undo);
  auto* go = new QPushButton(tr("Go!"), this);
  go->setObjectName(QStringLiteral("goButton"));
  go->setDefault(true);
  connect(go, &QPushButton::clicked, this, &CTRenamerDialog::Go);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(undo_);
  buttons->addStretch();
  buttons->addWidget(go);
  layout->addLayout(buttons);
}

CTRenamerDialog::SlotControls CTRenamerDialog::MakeSlot(const QString& title, int index) {
  SlotControls slot;
  slot.group = new QGroupBox(title, this);
  slot.type = new QComboBox(slot.group);
  slot.type->setEditable(true);
  slot.type->setInsertPolicy(QComboBox::NoInsert);
  slot.type->addItems({kSlotNotUsed, kSlotCounter, kSlotOriginalName, kSlotCustomName});
  slot.type->setObjectName(QStringLiteral("slotType%1").arg(index));

  slot.counterGroup = new QGroupBox(tr("Counter"), slot.group);
  slot.start = NumberEdit(slot.counterGroup, QStringLiteral("start%1").arg(index));
  slot.increment = NumberEdit(slot.counterGroup, QStringLiteral("increment%1").arg(index));
  slot.digits = NumberEdit(slot.counterGroup, QStringLiteral("digits%1").arg(index));
  auto* counterForm = new QFormLayout(slot.counterGroup);
  counterForm->addRow(tr("start from:"), slot.start);
  counterForm->addRow(tr("increment by:"), slot.increment);
  counterForm->addRow(tr("no of digits:"), slot.digits);

  slot.customLabel = new QLabel(tr("Custom name:"), slot.group);
  slot.customText = new QLineEdit(slot.group);
  slot.customText->setObjectName(QStringLiteral("customText%1").arg(index));
  slot.randomButton = new QPushButton(tr("Generate Random Name"), slot.group);
  slot.randomButton->setObjectName(QStringLiteral("randomButton%1").arg(index));
  slot.randomButton->setAutoDefault(false);

  auto* column = new QVBoxLayout(slot.group);
  column->addWidget(slot.type);
  column->addWidget(slot.counterGroup);
  column->addWidget(slot.customLabel);
  column->addWidget(slot.customText);
  column->addWidget(slot.randomButton);
  column->addStretch();

  // The lambda takes the slot's index, not the controls, because slots_ gets this slot only after
  // MakeSlot has returned.
  connect(slot.type, &QComboBox::activated, this, [this, index] { TypeChosen(index); });
  connect(slot.customText, &QLineEdit::textChanged, this, &CTRenamerDialog::RefreshSample);
  connect(slot.start, &QLineEdit::textChanged, this, &CTRenamerDialog::RefreshSample);
  // The lambdas need copies of these pointers: slot is a local that is returned by value, so a
  // reference to it would dangle once this method ends.
  QLineEdit* digits = slot.digits;
  QLineEdit* increment = slot.increment;
  connect(digits, &QLineEdit::textChanged, this, [this, digits] { AtLeastOneTyped(digits, true); });
  // A new increment is only read into the pattern; sample and list stay as they are until the next
  // refresh, which Go makes at the latest.
  connect(increment, &QLineEdit::textChanged, this, [this, increment] { AtLeastOneTyped(increment, false); });
  QLineEdit* custom = slot.customText;
  // Setting the text fires textChanged, which refreshes the sample, so the button needs no call of
  // its own.
  connect(slot.randomButton, &QPushButton::clicked, this, [custom] { custom->setText(kRandomCustomText); });
  return slot;
}

QString CTRenamerDialog::SampleText() const { return sample_->text(); }

// Without pushing_, filling the first slot would run RefreshSample, whose Pull would store the
// still unfilled controls of the later slots over the pattern.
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
  // The designer has no folder field.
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

// Collects all nine number edits, three for each slot, whether or not the slot is in use as a
// counter.
bool CTRenamerDialog::CheckNumbers() {
  std::vector<QLineEdit*> edits;
  for (const SlotControls& slot : slots_) edits.insert(edits.end(), {slot.start, slot.increment, slot.digits});
  return AllNumbersGiven(edits, services_.prompter);
}

// Goes by the type in the pattern, not the one in the list, so the pattern must be up to date
// before the call. A type that is neither counter nor custom name disables both sets of controls.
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

// The common end of nearly all edits. In the renamer it plans the folder again at each call, hence
// at each keystroke in a connected field; the designer has no list and stops at the sample.
void CTRenamerDialog::RefreshSample() {
  if (pushing_) return;
  Pull();
  pattern_.UpdateSample();
  sample_->setText(ToQt(pattern_.sample));
  if (plan_) RefreshPlan();
}

void CTRenamerDialog::TypeChosen(int index) {
  SlotControls& slot = slots_[static_cast<size_t>(index)];
  // Stored ahead of the Pull in RefreshSample because ApplyEnabling reads it from the pattern.
  pattern_.slots[static_cast<size_t>(index)].slotType = FromQt(slot.type->currentText());
  ApplyEnabling(index);
  RefreshSample();
}

void CTRenamerDialog::AtLeastOneTyped(QLineEdit* edit, bool refreshSample) {
  if (pushing_) return;
  // The nested call runs to its end inside this one. The outer call then reads the same text
  // again, which changes nothing further.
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
  // The verdict is on the pattern, so Pull comes first. If it is not settled, the dialog stays
  // open.
  if (!SettleVerdict(pattern_.ValidateOnOk(), services_.prompter)) return;
  // Brings pattern_.sample up to date before the dialog closes, since an increment edit leaves it
  // alone and CTOptionDialog copies it after OK.
  RefreshSample();
  accept();
}

void CTRenamerDialog::Browse() {
  // Starts in the folder renamed in last, in this run or an earlier one.
  const std::string start = pattern_.folder.empty() ? FromQt(LastFolder(kRenamerFolders)) : pattern_.folder;
  // An empty result means no folder was chosen; pattern, field and remembered folder then stay as
  // they were.
  const std::string chosen = services_.files.ChooseFolderIn(start, FromQt(EngineText(kChooseFolderTitle)));
  if (chosen.empty()) return;
  RememberFolder(kRenamerFolders, ToQt(chosen));
  pattern_.folder = chosen;
  folder_->setText(ToQt(chosen));
  RefreshPlan();
}

// Rebuilds the list and returns the very plan it shows, so that Go can run what the user has seen.
std::vector<PlannedRename> CTRenamerDialog::RefreshPlan() {
  std::vector<PlannedRename> plan;
  // With no folder the planning is skipped, because it would tell the user that the folder is
  // missing, and this method runs while the user is still typing a pattern.
  if (!pattern_.folder.empty()) plan = PlanRenameFolder(pattern_.folder, pattern_, services_.prompter);
  plan_->clear();
  int renamed = 0;
  for (const PlannedRename& file : plan) {
    auto* row = new QTreeWidgetItem(plan_, {ToQt(file.oldName), ToQt(file.newName)});
    // The flag counts as 1 or 0. With five files of which two keep their names, renamed ends at 3
    // and the summary reads "3 of 5 files get a new name."
    renamed += file.wouldRename;
    if (file.wouldRename) continue;
    row->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
    row->setToolTip(1, tr("Keeps its name: the new name is taken or is no file name"));
  }
  // Sized after the rows are in, since the widths come from the contents.
  plan_->resizeColumnToContents(0);
  plan_->resizeColumnToContents(1);
  planSummary_->setText(plan.empty() ? QString() : tr("%1 of %2 files get a new name.").arg(renamed).arg(plan.size()));
  return plan;
}

// Takes the counts from the summary label, so RefreshPlan must have run just before.
bool CTRenamerDialog::ConfirmRename() {
  const QString question =
      tr("Rename the files in \"%1\" as listed?").arg(ToQt(pattern_.folder)) + QLatin1Char('\n') + planSummary_->text();
  return services_.prompter.ask(FromQt(question), FromQt(windowTitle()));
}

void CTRenamerDialog::Go() {
  // running_ turns away a second start while a job is under way.
  if (running_ || !CheckNumbers()) return;
  Pull();
  const PatternVerdict verdict = ValidateForRename(pattern_);
  // AskOverwrite is held back until the list is fresh, so that its question is about what the list
  // shows. Other verdicts are settled here, before a folder is looked at.
  if (verdict != PatternVerdict::AskOverwrite && !SettleVerdict(verdict, services_.prompter)) return;
  if (pattern_.folder.empty()) {
    PlanRenameFolder(pattern_.folder, pattern_, services_.prompter);  // tells that the folder is missing
    return;
  }
  // The list is brought up to date, and the run renames what it shows.
  const std::vector<PlannedRename> plan = RefreshPlan();
  // A plan without files ends here with no question asked. Files that would keep their names still
  // count as part of the plan.
  if (plan.empty()) return;
  // One question: the pattern's own warning where it has one, else the confirmation.
  const bool confirmed =
      verdict == PatternVerdict::AskOverwrite ? SettleVerdict(verdict, services_.prompter) : ConfirmRename();
  if (!confirmed) return;
  // From here until the flag drops, Go returns at once and reject() refuses to close the dialog.
  running_ = true;
  std::vector<ItemFailure> failures;
  HeldMessages messages(services_.prompter);
  // plan, failures and messages are captured by reference, so this relies on RunJob not returning
  // before the job has ended.
  RunJob(this, tr("Renaming files"), [this, &plan, &failures, &messages](JobControl& job) {
    RenameAsPlanned(pattern_.folder, plan, messages, &job, lastRename_);
    failures = job.Failures();
  });
  // The messages held during the job are let out first, then the list of failures, both after the
  // job is over.
  messages.Release();
  TellFailures(services_.prompter, failures, FromQt(tr("files keep their names")));
  running_ = false;
  // Asks the record instead of assuming success, because a run may have renamed nothing.
  undo_->setEnabled(!lastRename_->Empty());
  // Push shows the pattern as the run left it but refreshes nothing, so RefreshSample follows; it
  // also lists the folder again, now with the new names.
  Push();
  RefreshSample();
}

void CTRenamerDialog::Undo() {
  std::vector<ItemFailure> notUndone;
  const int undone = UndoRename(*lastRename_, notUndone);
  QString report = tr("Files renamed back : %1").arg(undone);
  // An empty report means that every file went back; it decides both the added text and the icon.
  const std::string failures = FailureReport(notUndone, FromQt(tr("files could not be renamed back")));
  if (!failures.empty()) report += QStringLiteral("\n\n") + ToQt(failures);
  services_.prompter.tell(FromQt(report), "", failures.empty() ? PromptIcon::Information : PromptIcon::Warning);
  // The button stays enabled only if the record still holds something after the attempt.
  undo_->setEnabled(!lastRename_->Empty());
  RefreshPlan();
}

// Escape and the close box arrive here. Closing during a run would let the dialog go while Go is
// still working with its members.
void CTRenamerDialog::reject() {
  if (running_) return;
  QDialog::reject();
}

}  // namespace velmor
