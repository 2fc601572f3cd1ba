/*
 * Edits a ThumbnailOptions record that belongs to the caller. Push copies the record into the
 * controls and Pull copies the controls back; pushing_ is up while Push works, so that the change
 * signals it causes do not write half-filled controls into the record. Number edits, the type list
 * and the quality slider write to the record as they change, while the border box and the resize
 * buttons are read at the next Pull. Commands that need complete values run CheckNumbers, then
 * Pull, then the type check, in that order. Closing by OK or Cancel ends in done(), which saves
 * the record.
 */
#include "gui/CTOptionDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/Prompter.h"
#include "gui/CTRenamerDialog.h"
#include "gui/ColorChooser.h"
#include "gui/ColorSwatch.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "gui/NumberEdit.h"
#include "gui/SessionSettings.h"
#include "imaging/PictureFormats.h"
#include "pictures/ThumbnailOptions.h"

namespace velmor {
namespace {

QLineEdit* NumberEdit(QWidget* parent, const QString& name) { return NewNumberEdit(parent, name, 70); }

}  // namespace

CTOptionDialog::CTOptionDialog(ThumbnailOptions& options, const PictureList& pictures, GuiServices& services,
                               Commands commands, QWidget* parent)
    : QDialog(parent), options_(options), pictures_(pictures), services_(services), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("optionDialog"));
  setWindowTitle(tr("Thumbnail Options"));
  // Has to come before the Push at the end of the constructor, so that the controls start from the
  // stored values.
  LoadThumbnailOptions(options_);

  auto* settings = new QVBoxLayout;
  settings->addWidget(MakeTypeGroup());
  settings->addWidget(MakeSizeGroup());
  settings->addWidget(MakeQualityGroup());
  settings->addWidget(MakeBorderGroup());
  settings->addWidget(MakeNameGroup());

  auto* previewGroup = new QGroupBox(tr("Preview"), this);
  preview_ = new QLabel(previewGroup);
  preview_->setObjectName(QStringLiteral("optionsPreview"));
  preview_->setFixedSize(kOptionsPreviewWidth, kOptionsPreviewHeight);
  auto* previewLayout = new QVBoxLayout(previewGroup);
  previewLayout->addWidget(preview_, 0, Qt::AlignHCenter);
  previewLayout->addStretch();

  auto* destination =
      new QPushButton(QIcon(QStringLiteral(":/icons/destination-folder.svg")), tr("Dest. Folder"), this);
  auto* make = new QPushButton(QIcon(QStringLiteral(":/icons/thumbnails.svg")), tr("Make Thumbnails"), this);
  destination->setObjectName(QStringLiteral("destFolderButton"));
  make->setObjectName(QStringLiteral("makeThumbnailsButton"));
  // Push buttons in a dialog are auto-default unless told otherwise; with this off, Enter in a
  // field goes to OK and does not start one of these commands.
  for (QPushButton* button : {destination, make}) button->setAutoDefault(false);
  connect(destination, &QPushButton::clicked, this, &CTOptionDialog::ChooseDestination);
  connect(make, &QPushButton::clicked, this, &CTOptionDialog::MakeThumbnails);

  auto* side = new QVBoxLayout;
  side->addWidget(previewGroup);
  side->addWidget(destination);
  side->addWidget(make);
  side->addStretch();

  auto* columns = new QHBoxLayout;
  columns->addLayout(settings, 1);
  columns->addLayout(side);

  // A long path scrolls in its field instead of widening the dialog.
  destination_ = new QLineEdit(this);
  destination_->setObjectName(QStringLiteral("destinationFolder"));
  destination_->setReadOnly(true);
  destination_->setFocusPolicy(Qt::ClickFocus);  // selectable, but no tab stop
  destination_->setPlaceholderText(tr("no folder chosen yet"));
  auto* destinationRow = new QHBoxLayout;
  destinationRow->addWidget(new QLabel(tr("Destination folder :"), this));
  destinationRow->addWidget(destination_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CTOptionDialog::Accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(destinationRow);
  layout->addWidget(buttons);
  // The dialog follows its contents (a longer sample name widens it) and cannot clip them.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Push writes to the controls of all groups, the destination field and the preview label, so it
  // can run only when they have all been made.
  Push();
}

QWidget* CTOptionDialog::MakeTypeGroup() {
  auto* group = new QGroupBox(tr("Picture type"), this);
  type_ = new QComboBox(group);
  type_->setObjectName(QStringLiteral("pictureType"));
  type_->setEditable(true);
  // Typed text is not added to the list; Pull still picks it up, because it reads the current text
  // and not the item index.
  type_->setInsertPolicy(QComboBox::NoInsert);
  // WebP comes after the sorted items, which keep their places.
  type_->addItems({kTypeGif, kTypeJpg, kTypePng, kTypeSameAsOriginal, kTypeWebp});
  // activated comes from the user's choice and not from setCurrentText, so Push does not run
  // TypeChosen.
  connect(type_, &QComboBox::activated, this, &CTOptionDialog::TypeChosen);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(type_);
  return group;
}

QWidget* CTOptionDialog::MakeSizeGroup() {
  auto* group = new QGroupBox(tr("Size"), this);
  width_ = NumberEdit(group, QStringLiteral("thumbWidth"));
  height_ = NumberEdit(group, QStringLiteral("thumbHeight"));
  for (QLineEdit* edit : {width_, height_}) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { NumberTyped(edit); });
  }
  resizeGroup_ = new QButtonGroup(group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(tr("width :"), group), 0, 0);
  grid->addWidget(width_, 0, 1);
  grid->addWidget(new QLabel(tr("height :"), group), 1, 0);
  grid->addWidget(height_, 1, 1);
  const QStringList modes = {tr("stretch"), tr("fix width"), tr("fix height"), tr("fix prop. to dimensions")};
  // The button ids are the ResizeMode values, since Push and Pull cast between the two; the order
  // of the texts must follow the enum. "fix height", third in the list, gets id 2, and Pull stores
  // static_cast<ResizeMode>(2).
  for (int id = 0; id < modes.size(); ++id) {
    auto* mode = new QRadioButton(modes[id], group);
    mode->setObjectName(QStringLiteral("resizeMode%1").arg(id));
    resizeGroup_->addButton(mode, id);
    grid->addWidget(mode, id, 2);
  }
  grid->setColumnStretch(2, 1);
  grid->setColumnMinimumWidth(1, 80);
  return group;
}

QWidget* CTOptionDialog::MakeQualityGroup() {
  auto* group = new QGroupBox(tr("Jpg quality"), this);
  quality_ = new QSlider(Qt::Horizontal, group);
  quality_->setObjectName(QStringLiteral("jpegQuality"));
  quality_->setRange(0, 100);
  quality_->setTickPosition(QSlider::TicksBelow);
  quality_->setTickInterval(10);
  qualityLow_ = new QLabel(QStringLiteral("0"), group);
  qualityHigh_ = new QLabel(QStringLiteral("100"), group);
  qualityValue_ = new QLabel(group);
  qualityValue_->setObjectName(QStringLiteral("qualityValue"));
  qualityValue_->setAlignment(Qt::AlignCenter);
  connect(quality_, &QSlider::valueChanged, this, &CTOptionDialog::ShowQuality);
  connect(quality_, &QSlider::sliderMoved, this,
          [this](int value) { QToolTip::showText(QCursor::pos(), QString::number(value), quality_); });
  // During a drag ShowQuality stops after the label, so the value is read and the preview made
  // once, on release.
  connect(quality_, &QSlider::sliderReleased, this, [this] {
    Pull();
    UpdateOptionsPreview();
  });
  auto* sliderRow = new QHBoxLayout;
  sliderRow->addWidget(qualityLow_);
  sliderRow->addWidget(quality_, 1);
  sliderRow->addWidget(qualityHigh_);
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(sliderRow);
  layout->addWidget(qualityValue_);
  return group;
}

QWidget* CTOptionDialog::MakeBorderGroup() {
  auto* group = new QGroupBox(tr("Border"), this);
  border_ = new QCheckBox(tr("border"), group);
  border_->setObjectName(QStringLiteral("useBorder"));
  borderWidth_ = NumberEdit(group, QStringLiteral("borderWidth"));
  connect(borderWidth_, &QLineEdit::textChanged, this, [this] { NumberTyped(borderWidth_); });
  auto* color = new QPushButton(tr("Border Color"), group);
  color->setObjectName(QStringLiteral("borderColorButton"));
  color->setAutoDefault(false);
  connect(color, &QPushButton::clicked, this, &CTOptionDialog::ChooseBorderColor);
  swatch_ = new QLabel(group);
  swatch_->setObjectName(QStringLiteral("swatch"));
  swatch_->setFixedSize(50, 10);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(border_);
  layout->addSpacing(8);
  layout->addWidget(new QLabel(tr("width : "), group));
  layout->addWidget(borderWidth_);
  layout->addWidget(new QLabel(tr("px"), group));
  layout->addStretch();
  layout->addWidget(color);
  layout->addWidget(swatch_);
  return group;
}

QWidget* CTOptionDialog::MakeNameGroup() {
  auto* group = new QGroupBox(tr("File name"), this);
  sample_ = new QLabel(group);
  sample_->setObjectName(QStringLiteral("sampleName"));
  sample_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* custom = new QPushButton(tr("Make Custom Name"), group);
  custom->setObjectName(QStringLiteral("makeCustomNameButton"));
  custom->setAutoDefault(false);
  connect(custom, &QPushButton::clicked, this, &CTOptionDialog::MakeCustomName);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(new QLabel(tr("filename : "), group));
  layout->addWidget(sample_, 1);
  layout->addWidget(custom);
  return group;
}

// The record lies outside the dialog and may have changed since the constructor filled the
// controls, so they are filled again at each opening.
int CTOptionDialog::exec() {
  Push();
  return QDialog::exec();
}

// Both accept() and reject() of QDialog end here, which is why Cancel saves too. What is saved is
// the record as last read: no Pull runs at this point.
void CTOptionDialog::done(int result) {
  SaveThumbnailOptions(options_);
  QDialog::done(result);
}

// Without pushing_, the first setText would run NumberTyped and its Pull while later controls
// still hold old values. In the constructor the slider stands at 0 then, so jpegQuality would
// become 0 before it was ever shown.
void CTOptionDialog::Push() {
  pushing_ = true;
  type_->setCurrentText(ToQt(options_.pictureType));
  width_->setText(QString::number(options_.thumbWidth));
  height_->setText(QString::number(options_.thumbHeight));
  // A mode without a button of its own leaves the radio buttons as they are.
  if (QAbstractButton* mode = resizeGroup_->button(static_cast<int>(options_.resizeMode))) mode->setChecked(true);
  quality_->setValue(options_.jpegQuality);
  border_->setChecked(options_.useBorder);
  borderWidth_->setText(QString::number(options_.borderWidth));
  sample_->setText(ToQt(options_.sampleName));
  // setValue emits nothing when the slider already has that value, so the label is set by a direct
  // call. With pushing_ still up, the call does no more than that.
  ShowQuality(options_.jpegQuality);
  pushing_ = false;
  ShowDestination();
  EnableQuality();
  DrawSwatch();
  UpdateOptionsPreview();
}

void CTOptionDialog::Pull() {
  options_.pictureType = FromQt(type_->currentText());
  TakeNumber(width_, options_.thumbWidth);
  TakeNumber(height_, options_.thumbHeight);
  // checkedId() is -1 when no button is checked; the record then keeps its mode.
  if (resizeGroup_->checkedId() >= 0) options_.resizeMode = static_cast<ResizeMode>(resizeGroup_->checkedId());
  options_.jpegQuality = quality_->value();
  options_.useBorder = border_->isChecked();
  TakeNumber(borderWidth_, options_.borderWidth);
}

// The gate before OK and the commands that use the numbers. Pull alone would let an empty edit
// pass, quietly keeping the number from before.
bool CTOptionDialog::CheckNumbers() { return AllNumbersGiven({width_, height_, borderWidth_}, services_.prompter); }

// The type goes into the record first because EnableQuality asks the record, not the list, whether
// the type takes a quality.
void CTOptionDialog::TypeChosen() {
  options_.pictureType = FromQt(type_->currentText());
  // Choosing WebP moves the slider to that type's standard quality; the other types leave it
  // alone. If the value changes, setValue runs ShowQuality, whose Pull stores it.
  if (options_.pictureType == kTypeWebp) quality_->setValue(QualityOfSaveType(kTypeWebp).standard);
  EnableQuality();
  UpdateOptionsPreview();
}

void CTOptionDialog::NumberTyped(QLineEdit* edit) {
  if (pushing_) return;
  // A true result means the text was replaced; the nested call has then done the Pull already.
  if (RaiseToOne(edit)) return;  // comes back here with "1"
  Pull();
}

void CTOptionDialog::EnableQuality() {
  const bool takesQuality = options_.QualityEnabled();
  // The element type is spelled out because a slider and labels are different pointer types, from
  // which no common list type can be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{quality_, qualityLow_, qualityHigh_, qualityValue_}) {
    control->setEnabled(takesQuality);
  }
}

// Serves three callers: Push, where only the label may change; a drag, where the rest waits for
// sliderReleased; and a keyboard or program change, which is read and previewed at once.
void CTOptionDialog::ShowQuality(int value) {
  qualityValue_->setText(tr("quality : %1").arg(value));
  // A move by the keyboard is done at once, as a drag is when the mouse lets go.
  if (pushing_ || quality_->isSliderDown()) return;
  Pull();
  UpdateOptionsPreview();
}

// The field is read again whatever the command did, so a cancelled choice shows the old folder.
// This command and makeThumbnails are called without a test and must be set by the owner.
void CTOptionDialog::ChooseDestination() {
  commands_.chooseDestinationFolder();
  ShowDestination();
}

void CTOptionDialog::ShowDestination() {
  // destinationFolder may be left unset; the field then goes on showing its placeholder.
  if (commands_.destinationFolder) destination_->setText(ToQt(commands_.destinationFolder()));
}

void CTOptionDialog::DrawSwatch() { swatch_->setPixmap(ColorSwatch(options_.borderColor)); }

void CTOptionDialog::UpdateOptionsPreview() {
  // The qualified name reaches the free function; a plain UpdateOptionsPreview would find this
  // method, which hides it. The picture is kept as well as shown, for PreviewPicture().
  previewPicture_ = ToQImage(velmor::UpdateOptionsPreview(options_, pictures_));
  preview_->setPixmap(QPixmap::fromImage(previewPicture_));
}

// CheckType judges the record, so Pull has to come before it. A failed check leaves the dialog
// open and the command unrun.
void CTOptionDialog::MakeThumbnails() {
  if (!CheckNumbers()) return;
  Pull();
  if (!options_.CheckType(services_.prompter)) return;
  commands_.makeThumbnails();
}

void CTOptionDialog::MakeCustomName() {
  if (!CheckNumbers()) return;
  Pull();
  // The designer works on options_.namePattern itself, so its edits reach the record as they are
  // typed; only the copy in sampleName waits for its OK.
  CTRenamerDialog designer(options_.namePattern, CTRenamerDialog::Role::Designer, services_, this);
  if (designer.exec() != QDialog::Accepted) return;
  options_.sampleName = options_.namePattern.sample;
  sample_->setText(ToQt(options_.sampleName));
}

void CTOptionDialog::ChooseBorderColor() {
  uint32_t chosen = 0;
  // The chooser fills a local, so a cancelled choice leaves the record's colour and the swatch
  // untouched.
  if (!services_.colors.ChooseColor(0x000000, chosen)) return;
  options_.borderColor = chosen;
  DrawSwatch();
}

// Stands between the OK button and accept(): a failed check returns early and keeps the dialog
// open, and a passed one goes on through done(), which saves.
void CTOptionDialog::Accept() {
  if (!CheckNumbers()) return;
  Pull();
  if (!options_.CheckType(services_.prompter)) return;
  accept();
}

}  // namespace velmor
