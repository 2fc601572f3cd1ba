#include "cli/TerminalJob.h"

#include <atomic>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"

namespace velmor::cli {

namespace {

// The job that Ctrl+C cancels. Cancel() only stores to a lock-free atomic, which a signal
// handler may do.
std::atomic<JobControl*> interruptibleJob{nullptr};

void CancelOnInterrupt(int /*signal*/) {
  if (JobControl* job = interruptibleJob.load()) job->Cancel();
}

}  // namespace

TerminalJob::TerminalJob(TerminalPrompter& prompter, std::string label)
    : bar_(prompter, std::move(label)), job_([this](const JobProgress& progress) {
        std::lock_guard lock(barMutex_);
        bar_.Show(progress.done, progress.total);
      }) {
  interruptibleJob.store(&job_);
  struct sigaction action {};
  action.sa_handler = CancelOnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // a second Ctrl+C ends the program at once
  sigaction(SIGINT, &action, &previous_);
}

TerminalJob::~TerminalJob() {
  sigaction(SIGINT, &previous_, nullptr);
  interruptibleJob.store(nullptr);
}

int TerminalJob::ReportInterrupted(const std::string& items) {
  const JobProgress progress = job_.Progress();
  return ReportInterruptedWith(std::to_string(progress.done) + " of " + std::to_string(progress.total) + " " + items +
                               " done");
}

int TerminalJob::ReportInterruptedWith(const std::string& whatIsLeft) {
  {
    std::lock_guard lock(barMutex_);
    bar_.Erase();
  }
  ReportProblem("interrupted: " + whatIsLeft);
  return kExitInterrupted;
}

}  // namespace velmor::cli
