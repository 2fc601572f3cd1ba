#include "gui/CSplashWnd.h"

#include <QApplication>
#include <QEvent>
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

CSplashWnd::~CSplashWnd() { qApp->removeEventFilter(this); }

QPixmap CSplashWnd::Picture() {
  QPixmap picture(500, 178);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 500, 178);
  background.setColorAt(0, QColor(0x3f, 0x7e, 0xe8));
  background.setColorAt(1, QColor(0x6a, 0x3f, 0xd1));
  painter.fillRect(picture.rect(), background);
  painter.drawPixmap(28, 25, QIcon(QStringLiteral(":/icons/velmor.svg")).pixmap(128, 128));

  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPixelSize(34);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(176, 40, 310, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brenwick Velmor"));
  QFont subtitle = title;
  subtitle.setPixelSize(15);
  subtitle.setBold(false);
  painter.setFont(subtitle);
  painter.drawText(QRect(178, 88, 310, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Pictures, thumbnails and albums for the web"));
  painter.setPen(QColor(255, 255, 255, 170));
  subtitle.setPixelSize(12);
  painter.setFont(subtitle);
  painter.drawText(QRect(178, 140, 310, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Version %1 \u2014 starting\u2026").arg(QCoreApplication::applicationVersion()));
  return picture;
}

void CSplashWnd::Finish(QWidget* mainWindow) {
  CloseSplash();
  if (mainWindow) mainWindow->repaint();
}

void CSplashWnd::CloseSplash() {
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
      return true;
    default:
      return QSplashScreen::eventFilter(watched, event);
  }
}

}  // namespace velmor
