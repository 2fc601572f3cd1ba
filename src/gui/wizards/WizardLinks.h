#pragma once
#include <functional>

class QString;
class QUrl;
class QWebEngineView;
class QWidget;
class QWizard;

namespace velmor {

// What an album wizard sheet needs from the main window besides the records and the engine.
struct WizardLinks {
  // Opens the template library to choose a template ("From library"); empty when the
  // program has no library dialog.
  std::function<bool(QWidget* parent)> chooseFromLibrary;
  // Opens addresses in the user's browser ("Preview in Browser", the finished album);
  // QDesktopServices when empty.
  std::function<bool(const QUrl&)> openUrl;
  // The engine's browser view, whose finished loads the preview panes capture.
  QWebEngineView* view = nullptr;
};

// What the Simple and Tag Based sheets look like alike: `caption`, the modern style with the
// icon `iconName` as the header picture; and QDesktopServices as the opener when `links` has
// none.
void DressAlbumWizard(QWizard& wizard, const QString& caption, const QString& iconName, WizardLinks& links);

}  // namespace velmor
