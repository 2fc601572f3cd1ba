/*
 * Counts the living scopes in one static depth, so nested work stays active until the outermost
 * scope ends; Qt stacks override cursors, so each one set is restored once.
 */
#include "gui/BusyScope.h"

#include <QApplication>
#include <QEventLoop>

namespace velmor {

int BusyScope::depth_ = 0;

BusyScope::BusyScope(Cursor cursor) : waitCursor_(cursor == Cursor::Wait) {
  ++depth_;
  if (waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  --depth_;
}

void BusyScope::KeepPainting() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace velmor
