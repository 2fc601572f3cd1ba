// How the runs report to their job control: each page is an item, a page that cannot be
// written is a failure and the run goes on, and a cancelled job stops the run between items.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "album/AlbumRunner.h"
#include "core/JobControl.h"

namespace velmor {

bool AlbumRunner::Cancelled() const { return job_ && job_->Cancelled(); }

AlbumRunner::JobMark AlbumRunner::MarkJob() const {
  if (!job_) return {};
  return {job_->Progress().done, job_->Failures().size()};
}

int AlbumRunner::ItemsWrittenSince(const JobMark& mark) const {
  const JobMark now = MarkJob();
  return (now.done - mark.done) - static_cast<int>(now.failures - mark.failures);
}

bool AlbumRunner::WriteRunPages(const std::vector<std::string>& names, const std::function<void(size_t)>& writePage) {
  if (job_) job_->AddWork(static_cast<int>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    if (Cancelled()) return false;
    if (job_) job_->Started(names[i]);
    writePage(i);
    if (job_) job_->Finished(names[i]);
  }
  return true;
}

void AlbumRunner::ReportPage(const std::string& path, bool written) {
  if (written) {
    ++tally.pagesWritten;
  } else if (job_) {
    job_->Fail(path, std::strerror(errno));
  }
}

namespace {

// One failure per item: a picture that failed in both passes of a run is listed once, with
// both reasons when they differ.
std::vector<ItemFailure> OncePerItem(const std::vector<ItemFailure>& failures) {
  std::vector<ItemFailure> once;
  for (const ItemFailure& failure : failures) {
    auto same = std::find_if(once.begin(), once.end(), [&](const ItemFailure& f) { return f.item == failure.item; });
    if (same == once.end()) {
      once.push_back(failure);
    } else if (same->reason.find(failure.reason) == std::string::npos) {
      same->reason += "; " + failure.reason;
    }
  }
  return once;
}

}  // namespace

AlbumOutcome AlbumRunner::Outcome(const std::string& destination, bool ended) const {
  AlbumOutcome outcome;
  outcome.folder = destination;
  outcome.cancelled = !ended && Cancelled();
  outcome.picturesWritten = tally.picturesWritten;
  outcome.pagesWritten = tally.pagesWritten;
  if (job_) outcome.failures = OncePerItem(job_->Failures());
  outcome.firstPage = firstPage;
  outcome.made = ended && (pageNames.empty() || !firstPage.empty());
  return outcome;
}

std::vector<std::string> AlbumRunner::LargePageNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < largeImageNames.size(); ++i) names.push_back(LargePageName(i));
  return names;
}

}  // namespace velmor
