#include "gui/CTColorize.h"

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

CTColorize::CTColorize(QWidget* parent, Host host)
    : QDialog(parent),
      host_(std::move(host)),
      hueSlider_(
          new AdjustmentSlider(QStringLiteral("Hue"), 0, 255, {QStringLiteral("0"), QStringLiteral("255")}, this)),
      saturationSlider_(new AdjustmentSlider(QStringLiteral("Saturation"), 0, 255,
                                             {QStringLiteral("0"), QStringLiteral("255")}, this)),
      previewBox_(new QCheckBox(QStringLiteral("preview"), this)),
      applyGroup_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("colorizeDialog"));
  setWindowTitle(QStringLiteral("Colorize"));
  hueSlider_->Slider()->setObjectName(QStringLiteral("hueSlider"));
  saturationSlider_->Slider()->setObjectName(QStringLiteral("saturationSlider"));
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
  connect(reset, &QPushButton::clicked, this, &CTColorize::Reset);

  for (AdjustmentSlider* slider : {hueSlider_, saturationSlider_}) {
    connect(slider->Slider(), &QSlider::valueChanged, this, &CTColorize::ControlsChanged);
  }
  connect(previewBox_, &QCheckBox::toggled, this, &CTColorize::ControlsChanged);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(12);
  layout->addWidget(hueSlider_);
  layout->addWidget(saturationSlider_);
  layout->addWidget(previewBox_);
  layout->addWidget(applyBox);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
}

int CTColorize::exec() {
  applyTo = 0;
  livePreview = true;
  Push();
  isOpen = true;
  host_.livePreview(hue, saturation);
  const int result = QDialog::exec();
  isOpen = false;
  return result;
}

void CTColorize::Push() {
  pushing_ = true;
  hueSlider_->SetValue(hue);
  saturationSlider_->SetValue(saturation);
  previewBox_->setChecked(livePreview);
  if (QAbstractButton* choice = applyGroup_->button(applyTo)) choice->setChecked(true);
  pushing_ = false;
}

void CTColorize::Pull() {
  hue = hueSlider_->Value();
  saturation = saturationSlider_->Value();
  livePreview = previewBox_->isChecked();
  applyTo = applyGroup_->checkedId() < 0 ? 0 : applyGroup_->checkedId();
}

void CTColorize::ControlsChanged() {
  if (pushing_) return;
  Pull();
  if (livePreview) {
    host_.livePreview(hue, saturation);
  } else {
    host_.refreshPreview();
  }
}

void CTColorize::Reset() {
  Pull();
  host_.resetColorize(applyTo);
  reject();
}

}  // namespace velmor
