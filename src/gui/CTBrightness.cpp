#include "gui/CTBrightness.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/AdjustmentSlider.h"

namespace velmor {

CTBrightness::CTBrightness(QWidget* parent, Host host)
    : QDialog(parent),
      host_(std::move(host)),
      brightnessSlider_(new AdjustmentSlider(QStringLiteral("Brightness"), -100, 100,
                                             {QStringLiteral("-100"), QStringLiteral("0"), QStringLiteral("100")},
                                             this)),
      contrastSlider_(new AdjustmentSlider(QStringLiteral("Contrast"), -100, 100,
                                           {QStringLiteral("-100"), QStringLiteral("0"), QStringLiteral("100")}, this)),
      previewBox_(new QCheckBox(QStringLiteral("preview"), this)),
      applyGroup_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("brightnessDialog"));
  setWindowTitle(QStringLiteral("Brightness & Contrast"));
  brightnessSlider_->Slider()->setObjectName(QStringLiteral("brightnessSlider"));
  contrastSlider_->Slider()->setObjectName(QStringLiteral("contrastSlider"));
  previewBox_->setObjectName(QStringLiteral("previewBox"));

  auto* applyBox = new QGroupBox(this);
  auto* applyLayout = new QHBoxLayout(applyBox);
  const QStringList choices = {QStringLiteral("apply to current"), QStringLiteral("apply to selection"),
                               QStringLiteral("apply to all")};
  for (int id = 0; id < choices.size(); ++id) {
    auto* choice = new QRadioButton(choices[id], applyBox);
    choice->setObjectName(QStringLiteral("applyTo%1").arg(id));
    applyGroup_->addButton(choice, id);
    applyLayout->addWidget(choice);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* reset = buttons->addButton(QStringLiteral("Reset"), QDialogButtonBox::ResetRole);
  reset->setObjectName(QStringLiteral("resetButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Pull();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(reset, &QPushButton::clicked, this, &CTBrightness::Reset);

  for (AdjustmentSlider* slider : {brightnessSlider_, contrastSlider_}) {
    connect(slider->Slider(), &QSlider::valueChanged, this, &CTBrightness::ControlsChanged);
  }
  connect(previewBox_, &QCheckBox::toggled, this, &CTBrightness::ControlsChanged);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(12);
  layout->addWidget(brightnessSlider_);
  layout->addWidget(contrastSlider_);
  layout->addWidget(previewBox_);
  layout->addWidget(applyBox);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
}

int CTBrightness::exec() {
  Push();
  isOpen = true;
  const int result = QDialog::exec();
  isOpen = false;
  return result;
}

void CTBrightness::Push() {
  pushing_ = true;
  brightnessSlider_->SetValue(brightness);
  contrastSlider_->SetValue(contrast);
  previewBox_->setChecked(livePreview);
  if (QAbstractButton* choice = applyGroup_->button(applyTo)) choice->setChecked(true);
  pushing_ = false;
}

void CTBrightness::Pull() {
  brightness = brightnessSlider_->Value();
  contrast = contrastSlider_->Value();
  livePreview = previewBox_->isChecked();
  applyTo = applyGroup_->checkedId() < 0 ? 0 : applyGroup_->checkedId();
}

void CTBrightness::ControlsChanged() {
  if (pushing_) return;
  Pull();
  if (livePreview) {
    host_.livePreview(brightness, contrast);
  } else {
    host_.refreshPreview();
  }
}

void CTBrightness::Reset() {
  const Point stored = host_.storedPair();
  brightness = stored.x;
  contrast = stored.y;
  pushing_ = true;
  brightnessSlider_->SetValue(brightness);
  contrastSlider_->SetValue(contrast);
  pushing_ = false;
  ControlsChanged();
}

}  // namespace velmor
