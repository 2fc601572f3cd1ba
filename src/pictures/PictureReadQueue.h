#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pictures/PictureList.h"

namespace velmor {

// One entry of the list whose pictures are to be read: its id and file, and the round of
// requests it belongs to (the reader's own mark, handed back with the result). A request for
// the quick icon alone (ReadEmbeddedIcon) is delivered with that icon and nothing else.
struct PictureReadRequest {
  int32_t pictureId = 0;
  std::string path;
  uint64_t round = 0;
  bool iconOnly = false;
};

// Reads the preview copies and row icons of list entries on worker threads (one per hardware
// thread), in the order they were asked for, a preferred entry first. Each result goes to
// `deliver` on the worker that read it, with its request. The queue never touches a list, so
// the list's owner applies the results on its own thread and no reader sees a half-made entry.
class PictureReadQueue {
 public:
  using Delivery = std::function<void(const PictureReadRequest& request, FilePictures pictures)>;

  explicit PictureReadQueue(Delivery deliver, int workers = 0);
  // Drops the requests not started and waits for the pictures being read, whose results are
  // still delivered.
  ~PictureReadQueue();
  PictureReadQueue(const PictureReadQueue&) = delete;
  PictureReadQueue& operator=(const PictureReadQueue&) = delete;

  // Adds requests behind those waiting, in the order given.
  void Add(std::vector<PictureReadRequest> requests);
  // The waiting request of `pictureId` for its pictures goes first; nothing when none waits.
  void Prefer(int32_t pictureId);
  // Drops every waiting request; the ones being read are still delivered.
  void Clear();

 private:
  void Work();

  Delivery deliver_;
  std::mutex mutex_;
  std::condition_variable added_;
  std::deque<PictureReadRequest> waiting_;  // guarded by mutex_, as is stopping_
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace velmor
