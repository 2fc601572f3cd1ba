#pragma once
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmor {

// The outer rectangle (frame included) that a window with the outer rectangle `frame` gets on
// a screen whose work area is `available`: shrunk to the work area when larger, though not
// below `least` (the least outer size the window can have), then moved wholly inside it.
QRect FittedFrame(const QRect& frame, const QRect& available, const QSize& least);

// Places `window` wholly on the work area of the screen it appears on, as FittedFrame says.
// A maximised or full-screen window is left to the window manager.
void FitOnScreen(QWidget& window);

// Fits every window of the program as it opens: a place kept on a larger screen, a dialog
// centred over a window near the edge, a wizard grown by a longer text.
class ScreenFit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmor
