#pragma once
#include <functional>

#include "gui/AdjustmentDialog.h"

namespace velmor {

// "Colorize": hue and saturation sliders from 0 to 255 with a live preview in the main
// window's pane. "preview" is ticked and "apply to current" chosen at every opening.
class CTColorize : public AdjustmentDialog {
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
  Point Pair() const override { return {hue, saturation}; }
  void SetPair(Point pair) override;

  AdjustmentSlider* HueSlider() const { return FirstSlider(); }
  AdjustmentSlider* SaturationSlider() const { return SecondSlider(); }

 private:
  // Removes the colorize setting on the chosen scope and closes.
  void Reset() override;

  std::function<void(int applyTo)> resetColorize_;
};

}  // namespace velmor
