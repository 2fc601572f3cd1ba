/*
 * Combines a slider, a heading, a number and a row of labels in one widget. The slider holds the
 * only copy of the value; its valueChanged signal keeps the number in step, whether the user or
 * SetValue() moved it.
 */
#include "gui/AdjustmentSlider.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace velmor {

AdjustmentSlider::AdjustmentSlider(const QString& title, int minimum, int maximum, const QStringList& tickLabels,
                                   QWidget* parent)
    : QWidget(parent), slider_(new QSlider(Qt::Horizontal, this)), value_(new QLabel(this)) {
  slider_->setRange(minimum, maximum);
  slider_->setTickPosition(QSlider::TicksBelow);
  // Integer division: -100 to 100 gives ticks every 25 and page steps of 20, while 0 to 255 gives
  // 31 and 25.
  slider_->setTickInterval((maximum - minimum) / 8);
  slider_->setPageStep((maximum - minimum) / 10);
  slider_->setMinimumWidth(260);
  value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for "-100" is reserved so that the column does not change width as the number gains or
  // loses digits.
  value_->setMinimumWidth(QFontMetrics(value_->font()).horizontalAdvance(QStringLiteral("-100")) + 6);
  connect(slider_, &QSlider::valueChanged, value_, [this](int value) { value_->setNum(value); });
  // The signal comes only on a change, so the starting value has to be written here.
  value_->setNum(slider_->value());

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title), this);
  grid->addWidget(heading, 0, 0);
  grid->addWidget(value_, 0, 1);
  grid->addWidget(slider_, 1, 0, 1, 2);

  auto* ticks = new QHBoxLayout;
  for (int i = 0; i < tickLabels.size(); ++i) {
    auto* label = new QLabel(tickLabels[i], this);
    label->setStyleSheet(QStringLiteral("color: palette(mid);"));
    ticks->addWidget(label);
    // Stretches go between labels but not after the last, which puts the first at the left edge
    // and the last at the right.
    if (i + 1 < tickLabels.size()) ticks->addStretch();
  }
  grid->addLayout(ticks, 2, 0, 1, 2);
}

int AdjustmentSlider::Value() const { return slider_->value(); }

// QSlider keeps the value within its range: 300 on a 0 to 255 slider becomes 255.
void AdjustmentSlider::SetValue(int value) { slider_->setValue(value); }

}  // namespace velmor
