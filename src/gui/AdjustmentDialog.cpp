/*
 * Carries values both ways between the controls and the fields that outlive one opening. Push()
 * writes the fields into the controls before the dialog runs; a moved slider or a toggled
 * "preview" then goes through ControlsChanged(), which pulls all controls into the fields and
 * draws from them. The pushing_ flag separates the two directions, so that filling the controls is
 * not taken for a user's change.
 */
#include "gui/AdjustmentDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/AdjustmentSlider.h"

namespace velmor {
namespace {

AdjustmentSlider* MakeSlider(const AdjustmentDialog::SliderSetup& setup, QWidget* parent) {
  auto* slider = new AdjustmentSlider(setup.title, setup.minimum, setup.maximum, setup.tickLabels, parent);
  // The name goes on the inner QSlider, so a search by object name finds the slider itself and not
  // the widget around it.
  slider->Slider()->setObjectName(setup.objectName);
  return slider;
}

}  // namespace

AdjustmentDialog::AdjustmentDialog(QWidget* parent, const SliderSetup& first, const SliderSetup& second,
                                   std::function<void(int, int)> previewPair, std::function<void()> refreshPreview)
    : QDialog(parent),
      previewPair_(std::move(previewPair)),
      refreshPreview_(std::move(refreshPreview)),
      first_(MakeSlider(first, this)),
      second_(MakeSlider(second, this)),
      previewBox_(new QCheckBox(tr("preview"), this)),
      applyGroup_(new QButtonGroup(this)) {
  previewBox_->setObjectName(QStringLiteral("previewBox"));

  auto* applyBox = new QGroupBox(this);
  auto* applyLayout = new QHBoxLayout(applyBox);
  const QStringList choices = {tr("apply to current"), tr("apply to selection"), tr("apply to all")};
  for (int id = 0; id < choices.size(); ++id) {
    auto* choice = new QRadioButton(choices[id], applyBox);
    choice->setObjectName(QStringLiteral("applyTo%1").arg(id));
    // The button's id is the applyTo value, so the order of `choices` has to stay current,
    // selection, all.
    applyGroup_->addButton(choice, id);
    applyLayout->addWidget(choice);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* reset = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
  reset->setObjectName(QStringLiteral("resetButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The radio buttons are not connected to ControlsChanged(), so a choice made after the last
    // slider or preview change reaches applyTo only through this call.
    Pull();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(reset, &QPushButton::clicked, this, [this] { Reset(); });

  for (AdjustmentSlider* slider : {first_, second_}) {
    connect(slider->Slider(), &QSlider::valueChanged, this, &AdjustmentDialog::ControlsChanged);
  }
  connect(previewBox_, &QCheckBox::toggled, this, &AdjustmentDialog::ControlsChanged);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(12);
  layout->addWidget(first_);
  layout->addWidget(second_);
  layout->addWidget(previewBox_);
  layout->addWidget(applyBox);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
}

int AdjustmentDialog::exec() {
  Push();
  isOpen = true;
  const int result = QDialog::exec();
  isOpen = false;
  return result;
}

void AdjustmentDialog::ShowPair(Point pair) {
  // setValue() signals at once. Without the flag, moving from (0, 0) to (10, 20) would run
  // ControlsChanged() after the first slider and store (10, 0).
  const QScopedValueRollback<bool> quiet(pushing_, true);
  first_->SetValue(pair.x);
  second_->SetValue(pair.y);
}

void AdjustmentDialog::Push() {
  ShowPair(Pair());
  // ShowPair() has dropped its own guard on returning, so the checkbox needs a new one.
  const QScopedValueRollback<bool> quiet(pushing_, true);
  previewBox_->setChecked(livePreview);
  // An applyTo outside 0 to 2 has no button, and the current choice then stays.
  if (QAbstractButton* choice = applyGroup_->button(applyTo)) choice->setChecked(true);
}

void AdjustmentDialog::Pull() {
  SetPair({first_->Value(), second_->Value()});
  livePreview = previewBox_->isChecked();
  // checkedId() is -1 while no button is checked, which counts as "apply to current".
  applyTo = applyGroup_->checkedId() < 0 ? 0 : applyGroup_->checkedId();
}

void AdjustmentDialog::ShowPreview() {
  // Works from the fields and not the controls, so a changed control has to be pulled first.
  if (livePreview) {
    const Point pair = Pair();
    previewPair_(pair.x, pair.y);
  } else {
    refreshPreview_();
  }
}

void AdjustmentDialog::ControlsChanged() {
  if (pushing_) return;
  Pull();
  ShowPreview();
}

}  // namespace velmor
