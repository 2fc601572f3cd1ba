#include "imaging/Exiv2File.h"

#include <unistd.h>

#include <mutex>

#include "core/FileIo.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace velmor {

namespace {

std::mutex xmpToolkitLock;

void LockXmpToolkit(void*, bool lock) {
  if (lock) {
    xmpToolkitLock.lock();
  } else {
    xmpToolkitLock.unlock();
  }
}

// Once per process: the XMP toolkit is made safe for the batch's worker threads (it is not
// unless given a lock before its first use), BMFF (HEIF, AVIF) reading is switched on, and
// exiv2's warnings about damaged files stay off standard error, where they would stand among
// the program's own messages.
void PrepareExiv2() {
  static std::once_flag once;
  std::call_once(once, [] {
    Exiv2::XmpParser::initialize(LockXmpToolkit);
    Exiv2::enableBMFF(true);
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
  });
}

std::unique_ptr<Exiv2::Image> ReadWith(Exiv2::BasicIo::AutoPtr io) {
  try {
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
    if (image.get() == nullptr) return nullptr;
    image->readMetadata();
    return std::unique_ptr<Exiv2::Image>(image.release());
  } catch (...) {
    // exiv2 throws Exiv2::Error for damaged data, std exceptions for some of it.
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<Exiv2::Image> ReadMetadataOf(const std::string& path) {
  PrepareExiv2();
  // The path is opened as a regular file first and exiv2 given the open file by its
  // descriptor's name: a FIFO or device is never waited on, a name is never taken for a URL,
  // and a file swapped after the check is not the one read.
  const int fd = OpenRegularFile(path);
  if (fd < 0) return nullptr;
  auto image = ReadWith(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo("/proc/self/fd/" + std::to_string(fd))));
  ::close(fd);
  return image;
}

std::unique_ptr<Exiv2::Image> ReadMetadataOf(const std::vector<uint8_t>& bytes) {
  PrepareExiv2();
  if (bytes.empty()) return nullptr;
  return ReadWith(Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(bytes.data(), static_cast<long>(bytes.size()))));
}

}  // namespace velmor
