/*
 * Gives the shared two-slider dialog its hue and saturation fields, and sets the scope and preview
 * choices afresh at every opening. Hue and saturation themselves are kept from one opening to the
 * next.
 */
#include "gui/CTColorize.h"

namespace velmor {
namespace {

AdjustmentDialog::SliderSetup ColorSlider(const QString& title, const QString& objectName) {
  return {title, objectName, 0, 255, {QStringLiteral("0"), QStringLiteral("255")}};
}

}  // namespace

CTColorize::CTColorize(QWidget* parent, Host host)
    : AdjustmentDialog(parent, ColorSlider(tr("Hue"), QStringLiteral("hueSlider")),
                       ColorSlider(tr("Saturation"), QStringLiteral("saturationSlider")), std::move(host.livePreview),
                       std::move(host.refreshPreview)),
      resetColorize_(std::move(host.resetColorize)) {
  setObjectName(QStringLiteral("colorizeDialog"));
  setWindowTitle(tr("Colorize"));
}

// Every opening starts on "apply to current" with the preview on, drawn at once.
int CTColorize::exec() {
  applyTo = 0;
  livePreview = true;
  // Draws from the fields, so it has to follow the two lines above; the base exec() then fills the
  // controls without drawing.
  ShowPreview();
  return AdjustmentDialog::exec();
}

void CTColorize::SetPair(Point pair) {
  hue = pair.x;
  saturation = pair.y;
}

void CTColorize::Reset() {
  // Picking a radio button sends nothing to the fields, so applyTo is read from the controls
  // before it is used.
  Pull();
  resetColorize_(applyTo);
  // exec() then reports Rejected, so the caller does not see this as an OK.
  reject();
}

}  // namespace velmor
