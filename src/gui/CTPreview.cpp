/*
 * Paints the preview picture at the top of the widget and keeps its shape as the widget grows.
 * PaneSize does the arithmetic for painting and resizing alike, and when its result changes,
 * PaneResized asks for a new picture, which comes in through SetPane.
 */
#include "gui/CTPreview.h"

#include <QPainter>
#include <algorithm>

namespace velmor {

CTPreview::CTPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TLine"));
  setMinimumSize(kWidth, kHeight);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int CTPreview::heightForWidth(int width) const { return std::max(kHeight, width * kHeight / kWidth); }

QSize CTPreview::PaneSize() const {
  const int byWidth = width();
  // At 460 x 300 the height allows 300 * 230 / 228 = 302, less than the width, so the pane is 302
  // x 299.
  const int byHeight = height() * kWidth / kHeight;
  const int paneWidth = std::max(kWidth, std::min(byWidth, byHeight));
  return {paneWidth, std::max(kHeight, paneWidth * kHeight / kWidth)};
}

void CTPreview::SetPane(const QImage& pane) {
  pane_ = pane;
  update();
}

void CTPreview::resizeEvent(QResizeEvent*) {
  if (PaneSize() == lastPaneSize_) return;
  lastPaneSize_ = PaneSize();
  Q_EMIT PaneResized();
}

void CTPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The pane sits at the top, centred across; around it the window's own background shows.
  const QSize size = PaneSize();
  const QRect pane(QPoint((width() - size.width()) / 2, 0), size);
  if (!pane_.isNull()) {
    painter.drawImage(pane, pane_);
    return;
  }
  painter.fillRect(pane, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(pane.adjusted(0, 0, -1, -1));
}

}  // namespace velmor
