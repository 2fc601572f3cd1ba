/*
 * Builds the wizard step that picks an album template and lays out the thumbnail table, and keeps
 * its controls in step with one TableSettings record held by reference. An edit of the table
 * fields runs Pull, which copies the controls into the record, and then RebuildPreview; Push goes
 * the other way. Text edits also signal when code sets their text, so Push mutes them with a
 * PushScope, while the radio buttons and check boxes use click signals that code does not trigger.
 * The template choosers and the colour choice write the record directly, which fixes their order
 * of Push and Pull.
 */
#include "gui/wizards/CWizFATumbOpt.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "album/WizardRecords.h"
#include "gui/ColorSwatch.h"
#include "gui/GuiText.h"
#include "gui/NumberEdit.h"

namespace velmor {
namespace {

QPushButton* Button(QWidget* parent, const QString& text, const QString& name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Push buttons in a dialog are auto-default, so without this Enter could click this button
  // instead of the wizard's own default one.
  button->setAutoDefault(false);
  return button;
}

// Three radio buttons in a row, with ids 0, 1, 2 as the alignment values.
QButtonGroup* AlignRadios(QWidget* parent, QGridLayout* grid, int row, const QStringList& texts,
                          const QString& namePrefix) {
  auto* group = new QButtonGroup(parent);
  for (int id = 0; id < texts.size(); ++id) {
    auto* radio = new QRadioButton(texts[id], parent);
    radio->setObjectName(namePrefix + QString::number(id));
    // Push looks the button up by this id and Pull casts the id back to the enum, so the order of
    // `texts` has to match the enum's values.
    group->addButton(radio, id);
    grid->addWidget(radio, row, 1 + id);
  }
  return group;
}

}  // namespace

CWizFATumbOpt::CWizFATumbOpt(TableSettings& table, CPrzegladara& engine, GuiServices& services,
                             LibraryChooser chooseFromLibrary, QWidget* parent)
    : WizardPage(engine, services, false, tr("Step 2"), tr("HTML display properties"), parent),
      table_(table),
      chooseFromLibrary_(std::move(chooseFromLibrary)) {
  setObjectName(QStringLiteral("CWizFATumbOpt"));
  Body()->addWidget(MakeTemplateGroup());
  auto* middle = new QHBoxLayout;
  middle->addWidget(MakeTableGroup());
  middle->addWidget(MakeAlignGroup(), 1);
  Body()->addLayout(middle);
  Body()->addWidget(MakeSizeGroups());
  markup_ = new QCheckBox(tr("modern picture markup (sizes, alt text and lazy loading in the pages)"), this);
  markup_->setObjectName(QStringLiteral("modernMarkup"));
  connect(markup_, &QCheckBox::clicked, this, [this] { Pull(); });
  Body()->addWidget(markup_);
  Body()->addStretch();
  // Has to come last: it writes to every control made above, and those pointers hold nothing
  // usable before that. The cell size edits get their enabled state only in Activated.
  Push();
}

QWidget* CWizFATumbOpt::MakeTemplateGroup() {
  auto* group = new QGroupBox(tr("Select HTML template"), this);
  template_ = new QLineEdit(group);
  template_->setObjectName(QStringLiteral("templatePath"));
  template_->setReadOnly(true);
  browse_ = Button(group, tr("Browse ..."), QStringLiteral("browseTemplate"));
  library_ = Button(group, tr("From library"), QStringLiteral("fromLibrary"));
  connect(browse_, &QPushButton::clicked, this, &CWizFATumbOpt::BrowseTemplate);
  connect(library_, &QPushButton::clicked, this, &CWizFATumbOpt::ChooseFromLibrary);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(template_, 1);
  layout->addWidget(browse_);
  layout->addWidget(library_);
  return group;
}

QWidget* CWizFATumbOpt::MakeTableGroup() {
  auto* group = new QGroupBox(tr("Table options"), this);
  rows_ = FieldEdit(QStringLiteral("rows"), true);
  columns_ = FieldEdit(QStringLiteral("columns"), true);
  spacing_ = FieldEdit(QStringLiteral("cellSpacing"), false);
  padding_ = FieldEdit(QStringLiteral("cellPadding"), false);
  border_ = FieldEdit(QStringLiteral("tableBorder"), false);
  borderColor_ = Button(group, tr("Border Color"), QStringLiteral("borderColorButton"));
  connect(borderColor_, &QPushButton::clicked, this, &CWizFATumbOpt::BorderColorClicked);
  swatch_ = new QLabel(group);
  swatch_->setObjectName(QStringLiteral("borderSwatch"));
  swatch_->setFixedSize(50, 10);

  auto* grid = new QGridLayout(group);
  const std::pair<QString, QLineEdit*> rows[] = {{tr("num of rows : "), rows_},
                                                 {tr("num of columns : "), columns_},
                                                 {tr("cell spacing :"), spacing_},
                                                 {tr("cell padding :"), padding_},
                                                 {tr("table border :"), border_}};
  int row = 0;
  for (const auto& [label, edit] : rows) {
    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(edit, row++, 1);
  }
  // The loop has used rows 0 to 4 for the five edits and left `row` at 5, so the colour button and
  // its swatch form the sixth row.
  grid->addWidget(borderColor_, row, 0);
  grid->addWidget(swatch_, row, 1);
  return group;
}

QWidget* CWizFATumbOpt::MakeAlignGroup() {
  auto* group = new QGroupBox(tr("Picture aligment"), this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(tr("Horizontal"), group), 0, 0);
  horizontal_ = AlignRadios(group, grid, 0, {tr("left"), tr("center"), tr("right")}, QStringLiteral("horizontal"));
  grid->addWidget(new QLabel(tr("Vertical"), group), 1, 0);
  vertical_ = AlignRadios(group, grid, 1, {tr("top"), tr("middle"), tr("bottom")}, QStringLiteral("vertical"));
  connect(horizontal_, &QButtonGroup::idClicked, this, [this] { FieldChanged(); });
  connect(vertical_, &QButtonGroup::idClicked, this, [this] { FieldChanged(); });
  return group;
}

QWidget* CWizFATumbOpt::MakeSizeGroups() {
  auto* tableGroup = new QGroupBox(tr("Table size"), this);
  // The table sizes are strings in the record and are checked as text, while the cell sizes below
  // are plain numbers. The member pointer tells the shared handler which field to restore.
  tableWidth_ = SizeTextEdit(QStringLiteral("tableWidth"), &TableSettings::tableWidth);
  tableHeight_ = SizeTextEdit(QStringLiteral("tableHeight"), &TableSettings::tableHeight);
  auto* tableLayout = new QGridLayout(tableGroup);
  tableLayout->addWidget(new QLabel(tr("width :"), tableGroup), 0, 0);
  tableLayout->addWidget(tableWidth_, 0, 1);
  tableLayout->addWidget(new QLabel(tr("height :"), tableGroup), 1, 0);
  tableLayout->addWidget(tableHeight_, 1, 1);

  auto* cellGroup = new QGroupBox(tr("Cell size"), this);
  proportional_ = new QCheckBox(tr("proportional"), cellGroup);
  proportional_->setObjectName(QStringLiteral("proportionalCells"));
  connect(proportional_, &QCheckBox::clicked, this, &CWizFATumbOpt::ProportionalClicked);
  cellWidth_ = FieldEdit(QStringLiteral("cellWidth"), false);
  cellHeight_ = FieldEdit(QStringLiteral("cellHeight"), false);
  auto* cellLayout = new QGridLayout(cellGroup);
  cellLayout->addWidget(proportional_, 0, 0, 1, 2);
  cellLayout->addWidget(new QLabel(tr("width :"), cellGroup), 1, 0);
  cellLayout->addWidget(cellWidth_, 1, 1);
  cellLayout->addWidget(new QLabel(tr("height :"), cellGroup), 2, 0);
  cellLayout->addWidget(cellHeight_, 2, 1);

  auto* area = new QWidget(this);
  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tableGroup, 1);
  layout->addWidget(cellGroup, 1);
  return area;
}

QLineEdit* CWizFATumbOpt::FieldEdit(const QString& name, bool atLeastOne) {
  return NumberEdit(name, atLeastOne, [this] { FieldChanged(); });
}

QLineEdit* CWizFATumbOpt::SizeTextEdit(const QString& name, std::string TableSettings::*field) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setMaximumWidth(80);
  connect(edit, &QLineEdit::textChanged, this, [this, field] {
    // Without this test the first setText of a Push would start a Pull halfway through, and
    // controls not yet written would put their old values back into the record.
    if (!Pushing()) SizeTextChanged(field);
  });
  return edit;
}

// PullForLeaving checks these before the page can be left. The two table sizes are missing because
// they hold text, and the cell sizes are listed whether or not proportional cells are on.
std::vector<QLineEdit*> CWizFATumbOpt::NumberEdits() const {
  return {rows_, columns_, spacing_, padding_, border_, cellWidth_, cellHeight_};
}

void CWizFATumbOpt::Push() {
  PushScope scope(*this);
  template_->setText(ToQt(table_.templatePath));
  rows_->setText(QString::number(table_.rows));
  columns_->setText(QString::number(table_.columns));
  spacing_->setText(QString::number(table_.cellSpacing));
  padding_->setText(QString::number(table_.cellPadding));
  border_->setText(QString::number(table_.tableBorder));
  swatch_->setPixmap(ColorSwatch(table_.tableBorderColor));
  // button() gives null for a value without a radio button, such as 3, and the group then stays as
  // it is. With nothing checked, checkedId() is -1 and Pull in turn leaves the record's alignment
  // alone.
  if (QAbstractButton* align = horizontal_->button(static_cast<int>(table_.horizontalAlign))) align->setChecked(true);
  if (QAbstractButton* align = vertical_->button(static_cast<int>(table_.verticalAlign))) align->setChecked(true);
  tableWidth_->setText(ToQt(table_.tableWidth));
  tableHeight_->setText(ToQt(table_.tableHeight));
  proportional_->setChecked(table_.proportionalCells != 0);
  cellWidth_->setText(QString::number(table_.cellWidth));
  cellHeight_->setText(QString::number(table_.cellHeight));
  markup_->setChecked(table_.modernMarkup != 0);
}

// Reads the whole page, whichever control changed. The border colour and templateFromLibrary have
// no control to read, so they keep what the handlers below stored.
void CWizFATumbOpt::Pull() {
  table_.templatePath = FromQt(template_->text());
  TakeNumber(rows_, table_.rows);
  TakeNumber(columns_, table_.columns);
  TakeNumber(spacing_, table_.cellSpacing);
  TakeNumber(padding_, table_.cellPadding);
  TakeNumber(border_, table_.tableBorder);
  if (horizontal_->checkedId() >= 0) table_.horizontalAlign = static_cast<HorizontalAlign>(horizontal_->checkedId());
  if (vertical_->checkedId() >= 0) table_.verticalAlign = static_cast<VerticalAlign>(vertical_->checkedId());
  table_.tableWidth = FromQt(tableWidth_->text());
  table_.tableHeight = FromQt(tableHeight_->text());
  table_.proportionalCells = proportional_->isChecked() ? 1 : 0;
  TakeNumber(cellWidth_, table_.cellWidth);
  TakeNumber(cellHeight_, table_.cellHeight);
  table_.modernMarkup = markup_->isChecked() ? 1 : 0;
}

void CWizFATumbOpt::Activated() {
  // Refreshes the controls first, as the record is shared and may have changed while another step
  // was current.
  Push();
  EnableCellSize();
  RebuildPreview();
}

// Decides from the record and not from the check box, so a caller has to Pull or Push before it.
void CWizFATumbOpt::EnableCellSize() {
  cellWidth_->setEnabled(table_.proportionalCells == 0);
  cellHeight_->setEnabled(table_.proportionalCells == 0);
}

void CWizFATumbOpt::BrowseTemplate() {
  // Stores the controls first, so that the Push at the end, which also runs after a cancel, writes
  // back current values.
  Pull();
  const std::string chosen = ChooseFile(tr("Select HTML template"), kTemplateFilter);
  if (!chosen.empty()) {
    table_.templatePath = chosen;
    table_.templateFromLibrary = 0;
    RebuildPreview();
  }
  Push();
}

void CWizFATumbOpt::ChooseFromLibrary() {
  if (chooseFromLibrary_ && chooseFromLibrary_(this)) {
    // The chooser has already changed the record while the controls still show the old template.
    // Push has to run before any Pull, or the old path would overwrite the new one; after it the
    // closing Pull reads back the same path. Without a chooser the button only pulls.
    Push();
    table_.templateFromLibrary = 1;
    RebuildPreview();
  }
  Pull();
}

void CWizFATumbOpt::FieldChanged() {
  Pull();
  RebuildPreview();
}

// A table size keeps its last acceptable text.
void CWizFATumbOpt::SizeTextChanged(std::string TableSettings::*field) {
  // Saved before Pull overwrites it. If "100" was accepted and the next key gives a text that
  // ValidateSizeText refuses, the field goes back to "100" and Push shows it again, without a
  // second call here because the page is pushing.
  const std::string remembered = table_.*field;
  Pull();
  if (ValidateSizeText(table_.*field)) {
    RebuildPreview();
  } else {
    table_.*field = remembered;
    Push();
  }
}

void CWizFATumbOpt::ProportionalClicked() {
  // Comes first because EnableCellSize reads the new choice from the record.
  Pull();
  EnableCellSize();
  RebuildPreview();
}

void CWizFATumbOpt::BorderColorClicked() {
  // The colour goes straight into the record, and the swatch is only a picture of it, so Pull
  // cannot overwrite the choice.
  if (!ChooseColour(table_.tableBorderColor)) return;
  swatch_->setPixmap(ColorSwatch(table_.tableBorderColor));
  Pull();
  RebuildPreview();
}

}  // namespace velmor
