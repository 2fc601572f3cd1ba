#include "gui/CTPreview.h"

#include <QPainter>

namespace velmor {

CTPreview::CTPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TLine"));
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CTPreview::SetPane(const QImage& pane) {
  pane_ = pane;
  update();
}

void CTPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!pane_.isNull()) {
    painter.drawImage(rect(), pane_);
    return;
  }
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace velmor
