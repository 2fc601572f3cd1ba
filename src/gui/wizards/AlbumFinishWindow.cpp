#include "gui/wizards/AlbumFinishWindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "album/AlbumRunner.h"
#include "core/Prompter.h"
#include "gui/EngineText.h"
#include "gui/GuiText.h"
#include "gui/JobRunner.h"
#include "pictures/FolderPictures.h"

namespace velmor {
namespace {

// The engine's "The album in ... is unfinished: ..." in the user's language; one arg() call
// so that a folder name holding "%2" stays as it is.
QString UnfinishedText(const AlbumOutcome& outcome) {
  const QString pages =
      outcome.pagesWritten == 0
          ? QCoreApplication::translate("velmor::AlbumFinishWindow", "no pages")
          : QCoreApplication::translate("velmor::AlbumFinishWindow", "%1 pages").arg(outcome.pagesWritten);
  return QCoreApplication::translate("velmor::AlbumFinishWindow",
                                     "The album in %1 is unfinished: %2 pictures written, %3")
      .arg(ToQt(outcome.folder), QString::number(outcome.picturesWritten), pages);
}

}  // namespace

bool RunAlbumFinish(QWidget* owner, Prompter& prompter, const std::function<bool(const QUrl&)>& openUrl,
                    const std::function<AlbumOutcome(JobControl&)>& finish) {
  AlbumOutcome outcome;
  RunJob(owner, QCoreApplication::translate("velmor::AlbumFinishWindow", "Making the album"),
         [&](JobControl& job) { outcome = finish(job); });
  if (!outcome.made) {
    // A refusal was told by the run; a cancel and a run without its first page say what is left.
    if (outcome.cancelled) {
      prompter.tell(FromQt(UnfinishedText(outcome)), kRunCaption, PromptIcon::Information);
    } else if (!outcome.failures.empty()) {
      prompter.tell(AlbumFailureReport(outcome), kRunCaption, PromptIcon::Warning);
    }
    return false;
  }
  if (!outcome.passedOver.empty()) {
    std::string paths;
    for (const std::string& path : outcome.passedOver) paths += (paths.empty() ? "" : "\n") + path;
    prompter.tellDetails(kFilesNotAddedMessage, paths, kRunCaption, PromptIcon::Warning);
  }
  if (outcome.firstPage.empty()) {
    if (!outcome.failures.empty()) prompter.tell(AlbumFailureReport(outcome), kRunCaption, PromptIcon::Warning);
    return true;
  }
  QMessageBox done(
      outcome.failures.empty() ? QMessageBox::Information : QMessageBox::Warning, QString::fromLatin1(kRunCaption),
      QCoreApplication::translate("velmor::AlbumFinishWindow", "The album is ready."), QMessageBox::NoButton, owner);
  done.setObjectName(QStringLiteral("albumReady"));
  // What could not be written is listed with the album, which can still be opened.
  if (!outcome.failures.empty()) done.setInformativeText(EngineText(AlbumFailureReport(outcome)));
  QPushButton* open =
      done.addButton(QCoreApplication::translate("velmor::AlbumFinishWindow", "Open album"), QMessageBox::AcceptRole);
  done.addButton(QCoreApplication::translate("velmor::AlbumFinishWindow", "Close"), QMessageBox::RejectRole);
  done.exec();
  if (done.clickedButton() == open) openUrl(QUrl::fromLocalFile(ToQt(outcome.firstPage)));
  return true;
}

}  // namespace velmor
