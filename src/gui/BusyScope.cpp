#include "gui/BusyScope.h"

#include <QApplication>
#include <QEventLoop>

namespace velmor {

int BusyScope::depth_ = 0;

BusyScope::BusyScope() {
  ++depth_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope() {
  QApplication::restoreOverrideCursor();
  --depth_;
}

void BusyScope::KeepPainting() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace velmor
