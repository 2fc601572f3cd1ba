#include "gui/JobRunner.h"

#include <QMetaObject>
#include <exception>
#include <thread>

#include "core/Prompter.h"
#include "gui/BusyScope.h"
#include "gui/CTProgressDialog.h"

namespace velmor {

void RunJob(QWidget* owner, const QString& caption, const std::function<void(JobControl& job)>& work) {
  const BusyScope busy(BusyScope::Cursor::Unchanged);  // the windows refuse closing meanwhile
  CTProgressDialog window(owner);
  // The listener runs on the worker; the window is updated on its own thread. Calls still
  // queued when the window is gone are dropped with it.
  JobControl job([&window](const JobProgress& progress) {
    QMetaObject::invokeMethod(
        &window, [&window, progress] { window.ShowProgress(progress); }, Qt::QueuedConnection);
  });
  window.Start(caption, [&job] { job.Cancel(); });

  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work(job);
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        &window, [&window] { window.Ended(); }, Qt::QueuedConnection);
  });
  window.exec();  // the window's own event loop keeps every window painting
  worker.join();
  // The keys go back to the window that started the job: a window manager may leave no
  // window active once the progress window and any message shown over it are gone.
  if (owner) owner->window()->activateWindow();
  if (failure) std::rethrow_exception(failure);
}

void TellFailures(Prompter& prompter, const std::vector<ItemFailure>& failures, const std::string& what) {
  const std::string report = FailureReport(failures, what);
  if (!report.empty()) prompter.tell(report, "", PromptIcon::Warning);
}

}  // namespace velmor
