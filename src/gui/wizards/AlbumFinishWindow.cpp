#include "gui/wizards/AlbumFinishWindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "album/CPrzegladara.h"
#include "core/Prompter.h"
#include "gui/GuiText.h"
#include "gui/JobRunner.h"

namespace velmor {

bool RunAlbumFinish(QWidget* owner, Prompter& prompter, const std::function<bool(const QUrl&)>& openUrl,
                    const std::function<AlbumOutcome(JobControl&)>& finish) {
  AlbumOutcome outcome;
  RunJob(owner, QCoreApplication::translate("velmor::AlbumFinishWindow", "Making the album"),
         [&](JobControl& job) { outcome = finish(job); });
  if (!outcome.made) return false;
  if (!outcome.failures.empty()) {
    prompter.tell(AlbumFailureReport(outcome), kRunCaption, PromptIcon::Warning);
    return true;
  }
  if (outcome.firstPage.empty()) return true;
  QMessageBox done(QMessageBox::Information, QString::fromLatin1(kRunCaption),
                   QCoreApplication::translate("velmor::AlbumFinishWindow", "The album is ready."),
                   QMessageBox::NoButton, owner);
  done.setObjectName(QStringLiteral("albumReady"));
  QPushButton* open =
      done.addButton(QCoreApplication::translate("velmor::AlbumFinishWindow", "Open album"), QMessageBox::AcceptRole);
  done.addButton(QCoreApplication::translate("velmor::AlbumFinishWindow", "Close"), QMessageBox::RejectRole);
  done.exec();
  if (done.clickedButton() == open) openUrl(QUrl::fromLocalFile(ToQt(outcome.firstPage)));
  return true;
}

}  // namespace velmor
