// libFuzzer entry point for the template library index: loads the input and, when that
// succeeds, checks that the three lists have one length and that storing and loading again
// gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Archive.h"
#include "library/CTTempLibrary.h"

namespace {

std::vector<uint8_t> Stored(const velmor::CTTempLibrary& library) {
  velmor::Archive archive = velmor::Archive::ForStoring();
  library.Store(archive);
  return archive.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmor::CTTempLibrary library("/nonexistent/");
  velmor::Archive archive = velmor::Archive::ForLoading(std::vector<uint8_t>(data, data + size));
  if (!library.Load(archive)) {
    if (library.Count() != 0 || !library.templateFiles.empty() || !library.previews.empty()) std::abort();
    return 0;
  }
  if (library.templateFiles.size() != library.templateNames.size() ||
      library.previews.size() != library.templateNames.size()) {
    std::abort();
  }
  const std::vector<uint8_t> first = Stored(library);
  velmor::CTTempLibrary again("/nonexistent/");
  velmor::Archive reread = velmor::Archive::ForLoading(first);
  if (!again.Load(reread) || Stored(again) != first) std::abort();
  return 0;
}
