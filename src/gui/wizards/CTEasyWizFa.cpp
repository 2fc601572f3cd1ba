/*
 * Shows one settings record as a form and keeps the two in step. Push writes the record into the
 * widgets and Pull reads the widgets back, so a handler that ends with Push must have the user's
 * input in the record by then. The handlers for the template, the layout numbers and the border
 * colour also rebuild the live preview, which is computed from the record and not from the
 * widgets. The constructor makes the widgets first, since Push and Pull use nearly all of them
 * without a null check.
 */
#include "gui/wizards/CTEasyWizFa.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "album/CPrzegladara.h"
#include "album/RunSettingsWrites.h"
#include "gui/ColorSwatch.h"
#include "gui/GuiText.h"
#include "gui/NumberEdit.h"

namespace velmor {
namespace {

QLineEdit* ReadOnlyEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  return edit;
}

QPushButton* Button(QWidget* parent, const QString& text, const QString& name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // In a dialog an auto-default button can be pressed by Enter, so a user who ends a number with
  // Enter could open a chooser.
  button->setAutoDefault(false);
  return button;
}

// A read-only path edit with its button beside it, in a titled group.
QGroupBox* PathGroup(QWidget* parent, const QString& title, QLineEdit* edit, QPushButton* button) {
  auto* group = new QGroupBox(title, parent);
  // The edit and the button were made with another parent; from here the group owns both.
  edit->setParent(group);
  button->setParent(group);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(edit, 1);
  layout->addWidget(button);
  return group;
}

}  // namespace

CTEasyWizFa::CTEasyWizFa(SimpleSettings& simple, CPrzegladara& engine, GuiServices& services,
                         std::function<bool(QWidget*)> chooseFromLibrary, QWidget* parent)
    // The header band with the title and the logo shows only on a step with a subtitle: this
    // one has a blank subtitle.
    : WizardPage(engine, services, false, tr("Simple Wizard"), QStringLiteral(" "), parent),
      simple_(simple),
      chooseFromLibrary_(std::move(chooseFromLibrary)) {
  setObjectName(QStringLiteral("CTEasyWizFa"));
  // A final page is one on which QWizard allows Finish.
  setFinalPage(true);
  Body()->addWidget(MakeSourceGroup());
  Body()->addWidget(MakeDestinationGroup());
  Body()->addWidget(MakeTemplateGroup());
  auto* options = new QHBoxLayout;
  options->addWidget(MakeLargePreviewGroup());
  options->addWidget(MakeTableGroup(), 1);
  Body()->addLayout(options);
  markup_ = new QCheckBox(tr("modern picture markup (sizes, alt text and lazy loading in the pages)"), this);
  markup_->setObjectName(QStringLiteral("modernMarkup"));
  // clicked comes only from the user, not from setChecked, so this box needs no Pushing() test.
  connect(markup_, &QCheckBox::clicked, this, [this] { Pull(); });
  Body()->addWidget(markup_);
  Body()->addStretch();

  // Every Simple album has this look, whatever another wizard left in the engine.
  SetPreviewSource([this] { return SimpleRunSettings(simple_); });
  engine_.runSettings = SimpleRunSettings(simple_);
  // The record must reach the widgets before ApplySourceRule, because that begins with a Pull: the
  // other way round, the blank widgets would overwrite the values kept from an earlier opening.
  // The preview comes last, when the record is settled.
  Push();
  ApplySourceRule();
  RebuildPreview();
}

QWidget* CTEasyWizFa::MakeSourceGroup() {
  auto* group = new QGroupBox(tr("Select pictures source type"), this);
  auto* fromList = new QRadioButton(tr("from picture list"), group);
  auto* fromFolder = new QRadioButton(tr("from folder"), group);
  fromList->setObjectName(QStringLiteral("fromPictureList"));
  fromFolder->setObjectName(QStringLiteral("fromFolder"));
  sourceGroup_ = new QButtonGroup(group);
  // The button ids are the SourceKind values, so Pull can cast checkedId() straight back.
  sourceGroup_->addButton(fromList, static_cast<int>(SourceKind::PictureList));
  sourceGroup_->addButton(fromFolder, static_cast<int>(SourceKind::Folder));
  // idClicked is not sent when Push checks a button, so the constructor calls ApplySourceRule
  // itself to set the Browse button's first state.
  connect(sourceGroup_, &QButtonGroup::idClicked, this, &CTEasyWizFa::ApplySourceRule);
  sourceFolder_ = ReadOnlyEdit(group, QStringLiteral("sourceFolder"));
  browseSource_ = Button(group, tr("Browse ..."), QStringLiteral("browseSource"));
  connect(browseSource_, &QPushButton::clicked, this,
          [this] { Browse(simple_.sourceFolder, tr("Choose Source Folder")); });

  auto* layout = new QGridLayout(group);
  layout->addWidget(fromList, 0, 0);
  layout->addWidget(fromFolder, 0, 1);
  layout->addWidget(sourceFolder_, 1, 0, 1, 2);
  layout->addWidget(browseSource_, 1, 2);
  layout->setColumnStretch(1, 1);
  return group;
}

QWidget* CTEasyWizFa::MakeDestinationGroup() {
  destination_ = ReadOnlyEdit(this, QStringLiteral("destinationFolder"));
  QPushButton* browse = Button(this, tr("Browse ..."), QStringLiteral("browseDestination"));
  connect(browse, &QPushButton::clicked, this,
          [this] { Browse(simple_.destinationFolder, tr("Choose Destination Folder")); });
  return PathGroup(this, tr("Select gallery destination folder"), destination_, browse);
}

QWidget* CTEasyWizFa::MakeTemplateGroup() {
  template_ = ReadOnlyEdit(this, QStringLiteral("templatePath"));
  QPushButton* library = Button(this, tr("From library"), QStringLiteral("fromLibrary"));
  // An empty function would throw when called, so without a library dialog the button stays
  // disabled and FromLibrary cannot be reached by a click.
  library->setEnabled(static_cast<bool>(chooseFromLibrary_));
  connect(library, &QPushButton::clicked, this, &CTEasyWizFa::FromLibrary);
  return PathGroup(this, tr("Select HTML template"), template_, library);
}

QWidget* CTEasyWizFa::MakeLargePreviewGroup() {
  auto* group = new QGroupBox(tr("Large preview"), this);
  largePreview_ = new QCheckBox(tr("use large preview"), group);
  largePreview_->setObjectName(QStringLiteral("useLargePreview"));
  // Unlike clicked, toggled is also sent by setChecked. Without the test, Push would set off a
  // Pull halfway through, and the rows, columns and markup not yet pushed would be read back from
  // the old widgets into the record.
  connect(largePreview_, &QCheckBox::toggled, this, [this] {
    if (!Pushing()) Pull();
  });
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(largePreview_);
  layout->addStretch();
  return group;
}

QWidget* CTEasyWizFa::MakeTableGroup() {
  auto* group = new QGroupBox(tr("Table options"), this);
  rows_ = NumberEdit(QStringLiteral("rows"), true, [this] { LayoutNumberTyped(); });
  columns_ = NumberEdit(QStringLiteral("columns"), true, [this] { LayoutNumberTyped(); });
  QPushButton* color = Button(group, tr("Border Color"), QStringLiteral("borderColor"));
  connect(color, &QPushButton::clicked, this, &CTEasyWizFa::ChooseBorderColor);
  swatch_ = new QLabel(group);
  swatch_->setObjectName(QStringLiteral("borderSwatch"));

  auto* layout = new QGridLayout(group);
  layout->addWidget(new QLabel(tr("num of rows : "), group), 0, 0);
  layout->addWidget(rows_, 0, 1);
  layout->addWidget(new QLabel(tr("num of columns : "), group), 1, 0);
  layout->addWidget(columns_, 1, 1);
  layout->addWidget(color, 0, 2);
  layout->addWidget(swatch_, 1, 2, Qt::AlignHCenter);
  // Column 3 holds nothing and takes the spare width, which keeps the edits and the colour button
  // together on the left.
  layout->setColumnStretch(3, 1);
  return group;
}

void CTEasyWizFa::Push() {
  const PushScope pushing(*this);
  const bool fromFolder = simple_.sourceKind == SourceKind::Folder;
  // Whatever is not Folder shows as the picture list, so one button is checked after each Push and
  // checkedId() is not -1 in Pull.
  sourceGroup_->button(static_cast<int>(fromFolder ? SourceKind::Folder : SourceKind::PictureList))->setChecked(true);
  sourceFolder_->setText(ToQt(simple_.sourceFolder));
  destination_->setText(ToQt(simple_.destinationFolder));
  template_->setText(ToQt(simple_.templatePath));
  // Only 1 counts as on here, while for the markup below anything but 0 does: a stored 2 would
  // leave this box clear and check the other. Pull writes back plain 0 or 1.
  largePreview_->setChecked(simple_.useLargePreview == 1);
  rows_->setText(QString::number(simple_.rows));
  columns_->setText(QString::number(simple_.columns));
  swatch_->setPixmap(ColorSwatch(simple_.tableBorderColor));
  markup_->setChecked(simple_.modernMarkup != 0);
}

void CTEasyWizFa::Pull() {
  simple_.sourceKind = static_cast<SourceKind>(sourceGroup_->checkedId());
  simple_.useLargePreview = largePreview_->isChecked() ? 1 : 0;
  simple_.modernMarkup = markup_->isChecked() ? 1 : 0;
  TakeNumber(rows_, simple_.rows);
  TakeNumber(columns_, simple_.columns);
}

void CTEasyWizFa::ApplySourceRule() {
  // The rule is read from the record, so the button just clicked must be pulled into it first.
  Pull();
  browseSource_->setEnabled(simple_.sourceKind == SourceKind::Folder);
}

// Lets the user choose a folder for `field`, which must be a member of the page's record for the
// closing Push to show it. The Pull before the chooser saves input that this Push would otherwise
// replace with older values. An empty answer leaves the field as it was.
void CTEasyWizFa::Browse(std::string& field, const QString& title) {
  Pull();
  const std::string chosen = ChooseFolder(title);
  if (!chosen.empty()) field = chosen;
  Push();
}

void CTEasyWizFa::FromLibrary() {
  // The answer is not looked at, so the preview is rebuilt and the page pushed even when no
  // template was chosen.
  chooseFromLibrary_(this);
  RebuildPreview();
  Push();
}

void CTEasyWizFa::LayoutNumberTyped() {
  Pull();
  RebuildPreview();
}

void CTEasyWizFa::ChooseBorderColor() {
  uint32_t chosen = 0;
  // Without a chosen colour the record, the swatch and the preview all stay as they are.
  if (!ChooseColour(chosen)) return;
  simple_.tableBorderColor = chosen;
  // There is no Push here, so the swatch is redrawn by hand; the Pull below then brings the
  // numbers into the record before the preview reads it.
  swatch_->setPixmap(ColorSwatch(simple_.tableBorderColor));
  Pull();
  RebuildPreview();
}

}  // namespace velmor
