#include "gui/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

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

// Runs `show` on the window's thread and returns what it returned; from another thread the
// caller waits for it.
template <typename Show>
auto OnWindowThread(Show show) {
  if (QThread::currentThread() == qApp->thread()) return show();
  decltype(show()) result{};
  QMetaObject::invokeMethod(
      qApp, [&] { result = show(); }, Qt::BlockingQueuedConnection);
  return result;
}

}  // namespace

void QtPrompter::tell(const std::string& text, const std::string& caption, PromptIcon icon) {
  OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(BoxIcon(icon), CaptionOrName(caption), ToQt(text), QMessageBox::Ok, DialogParent());
    return box.exec();
  });
}

bool QtPrompter::ask(const std::string& text, const std::string& caption) {
  return OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(QMessageBox::Question, CaptionOrName(caption), ToQt(text), QMessageBox::Ok | QMessageBox::Cancel,
                    DialogParent());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
  });
}

void QtPrompter::tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                             PromptIcon icon) {
  OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(BoxIcon(icon), CaptionOrName(caption), ToQt(text), QMessageBox::Ok, DialogParent());
    box.setDetailedText(ToQt(details));
    return box.exec();
  });
}

SaveAnswer QtPrompter::askSave(const std::string& text, const std::string& caption) {
  return OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(QMessageBox::Question, CaptionOrName(caption), ToQt(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, DialogParent());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save:
        return SaveAnswer::Save;
      case QMessageBox::Discard:
        return SaveAnswer::Discard;
      default:
        return SaveAnswer::Cancel;
    }
  });
}

}  // namespace velmor
