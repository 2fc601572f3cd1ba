#pragma once
#include <functional>

#include "core/Archive.h"
#include "gui/AdjustmentDialog.h"

namespace velmor {

// "Brightness & Contrast": two sliders from -100 to 100 with a live preview in the main
// window's pane. The fields stay between openings; "preview" and the "apply to" choice are
// kept as the user left them.
class CTBrightness : public AdjustmentDialog {
  Q_OBJECT
 public:
  // What the dialog asks of the main window while it is open.
  struct Host {
    std::function<void(int brightness, int contrast)> livePreview;  // draw trial values
    std::function<void()> refreshPreview;                           // draw the stored values
    std::function<Point()> storedPair;                              // the current picture's pair
  };

  CTBrightness(QWidget* parent, Host host);

  int brightness = 0;
  int contrast = 0;
  Point Pair() const override { return {brightness, contrast}; }
  void SetPair(Point pair) override;

  AdjustmentSlider* BrightnessSlider() const { return FirstSlider(); }
  AdjustmentSlider* ContrastSlider() const { return SecondSlider(); }

 private:
  // Back to the current picture's stored pair, previewed; the dialog stays open.
  void Reset() override;

  std::function<Point()> storedPair_;
};

}  // namespace velmor
