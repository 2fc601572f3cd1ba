#pragma once
#include <QDialog>
#include <functional>

#include "core/Archive.h"

class QButtonGroup;
class QCheckBox;

namespace velmor {

class AdjustmentSlider;

// "Brightness & Contrast": two sliders from -100 to 100 with a live preview in the main
// window's pane. The fields stay between openings; "preview" and the "apply to" choice are
// kept as the user left them.
class CTBrightness : public QDialog {
  Q_OBJECT
 public:
  // What the dialog asks of the main window while it is open.
  struct Host {
    std::function<void(int brightness, int contrast)> livePreview;  // draw trial values
    std::function<void()> refreshPreview;                           // draw the stored values
    std::function<Point()> storedPair;                              // the current picture's pair
  };

  CTBrightness(QWidget* parent, Host host);

  // Fills the controls from the fields, runs the dialog and keeps `isOpen` true meanwhile.
  int exec() override;

  int brightness = 0;
  int contrast = 0;
  bool livePreview = true;
  int applyTo = 0;  // 0 current, 1 selection, 2 all
  bool isOpen = false;

  AdjustmentSlider* BrightnessSlider() const { return brightnessSlider_; }
  AdjustmentSlider* ContrastSlider() const { return contrastSlider_; }

 private:
  void Push();
  void Pull();
  void ControlsChanged();
  void Reset();

  Host host_;
  AdjustmentSlider* brightnessSlider_;
  AdjustmentSlider* contrastSlider_;
  QCheckBox* previewBox_;
  QButtonGroup* applyGroup_;
  bool pushing_ = false;
};

}  // namespace velmor
