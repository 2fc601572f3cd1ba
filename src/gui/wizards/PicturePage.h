#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "album/AlbumSettings.h"
#include "gui/ColorSwatch.h"
#include "gui/GuiText.h"
#include "gui/NumberEdit.h"
#include "gui/wizards/WizardPage.h"

namespace velmor {

// The controls that the thumbnail step and the large picture step share: picture type, size
// and resize mode, JPEG quality, file naming and border. Both records name these fields
// alike, so the exchange is written once for either.
class PicturePage : public WizardPage {
  Q_OBJECT
 public:
  PicturePage(CPrzegladara& engine, GuiServices& services, bool tagMode, const QString& title, const QString& subTitle,
              QWidget* parent);

  QComboBox* TypeBox() const { return type_; }
  QLineEdit* WidthEdit() const { return width_; }
  QLineEdit* HeightEdit() const { return height_; }
  QButtonGroup* ResizeGroup() const { return resizeGroup_; }
  QCheckBox* HighDensityBox() const { return highDensity_; }
  QSlider* QualitySlider() const { return quality_; }
  QLabel* SampleLabel() const { return sample_; }
  QCheckBox* BorderBox() const { return border_; }
  QLineEdit* BorderWidthEdit() const { return borderWidth_; }
  QPushButton* BorderColorButton() const { return borderColor_; }
  QPushButton* CustomNameButton() const { return customName_; }
  QLabel* Swatch() const { return swatch_; }

 protected:
  std::vector<QLineEdit*> NumberEdits() const override { return {width_, height_, borderWidth_}; }

  // The typing and clicks of the shared controls; each page decides what they pass on.
  virtual void SizeTyped() = 0;
  virtual void ResizeModeClicked() {}
  virtual void BorderToggled() = 0;
  virtual void BorderWidthTyped() { Pull(); }
  virtual void BorderColorClicked() = 0;
  virtual void CustomNameClicked() = 0;

  // "jpg" and "webp" enable the quality slider; "webp" moves it to WebP's own default, as the
  // two scales differ.
  void TypeSelected(int index);
  void EnableBorderControls(bool on);

  template <typename Record>
  void PushPicture(const Record& record) {
    PushScope scope(*this);
    type_->setCurrentText(ToQt(record.pictureType));
    width_->setText(QString::number(record.width));
    height_->setText(QString::number(record.height));
    if (QAbstractButton* mode = resizeGroup_->button(static_cast<int>(record.resizeMode))) mode->setChecked(true);
    highDensity_->setChecked(record.highDensity != 0);
    quality_->setValue(record.jpegQuality);
    sample_->setText(ToQt(record.fileNameSample));
    border_->setChecked(record.useBorder != 0);
    borderWidth_->setText(QString::number(record.borderWidth));
    swatch_->setPixmap(ColorSwatch(record.borderColor));
  }

  template <typename Record>
  void PullPicture(Record& record) const {
    record.pictureType = FromQt(type_->currentText());
    TakeNumber(width_, record.width);
    TakeNumber(height_, record.height);
    if (resizeGroup_->checkedId() >= 0) record.resizeMode = static_cast<ResizeMode>(resizeGroup_->checkedId());
    record.highDensity = highDensity_->isChecked() ? 1 : 0;
    record.jpegQuality = quality_->value();
    record.useBorder = border_->isChecked() ? 1 : 0;
    TakeNumber(borderWidth_, record.borderWidth);
  }

 private:
  QWidget* MakeTypeGroup();
  QWidget* MakeSizeGroup();
  QWidget* MakeQualityGroup();
  QWidget* MakeNamingGroup();
  QWidget* MakeBorderGroup();

  QComboBox* type_;
  QLineEdit* width_;
  QLineEdit* height_;
  QButtonGroup* resizeGroup_;
  QCheckBox* highDensity_;
  QSlider* quality_;
  QLabel* qualityLow_;
  QLabel* qualityHigh_;
  QLabel* sample_;
  QPushButton* customName_;
  QCheckBox* border_;
  QLineEdit* borderWidth_;
  QPushButton* borderColor_;
  QLabel* swatch_;
};

}  // namespace velmor
