/*
 * Renders a colour value as a small bordered pixmap.
 */
#include "gui/ColorSwatch.h"

#include <QPainter>

#include "gui/ImageConversion.h"

namespace velmor {

QPixmap ColorSwatch(uint32_t colour) {
  QPixmap swatch(50, 10);
  swatch.fill(ToQColor(colour));
  QPainter painter(&swatch);
  painter.setPen(Qt::black);
  // A one-pixel pen draws at both ends, so 49 by 9 reaches all four edges.
  painter.drawRect(0, 0, 49, 9);
  return swatch;
}

}  // namespace velmor
