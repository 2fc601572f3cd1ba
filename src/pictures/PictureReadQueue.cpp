/*
 * Runs worker threads over one locked queue of read requests. A worker takes the front request
 * under the lock, then reads and delivers it with the lock released, so reads run side by side.
 * Results may therefore arrive out of order, and the delivery callback must allow calls from
 * several workers at once.
 */
#include "pictures/PictureReadQueue.h"

#include <algorithm>
#include <utility>

#include "core/OrderedWorkers.h"

namespace velmor {

PictureReadQueue::PictureReadQueue(Delivery deliver, int workers) : deliver_(std::move(deliver)) {
  const int count = workers < 1 ? DefaultWorkerCount() : workers;
  // Threads start at once and use the other members, which are ready because workers_ is declared
  // last.
  for (int i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

PictureReadQueue::~PictureReadQueue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  added_.notify_all();
  // Joined without the lock, which a waking worker needs to see stopping_.
  for (std::thread& worker : workers_) worker.join();
}

void PictureReadQueue::Add(std::vector<PictureReadRequest> requests) {
  {
    const std::lock_guard lock(mutex_);
    for (PictureReadRequest& request : requests) waiting_.push_back(std::move(request));
  }
  added_.notify_all();
}

void PictureReadQueue::Prefer(int32_t pictureId) {
  const std::lock_guard lock(mutex_);
  const auto found = std::find_if(waiting_.begin(), waiting_.end(), [pictureId](const PictureReadRequest& request) {
    // An icon request for the same id keeps its place.
    return request.pictureId == pictureId && !request.iconOnly;
  });
  if (found == waiting_.end() || found == waiting_.begin()) return;
  PictureReadRequest preferred = std::move(*found);
  waiting_.erase(found);
  waiting_.push_front(std::move(preferred));
}

void PictureReadQueue::Clear() {
  const std::lock_guard lock(mutex_);
  waiting_.clear();
}

void PictureReadQueue::Work() {
  for (;;) {
    PictureReadRequest request;
    {
      std::unique_lock lock(mutex_);
      added_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (stopping_) return;
      request = std::move(waiting_.front());
      waiting_.pop_front();
    }
    if (request.iconOnly) {
      FilePictures icon;
      icon.thumbnail = ReadEmbeddedIcon(request.path);
      deliver_(request, std::move(icon));
    } else {
      deliver_(request, ReadFilePictures(request.path));
    }
  }
}

}  // namespace velmor
