#include "gui/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QThread>

#include "gui/EngineText.h"
#include "gui/GuiText.h"

namespace velmor {
namespace {

QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Messages and captions made below the windows are plain English; EngineText gives them in
// the user's language, texts of the windows (translated already) pass unchanged.
QString Shown(const std::string& text) { return EngineText(text); }

QString CaptionOrName(const std::string& caption) { return Shown(caption.empty() ? std::string("Velmor") : caption); }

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

// A message box is as narrow as its text, and a window manager elides a title wider than
// its window: the box is made wide enough for its caption, with room for the title bar's
// buttons and the application name that Qt adds to it.
void WidenForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QString title = box.windowTitle() + QStringLiteral(" \u2014 ") + QApplication::applicationDisplayName();
  const int width = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 160;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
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
    QMessageBox box(BoxIcon(icon), CaptionOrName(caption), Shown(text), QMessageBox::Ok, DialogParent());
    WidenForCaption(box);
    return box.exec();
  });
}

bool QtPrompter::ask(const std::string& text, const std::string& caption) {
  return OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(QMessageBox::Question, CaptionOrName(caption), Shown(text), QMessageBox::Ok | QMessageBox::Cancel,
                    DialogParent());
    box.setDefaultButton(QMessageBox::Ok);
    WidenForCaption(box);
    return box.exec() == QMessageBox::Ok;
  });
}

void QtPrompter::tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                             PromptIcon icon) {
  OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(BoxIcon(icon), CaptionOrName(caption), Shown(text), QMessageBox::Ok, DialogParent());
    box.setDetailedText(ToQt(details));
    WidenForCaption(box);
    return box.exec();
  });
}

SaveAnswer QtPrompter::askSave(const std::string& text, const std::string& caption) {
  return OnWindowThread([&] {
    ArrowCursorWhileOpen arrow;
    QMessageBox box(QMessageBox::Question, CaptionOrName(caption), Shown(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, DialogParent());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Each answer also has its Alt key.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("velmor::QtPrompter", "&Save"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("velmor::QtPrompter", "&Discard"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("velmor::QtPrompter", "&Cancel"));
    WidenForCaption(box);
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
