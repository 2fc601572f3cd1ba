#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace velmor {

// How far a batch has got: items done of the items planned, and the item being worked on.
struct JobProgress {
  int done = 0;
  int total = 0;
  std::string item;
};

// One item of a batch that could not be done (a picture that did not load or save, a page
// that could not be written, a file that could not be renamed), and why.
struct ItemFailure {
  std::string item;
  std::string reason;
  bool operator==(const ItemFailure&) const = default;
};

// The job control every batch shares (thumbnails, album export and pages, rename, find and
// replace, adding pictures). The batch plans work with AddWork, reports each item with
// Started and Finished, and asks Cancelled between items. Any thread may call any member;
// the listener runs on the thread that reported, so a window marshals it to its own thread.
class JobControl {
 public:
  using Listener = std::function<void(const JobProgress&)>;

  JobControl() = default;
  explicit JobControl(Listener listener) : listener_(std::move(listener)) {}
  JobControl(const JobControl&) = delete;
  JobControl& operator=(const JobControl&) = delete;

  // More items are planned; a run with several passes adds each pass's items.
  void AddWork(int items);
  // The item now being worked on (shown by progress windows); done does not move.
  void Started(const std::string& item);
  // One more item is done, whether it succeeded or not.
  void Finished(const std::string& item);
  void Fail(const std::string& item, const std::string& reason);

  // How many threads the job's batches may work on at once; 0 (the default) is one per
  // hardware thread.
  void SetWorkers(int workers) { workers_ = workers; }
  int Workers() const { return workers_; }

  // Asks the batch to stop before its next item.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

  JobProgress Progress() const;
  std::vector<ItemFailure> Failures() const;

 private:
  void Notify(const JobProgress& progress) const;

  Listener listener_;
  std::atomic<bool> cancelled_{false};
  std::atomic<int> workers_{0};
  mutable std::mutex mutex_;
  JobProgress progress_;
  std::vector<ItemFailure> failures_;
};

// The message after a batch that names what could not be done: the count, then one item
// and its reason a line, at most `maxLines` of them ("... and N more" after). Empty when
// nothing failed.
std::string FailureReport(const std::vector<ItemFailure>& failures, const std::string& what, size_t maxLines = 20);

}  // namespace velmor
