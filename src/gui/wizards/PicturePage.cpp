/*
 * Builds the picture type, quality, size, naming and border controls for a page whose record type
 * is known only to the derived class. Clicks and typing mostly go to virtual handlers that the
 * derived page supplies, and the header's PushPicture and PullPicture templates move the values
 * between the controls and its record. Only the choice of a type is handled here, by adjusting the
 * quality controls.
 */
#include "gui/wizards/PicturePage.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "imaging/PictureFormats.h"
#include "pictures/ThumbnailOptions.h"

namespace velmor {

PicturePage::PicturePage(CPrzegladara& engine, GuiServices& services, bool tagMode, const QString& title,
                         const QString& subTitle, QWidget* parent)
    : WizardPage(engine, services, tagMode, title, subTitle, parent) {
  auto* top = new QHBoxLayout;
  top->addWidget(MakeTypeGroup());
  top->addWidget(MakeQualityGroup(), 1);
  Body()->addLayout(top);
  Body()->addWidget(MakeSizeGroup());
  Body()->addWidget(MakeNamingGroup());
  Body()->addWidget(MakeBorderGroup());
  // The controls are left unfilled: Push is still pure virtual while this constructor runs, so
  // filling them is up to the derived page.
  Body()->addStretch();
}

QWidget* PicturePage::MakeTypeGroup() {
  auto* group = new QGroupBox(tr("Picture type"), this);
  type_ = new QComboBox(group);
  type_->setObjectName(QStringLiteral("pictureType"));
  // Being editable, the box can also show a record's type that is not in its list, and PullPicture
  // returns that text. NoInsert keeps typed text from becoming a new item.
  type_->setEditable(true);
  type_->setInsertPolicy(QComboBox::NoInsert);
  // WebP comes after the sorted items, which keep their places.
  type_->addItems({kTypeGif, kTypeJpg, kTypePng, kTypeSameAsOriginal, kTypeWebp});
  // Sent for the user's choice but not for setCurrentText, so pushing a WebP record keeps the
  // record's own quality.
  connect(type_, &QComboBox::activated, this, &PicturePage::TypeSelected);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(type_);
  return group;
}

QWidget* PicturePage::MakeSizeGroup() {
  auto* group = new QGroupBox(tr("Picture size"), this);
  width_ = NumberEdit(QStringLiteral("pictureWidth"), true, [this] { SizeTyped(); });
  height_ = NumberEdit(QStringLiteral("pictureHeight"), true, [this] { SizeTyped(); });
  resizeGroup_ = new QButtonGroup(group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(tr("width :"), group), 0, 0);
  grid->addWidget(width_, 0, 1);
  grid->addWidget(new QLabel(tr("height :"), group), 1, 0);
  grid->addWidget(height_, 1, 1);
  // The position in this list becomes the button id, which is cast to and from ResizeMode, so the
  // order has to match that enum.
  const QStringList modes = {tr("stretch"), tr("fix width"), tr("fix height"), tr("fix prop. to dimensions")};
  for (int id = 0; id < modes.size(); ++id) {
    auto* mode = new QRadioButton(modes[id], group);
    mode->setObjectName(QStringLiteral("resizeMode%1").arg(id));
    resizeGroup_->addButton(mode, id);
    // Fills two rows of two beside the labels and edits in columns 0 and 1: id 0 goes to row 0,
    // column 2, and id 3 to row 1, column 3.
    grid->addWidget(mode, id / 2, 2 + id % 2);
  }
  connect(resizeGroup_, &QButtonGroup::idClicked, this, [this] { ResizeModeClicked(); });
  highDensity_ = new QCheckBox(tr("also at twice the size for high-density screens (name@2x)"), group);
  highDensity_->setObjectName(QStringLiteral("highDensity"));
  connect(highDensity_, &QCheckBox::clicked, this, [this] { Pull(); });
  grid->addWidget(highDensity_, 2, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return group;
}

QWidget* PicturePage::MakeQualityGroup() {
  auto* group = new QGroupBox(tr("Jpg quality"), this);
  quality_ = new QSlider(Qt::Horizontal, group);
  quality_->setObjectName(QStringLiteral("jpegQuality"));
  // The slider clamps what it is given: a record with quality 120 would show as 100 and be pulled
  // as 100.
  quality_->setRange(0, 100);
  qualityLow_ = new QLabel(QStringLiteral("0"), group);
  qualityHigh_ = new QLabel(QStringLiteral("100"), group);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(qualityLow_);
  layout->addWidget(quality_, 1);
  layout->addWidget(qualityHigh_);
  return group;
}

QWidget* PicturePage::MakeNamingGroup() {
  auto* group = new QGroupBox(tr("File naming"), this);
  sample_ = new QLabel(group);
  sample_->setObjectName(QStringLiteral("fileNameSample"));
  customName_ = new QPushButton(tr("Make custom name"), group);
  customName_->setObjectName(QStringLiteral("makeCustomNameButton"));
  customName_->setAutoDefault(false);
  connect(customName_, &QPushButton::clicked, this, [this] { CustomNameClicked(); });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(new QLabel(tr("filename : "), group));
  layout->addWidget(sample_, 1);
  layout->addWidget(customName_);
  return group;
}

QWidget* PicturePage::MakeBorderGroup() {
  auto* group = new QGroupBox(tr("Border"), this);
  border_ = new QCheckBox(tr("use border"), group);
  border_->setObjectName(QStringLiteral("useBorder"));
  connect(border_, &QCheckBox::clicked, this, [this] { BorderToggled(); });
  // A typed 0 is raised to 1, so having no border is expressed by the check box and not by a zero
  // width.
  borderWidth_ = NumberEdit(QStringLiteral("borderWidth"), true, [this] { BorderWidthTyped(); });
  borderColor_ = new QPushButton(tr("Border color"), group);
  borderColor_->setObjectName(QStringLiteral("borderColorButton"));
  borderColor_->setAutoDefault(false);
  connect(borderColor_, &QPushButton::clicked, this, [this] { BorderColorClicked(); });
  swatch_ = new QLabel(group);
  swatch_->setObjectName(QStringLiteral("borderSwatch"));
  swatch_->setFixedSize(50, 10);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(border_);
  layout->addSpacing(8);
  layout->addWidget(new QLabel(tr("width : "), group));
  layout->addWidget(borderWidth_);
  layout->addWidget(new QLabel(tr("px"), group));
  layout->addStretch();
  layout->addWidget(borderColor_);
  layout->addWidget(swatch_);
  return group;
}

void PicturePage::TypeSelected(int index) {
  const std::string type = FromQt(type_->itemText(index));
  if (type == kTypeWebp) quality_->setValue(QualityOfSaveType(kTypeWebp).standard);
  // The casts give the braced list one element type, which the loop needs to deduce it.
  for (QWidget* control :
       {static_cast<QWidget*>(quality_), static_cast<QWidget*>(qualityLow_), static_cast<QWidget*>(qualityHigh_)}) {
    control->setEnabled(QualityOfSaveType(type).Exists());
  }
}

// PushPicture sets the check box without running its click handler and leaves these enabled states
// alone, so the derived page has to call this itself.
void PicturePage::EnableBorderControls(bool on) {
  borderWidth_->setEnabled(on);
  borderColor_->setEnabled(on);
}

}  // namespace velmor
