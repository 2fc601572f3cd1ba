#pragma once
#include <QWidget>

class QLabel;
class QSlider;

namespace velmor {

// A titled horizontal slider with its end labels and the value beside it, as the brightness
// and colorize dialogs use it.
class AdjustmentSlider : public QWidget {
  Q_OBJECT
 public:
  AdjustmentSlider(const QString& title, int minimum, int maximum, const QStringList& tickLabels, QWidget* parent);
  QSlider* Slider() const { return slider_; }
  int Value() const;
  void SetValue(int value);

 private:
  QSlider* slider_;
  QLabel* value_;
};

}  // namespace velmor
