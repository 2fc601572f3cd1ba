#include "gui/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/GuiText.h"

namespace velmor {
namespace {

QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString CaptionOrName(const std::string& caption) { return caption.empty() ? QStringLiteral("Velmor") : ToQt(caption); }

QMessageBox::Icon BoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

// A box shown during long work gets the ordinary cursor back while it is open.
class ArrowCursorWhileOpen {
 public:
  ArrowCursorWhileOpen() : active_(QApplication::overrideCursor() != nullptr) {
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowCursorWhileOpen() {
    if (active_) QApplication::restoreOverrideCursor();
  }

 private:
  bool active_;
};

}  // namespace

void QtPrompter::tell(const std::string& text, const std::string& caption, PromptIcon icon) {
  ArrowCursorWhileOpen arrow;
  QMessageBox box(BoxIcon(icon), CaptionOrName(caption), ToQt(text), QMessageBox::Ok, DialogParent());
  box.exec();
}

bool QtPrompter::ask(const std::string& text, const std::string& caption) {
  ArrowCursorWhileOpen arrow;
  QMessageBox box(QMessageBox::Question, CaptionOrName(caption), ToQt(text), QMessageBox::Ok | QMessageBox::Cancel,
                  DialogParent());
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

}  // namespace velmor
