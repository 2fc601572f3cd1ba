#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>

#include "core/Archive.h"

class QButtonGroup;
class QCheckBox;

namespace velmor {

class AdjustmentSlider;

// The frame the brightness and colorize dialogs share: two sliders that preview live in the
// main window's pane, "preview", the three "apply to" choices, and OK / Cancel / Reset. A
// subclass names the pair of values and says what Reset does.
class AdjustmentDialog : public QDialog {
  Q_OBJECT
 public:
  struct SliderSetup {
    QString title;
    QString objectName;
    int minimum;
    int maximum;
    QStringList tickLabels;
  };

  // Fills the controls from the fields, runs the dialog and keeps `isOpen` true meanwhile.
  int exec() override;

  // The pair of fields the two sliders stand for.
  virtual Point Pair() const = 0;
  virtual void SetPair(Point pair) = 0;

  bool livePreview = true;
  int applyTo = 0;  // 0 current, 1 selection, 2 all
  bool isOpen = false;

 protected:
  AdjustmentDialog(QWidget* parent, const SliderSetup& first, const SliderSetup& second,
                   std::function<void(int first, int second)> previewPair, std::function<void()> refreshPreview);

  virtual void Reset() = 0;

  AdjustmentSlider* FirstSlider() const { return first_; }
  AdjustmentSlider* SecondSlider() const { return second_; }
  // Moves the sliders without previewing.
  void ShowPair(Point pair);
  void Pull();
  // Draws the fields' pair when "preview" is ticked, else the stored values.
  void ShowPreview();
  // Reads the controls into the fields and previews them.
  void ControlsChanged();

 private:
  void Push();

  std::function<void(int, int)> previewPair_;
  std::function<void()> refreshPreview_;
  AdjustmentSlider* first_;
  AdjustmentSlider* second_;
  QCheckBox* previewBox_;
  QButtonGroup* applyGroup_;
  bool pushing_ = false;
};

}  // namespace velmor
