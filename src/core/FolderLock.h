#pragma once
#include <string>

namespace velmor {

// An exclusive lock on a folder, held while the object lives, so that changes to what the
// folder holds from several programs at once come one after the other: a second program
// that asks for the lock waits until the first lets go. The folder (and those above it) is
// made when missing. The lock is advisory (flock on the folder itself) and goes with the
// program, also when it is killed.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when the folder could not be made, opened or locked; `Error` says why.
  bool Held() const { return fd_ >= 0; }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace velmor
