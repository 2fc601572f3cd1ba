// How the runs report to their job control: each page is an item, a page that cannot be
// written is a failure and the run goes on, and a cancelled job stops the run between items.
#include <cerrno>
#include <cstring>

#include "album/CPrzegladara.h"
#include "core/JobControl.h"

namespace velmor {

bool CPrzegladara::Cancelled() const { return job_ && job_->Cancelled(); }

CPrzegladara::JobMark CPrzegladara::MarkJob() const {
  if (!job_) return {};
  return {job_->Progress().done, job_->Failures().size()};
}

int CPrzegladara::ItemsWrittenSince(const JobMark& mark) const {
  const JobMark now = MarkJob();
  return (now.done - mark.done) - static_cast<int>(now.failures - mark.failures);
}

bool CPrzegladara::WriteRunPages(const std::vector<std::string>& names, const std::function<void(size_t)>& writePage) {
  if (job_) job_->AddWork(static_cast<int>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    if (Cancelled()) return false;
    if (job_) job_->Started(names[i]);
    writePage(i);
    if (job_) job_->Finished(names[i]);
  }
  return true;
}

void CPrzegladara::ReportPage(const std::string& path, bool written) {
  if (written) {
    ++lastRun.pagesWritten;
  } else if (job_) {
    job_->Fail(path, std::strerror(errno));
  }
}

std::vector<std::string> CPrzegladara::LargePageNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < largeImageNames.size(); ++i) names.push_back(LargePageName(i));
  return names;
}

}  // namespace velmor
