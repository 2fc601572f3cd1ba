/*
 * Keeps a batch's progress and failures behind one mutex and tells the listener about each change
 * of progress. AddWork, Started and Finished change the state under the lock, copy it, and notify
 * with the copy. Fail records without notifying, and FailureReport later turns such a list into
 * text.
 */
#include "core/JobControl.h"

namespace velmor {

void JobControl::AddWork(int items) {
  JobProgress now;
  {
    std::lock_guard lock(mutex_);
    progress_.total += items;
    now = progress_;
  }
  // The lock is released by now, so the listener may call Progress or Cancel without deadlock.
  Notify(now);
}

void JobControl::Started(const std::string& item) {
  JobProgress now;
  {
    std::lock_guard lock(mutex_);
    progress_.item = item;
    now = progress_;
  }
  Notify(now);
}

void JobControl::Finished(const std::string& item) {
  JobProgress now;
  {
    std::lock_guard lock(mutex_);
    ++progress_.done;
    // An item beyond the plan raises the total with it, so that 4 of 3 becomes 4 of 4.
    if (progress_.done > progress_.total) progress_.total = progress_.done;
    progress_.item = item;
    now = progress_;
  }
  Notify(now);
}

void JobControl::Fail(const std::string& item, const std::string& reason) {
  std::lock_guard lock(mutex_);
  failures_.push_back({item, reason});
}

JobProgress JobControl::Progress() const {
  std::lock_guard lock(mutex_);
  return progress_;
}

std::vector<ItemFailure> JobControl::Failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

void JobControl::Notify(const JobProgress& progress) const {
  if (listener_) listener_(progress);
}

std::string FailureReport(const std::vector<ItemFailure>& failures, const std::string& what, size_t maxLines) {
  if (failures.empty()) return {};
  std::string report = std::to_string(failures.size()) + " " + what + ":";
  for (size_t i = 0; i < failures.size() && i < maxLines; ++i) {
    report += "\n" + failures[i].item + ": " + failures[i].reason;
  }
  // With 25 failures and a limit of 20, this last line says "... and 5 more".
  if (failures.size() > maxLines) report += "\n... and " + std::to_string(failures.size() - maxLines) + " more";
  return report;
}

}  // namespace velmor
