#pragma once
#include <signal.h>

#include <mutex>
#include <string>

#include "cli/ProgressBar.h"
#include "core/JobControl.h"

namespace velmor::cli {

class TerminalPrompter;

// A long job on the terminal: its job control draws the progress bar, and Ctrl+C cancels it,
// so that the job stops between items and the command can say how far it got. While it
// lives SIGINT is caught (once: a second Ctrl+C ends the program as usual); afterwards the
// handler before it is back.
class TerminalJob {
 public:
  TerminalJob(TerminalPrompter& prompter, std::string label);
  ~TerminalJob();
  TerminalJob(const TerminalJob&) = delete;
  TerminalJob& operator=(const TerminalJob&) = delete;

  JobControl& Control() { return job_; }
  bool Interrupted() const { return job_.Cancelled(); }
  // After a cancelled job: says on standard error how many `items` were done of those planned
  // and returns kExitInterrupted.
  int ReportInterrupted(const std::string& items);
  // The same with the command's own words for what was done and what was not.
  int ReportInterruptedWith(const std::string& whatIsLeft);

 private:
  ProgressBar bar_;
  std::mutex barMutex_;  // the listener may be called from the job's worker threads
  JobControl job_;
  struct sigaction previous_ {};
};

}  // namespace velmor::cli
