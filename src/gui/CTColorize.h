#pragma once
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;

namespace velmor {

class AdjustmentSlider;

// "Colorize": hue and saturation sliders from 0 to 255 with a live preview in the main
// window's pane. "preview" is ticked and "apply to current" chosen at every opening.
class CTColorize : public QDialog {
  Q_OBJECT
 public:
  struct Host {
    std::function<void(int hue, int saturation)> livePreview;  // draw trial values
    std::function<void()> refreshPreview;                      // draw the stored values
    std::function<void(int applyTo)> resetColorize;            // "Reset" on the chosen scope
  };

  CTColorize(QWidget* parent, Host host);

  int exec() override;

  int hue = 0;
  int saturation = 100;
  bool livePreview = true;
  int applyTo = 0;  // 0 current, 1 selection, 2 all
  bool isOpen = false;

  AdjustmentSlider* HueSlider() const { return hueSlider_; }
  AdjustmentSlider* SaturationSlider() const { return saturationSlider_; }

 private:
  void Push();
  void Pull();
  void ControlsChanged();
  void Reset();

  Host host_;
  AdjustmentSlider* hueSlider_;
  AdjustmentSlider* saturationSlider_;
  QCheckBox* previewBox_;
  QButtonGroup* applyGroup_;
  bool pushing_ = false;
};

}  // namespace velmor
