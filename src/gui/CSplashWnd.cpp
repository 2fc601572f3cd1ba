/*
 * Paints the start-up picture in code and shows it until the program is ready or the user presses
 * something. An event filter on the application object watches for presses in any of the program's
 * windows. Finish() and the filter both end in CloseSplash(), which acts once and takes the filter
 * off again.
 */
#include "gui/CSplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace velmor {

CSplashWnd::CSplashWnd() : QSplashScreen(Picture()) {
  setObjectName(QStringLiteral("splash"));
  setCursor(Qt::ArrowCursor);
  qApp->installEventFilter(this);
}

// Needed when the splash is destroyed without having been closed; removing a filter that is
// already gone does nothing.
CSplashWnd::~CSplashWnd() { qApp->removeEventFilter(this); }

namespace {

// The largest pixel size up to `largest` at which `text` fits into `width`.
QFont FittingFont(QFont font, const QString& text, int largest, int width) {
  // Tries sizes from `largest` down to 9. If even 9 is too wide, the font is returned at 9 and the
  // text may run past `width`.
  for (int size = largest; size > 8; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
  }
  return font;
}

}  // namespace

QPixmap CSplashWnd::Picture() {
  QPixmap picture(500, 178);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 500, 178);
  background.setColorAt(0, QColor(0x3f, 0x7e, 0xe8));
  background.setColorAt(1, QColor(0x6a, 0x3f, 0xd1));
  painter.fillRect(picture.rect(), background);
  painter.drawPixmap(24, 33, QIcon(QStringLiteral(":/icons/velmor.svg")).pixmap(112, 112));

  constexpr int kTextLeft = 156;
  // 500 - 156 - 20 leaves 324 pixels, with a margin of 20 at the right edge.
  constexpr int kTextWidth = 500 - kTextLeft - 20;
  const QString name = tr("Brenwick Velmor");
  const QString purpose = tr("Pictures, thumbnails and albums for the web");
  QFont title = painter.font();
  title.setBold(true);
  painter.setPen(Qt::white);
  painter.setFont(FittingFont(title, name, 34, kTextWidth));
  painter.drawText(QRect(kTextLeft, 42, kTextWidth, 44), Qt::AlignLeft | Qt::AlignVCenter, name);
  // Copies the title font with its fitted size, but both uses below set a size of their own, so
  // only the family and style carry over.
  QFont plain = painter.font();
  plain.setBold(false);
  painter.setFont(FittingFont(plain, purpose, 15, kTextWidth));
  painter.drawText(QRect(kTextLeft, 88, kTextWidth, 24), Qt::AlignLeft | Qt::AlignVCenter, purpose);
  painter.setPen(QColor(255, 255, 255, 170));
  plain.setPixelSize(12);
  painter.setFont(plain);
  painter.drawText(QRect(kTextLeft, 136, kTextWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Version %1 — starting…").arg(QStringLiteral(VELMOR_VERSION)));
  return picture;
}

void CSplashWnd::Finish(QWidget* mainWindow) {
  CloseSplash();
  // repaint() draws immediately, where update() would wait for the event loop.
  if (mainWindow) mainWindow->repaint();
}

void CSplashWnd::CloseSplash() {
  // The first caller wins: a press may already have closed the splash when Finish() arrives.
  if (closed_) return;
  closed_ = true;
  qApp->removeEventFilter(this);
  close();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      CloseSplash();
      // Returning true stops the press from reaching its target. Only presses are caught, so the
      // matching release goes through.
      return true;
    default:
      return QSplashScreen::eventFilter(watched, event);
  }
}

}  // namespace velmor
