/*
 * Shows Qt's modal colour dialog over the active modal widget or, without one, the active window.
 */
#include "gui/QtColorChooser.h"

#include <QApplication>
#include <QColorDialog>

#include "gui/ImageConversion.h"

namespace velmor {

bool QtColorChooser::ChooseColor(uint32_t initial, uint32_t& colour) {
  QWidget* parent =
      QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
  // Cancelling gives an invalid colour; `colour` then keeps its value.
  if (!chosen.isValid()) return false;
  colour = FromQColor(chosen);
  return true;
}

}  // namespace velmor
