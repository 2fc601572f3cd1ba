#include "gui/wizards/AlbumFinishWindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "album/AlbumRunner.h"
#include "core/Prompter.h"
#include "gui/GuiText.h"
#include "gui/JobRunner.h"

namespace velmor {

bool RunAlbumFinish(QWidget* owner, Prompter& prompter, const std::function<bool(const QUrl&)>& openUrl,
                    const std::function<AlbumOutcome(JobControl&)>& finish) {
  AlbumOutcome outcome;
  RunJob(owner, QCoreApplication::translate("velmor::AlbumFinishWindow", "Making the album"), [&](JobControl& job) { outcome = finish(job); });
  if (!outcome.made) {
    // A refusal was told by the run; a cancel and a run without its first page say what is left.
    if (outcome.cancelled) {
      prompter.tell(AlbumUnfinishedMessage(outcome), kRunCaption, PromptIcon::Information);
    } else if (!outcome.failures.empty()) {
      prompter.tell(AlbumFailureReport(outcome), kRunCaption, PromptIcon::Warning);
    }
    return false;
  }
  if (outcome.firstPage.empty()) {
    if (!outcome.failures.empty()) prompter.tell(AlbumFailureReport(outcome), kRunCaption, PromptIcon::Warning);
    return true;
  }
  QMessageBox done(outcome.failures.empty() ? QMessageBox::Information : QMessageBox::Warning,
                   QString::fromLatin1(kRunCaption), QCoreApplication::translate("velmor::AlbumFinishWindow", "The album is ready."), QMessageBox::NoButton, owner);
  done.setObjectName(QStringLiteral("albumReady"));
  // What could not be written is listed with the album, which can still be opened.
  if (!outcome.failures.empty()) done.setInformativeText(ToQt(AlbumFailureReport(outcome)));
  QPushButton* open = done.addButton(QCoreApplication::translate("velmor::AlbumFinishWindow", "Open album"), QMessageBox::AcceptRole);
  done.addButton(QCoreApplication::translate("velmor::AlbumFinishWindow", "Close"), QMessageBox::RejectRole);
  done.exec();
  if (done.clickedButton() == open) openUrl(QUrl::fromLocalFile(ToQt(outcome.firstPage)));
  return true;
}

}  // namespace velmor
