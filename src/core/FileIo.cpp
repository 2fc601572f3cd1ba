#include "FileIo.h"
#include "core/Messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>

namespace velmor {

int OpenRegularFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

namespace {

// Appends what `fd` holds to `read`, at most `most` bytes; false on a read error.
bool ReadUpTo(int fd, size_t most, std::vector<uint8_t>& read) {
  uint8_t block[65536];
  while (read.size() < most) {
    const ssize_t count = ::read(fd, block, std::min(sizeof block, most - read.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count == 0;
    read.insert(read.end(), block, block + count);
  }
  return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  struct stat info;
  std::vector<uint8_t> read;
  bool ok = ::fstat(fd, &info) == 0;
  if (ok) read.reserve(static_cast<size_t>(info.st_size));
  ok = ok && ReadUpTo(fd, SIZE_MAX, read);
  ::close(fd);
  if (ok) bytes = std::move(read);
  return ok;
}

bool ReadFileHead(const std::string& path, size_t most, std::vector<uint8_t>& bytes) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  std::vector<uint8_t> read;
  const bool ok = ReadUpTo(fd, most, read);
  ::close(fd);
  if (ok) bytes = std::move(read);
  return ok;
}

namespace {

// A new file's bits are the usual permissions of a user's document.
mode_t NewFilePermissions() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A private temporary file in the folder of `path`. Its name is short whatever the length of
// the target's name, so that a target with a name near the system's limit can be written.
int MakeTemporaryBeside(const std::string& path, std::string& temporary, std::string& error) {
  const size_t slash = path.rfind('/');
  temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".velmor-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) error = "Cannot create a file beside " + path + ": " + std::strerror(errno);
  return fd;
}

// After the bytes went in (`written`): flushes and closes the descriptor; false with errno
// on failure.
bool FlushAndClose(int fd, bool written) {
  bool ok = written && ::fsync(fd) == 0;
  const int savedErrno = errno;
  if (::close(fd) != 0 && ok) return false;
  errno = savedErrno;
  return ok;
}

// Writes and flushes every byte, then closes the descriptor; false with errno on failure.
bool WriteAndClose(int fd, const std::vector<uint8_t>& bytes) {
  return FlushAndClose(fd, WriteAll(fd, bytes.data(), bytes.size()));
}

}  // namespace

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* next = static_cast<const uint8_t*>(data);
  while (size > 0) {
    ssize_t written = ::write(fd, next, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool ReplaceFile(const std::string& path, const std::function<bool(int fd)>& fill, std::string& error) {
  std::string temporary;
  int fd = MakeTemporaryBeside(path, temporary, error);
  if (fd < 0) return false;
  // mkstemp makes the file private and the writer's own: a replaced file keeps its owner and
  // group where the system allows that change, and its permission bits (set after the owner,
  // which may clear set-id bits). Set before any byte is written. A symbolic link at the name
  // is replaced, never followed, so nothing of what it points to is looked at or changed.
  struct stat replaced;
  if (::lstat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
      // Not permitted: the file becomes the writer's, as any file the writer makes.
    }
    ::fchmod(fd, replaced.st_mode & 07777);
  } else {
    ::fchmod(fd, NewFilePermissions());
  }
  bool filled = fill(fd);
  bool ok = FlushAndClose(fd, filled) && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    const int savedErrno = errno;
    ::unlink(temporary.c_str());
    error = Messages::tr("Cannot write ") + path + ": " + std::strerror(savedErrno);
    errno = savedErrno;  // callers may report it
  }
  return ok;
}

bool IsOwnTemporaryName(const std::string& name) {
  const std::string prefix = ".velmor-";
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  return ReplaceFile(
      path, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); }, error);
}

bool RewriteFileInPlace(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  // Opened first, so that a file that cannot be written is left without a copy beside it.
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = Messages::tr("Cannot write ") + path + ": " + std::strerror(errno);
    return false;
  }
  std::string temporary;
  int copy = MakeTemporaryBeside(path, temporary, error);
  if (copy < 0) {
    ::close(fd);
    return false;
  }
  if (!WriteAndClose(copy, bytes)) {
    error = Messages::tr("Cannot write ") + path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    ::close(fd);
    return false;
  }
  if (::ftruncate(fd, 0) != 0) {
    // Nothing of the file has changed: the copy is not needed.
    error = Messages::tr("Cannot write ") + path + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!WriteAndClose(fd, bytes)) {
    // The file may be cut short now; the complete new content stays in the copy.
    error = Messages::tr("Cannot write ") + path + ": " + std::strerror(errno) + "; its new content is in " + temporary;
    return false;
  }
  ::unlink(temporary.c_str());
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  return WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace velmor
