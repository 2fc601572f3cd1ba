// libFuzzer entry point for the template line reader. The first input byte chooses the
// buffer size (2 to 257, so that short buffers cut lines often), the rest is the file. The
// reader must return lines without line ends, none longer than the buffer allows, and never
// more bytes than the file holds.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/FileIo.h"
#include "tools/CStringFile.h"

namespace {

// One in-memory file for the whole run, rewritten for each input.
int MemoryFile() {
  static const int fd = ::memfd_create("template", 0);
  if (fd < 0) std::abort();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t bufferSize = 2 + data[0];
  const int fd = MemoryFile();
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !velmor::WriteAll(fd, data + 1, size - 1)) {
    std::abort();
  }
  velmor::CStringFile reader(bufferSize);
  if (!reader.OpenFile("/proc/self/fd/" + std::to_string(fd))) std::abort();
  size_t total = 0;
  for (std::string line; reader.ReadLine(line);) {
    if (line.empty() || line.size() > bufferSize - 1 || line.find_first_of("\r\n") != std::string::npos) {
      std::abort();
    }
    total += line.size();
    if (total > size - 1) std::abort();
  }
  return 0;
}
