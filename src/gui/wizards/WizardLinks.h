#pragma once
#include <functional>

#include "album/AlbumSettings.h"

class QPixmap;
class QString;
class QUrl;
class QWebEngineView;
class QWidget;
class QWizard;

namespace velmor {

class JobControl;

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
  // On the Finish's thread: waits until the pictures of the list are read (the window reads
  // them behind an add); false when the job was cancelled meanwhile. Empty: nothing to wait for.
  std::function<bool(JobControl& job)> waitForPictures;

  // Whether a run from `source` may start: a run from the picture list waits for its pictures.
  bool PicturesReady(SourceKind source, JobControl& job) const {
    return source != SourceKind::PictureList || !waitForPictures || waitForPictures(job);
  }
};

// What the album wizard sheets look like alike: `caption`, the modern style with `logo` as the
// header picture; and QDesktopServices as the opener when `links` has none.
void DressAlbumWizard(QWizard& wizard, const QString& caption, const QPixmap& logo, WizardLinks& links);
// The program's icon `iconName` at the size of a wizard's header picture.
QPixmap WizardLogo(const QString& iconName);

// Hooks up the steps of a sheet whose pages are all WizardPages: their preview panes open
// addresses and follow the engine's view through `links`, each step is told when it becomes
// current, and going back leaves a step too: the current page pulls as it does for Next, and
// a page that refuses (an empty number edit) stays current.
void LinkWizardPages(QWizard& wizard, const WizardLinks& links);

// Once every step of `wizard` is added: each step gets the size of the largest one, so that the
// wizard keeps one size from its first step to its last and its buttons never move, and Tab
// goes through each step in reading order, starting at its first control.
void SettleWizardPages(QWizard& wizard);

}  // namespace velmor
