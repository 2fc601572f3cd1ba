#include "gui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace velmor {
namespace {

// The window manager's frame around `window`. Until the window manager has framed the window
// it is not known: a title bar of the style's height and borders are assumed, on the large
// side, so that the real frame fits too.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), inner = window.geometry();
  if (frame != inner) {
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
  }
  constexpr int border = 8;
  return {border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

QScreen* ScreenOf(const QWidget& window) {
  if (QScreen* screen = QGuiApplication::screenAt(window.geometry().center())) return screen;
  return window.screen();
}

bool IsPlainWindow(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

}  // namespace

QRect FittedFrame(const QRect& frame, const QRect& available, const QSize& least) {
  QRect fitted = frame;
  fitted.setWidth(std::max(std::min(frame.width(), available.width()), least.width()));
  fitted.setHeight(std::max(std::min(frame.height(), available.height()), least.height()));
  fitted.moveLeft(
      std::clamp(fitted.left(), available.left(), std::max(available.left(), available.right() - fitted.width() + 1)));
  fitted.moveTop(
      std::clamp(fitted.top(), available.top(), std::max(available.top(), available.bottom() - fitted.height() + 1)));
  return fitted;
}

void FitOnScreen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen()) return;
  const QScreen* screen = ScreenOf(window);
  if (!screen) return;
  const QMargins margins = FrameMargins(window);
  const QSize frameSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QRect inner = window.geometry();
  const QRect fitted =
      FittedFrame(inner.marginsAdded(margins), screen->availableGeometry(), window.minimumSize() + frameSize);
  if (fitted != inner.marginsAdded(margins)) window.setGeometry(fitted.marginsRemoved(margins));
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // After the window's own show handling, which places a dialog over its parent.
    if (IsPlainWindow(*widget)) QTimer::singleShot(0, widget, [widget] { FitOnScreen(*widget); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmor
