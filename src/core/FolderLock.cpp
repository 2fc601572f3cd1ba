/*
 * The constructor makes and opens the folder and waits for an exclusive flock on it, and the open
 * descriptor then stands for the lock until the destructor closes it.
 */
#include "core/FolderLock.h"
#include "core/Messages.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace velmor {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int locked = -1;
  // A signal can interrupt the wait, and the lock is then asked for again.
  while (fd_ >= 0 && (locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    error_ = Messages::tr("Cannot lock the folder ") + folder + ": " + std::strerror(errno);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace velmor
