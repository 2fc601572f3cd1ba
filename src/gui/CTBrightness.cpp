/*
 * Gives the shared two-slider dialog its brightness and contrast fields. The base class reads and
 * writes them through Pair() and SetPair(), and the host's functions do the drawing and supply the
 * stored pair for Reset.
 */
#include "gui/CTBrightness.h"

namespace velmor {
namespace {

AdjustmentDialog::SliderSetup PlusMinusSlider(const QString& title, const QString& objectName) {
  return {title, objectName, -100, 100, {QStringLiteral("-100"), QStringLiteral("0"), QStringLiteral("100")}};
}

}  // namespace

CTBrightness::CTBrightness(QWidget* parent, Host host)
    : AdjustmentDialog(parent, PlusMinusSlider(tr("Brightness"), QStringLiteral("brightnessSlider")),
                       PlusMinusSlider(tr("Contrast"), QStringLiteral("contrastSlider")), std::move(host.livePreview),
                       std::move(host.refreshPreview)),
      storedPair_(std::move(host.storedPair)) {
  setObjectName(QStringLiteral("brightnessDialog"));
  setWindowTitle(tr("Brightness & Contrast"));
}

void CTBrightness::SetPair(Point pair) {
  brightness = pair.x;
  contrast = pair.y;
}

void CTBrightness::Reset() {
  ShowPair(storedPair_());
  // ShowPair() moves the sliders silently, so this call is what stores and previews the pair. A
  // stored (20, -10) ends up in brightness and contrast here.
  ControlsChanged();
}

}  // namespace velmor
