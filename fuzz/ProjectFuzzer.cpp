// libFuzzer entry point for project files: reads the input as a project, applies every
// entry's adjustments to a small picture (a project file's values reach the filters
// unchecked) and, when the read succeeds, checks that storing and reading again gives the
// same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pictures/CTSerialProject.h"

namespace {

velmor::CxImage SmallPicture() {
  velmor::CxImage picture;
  picture.Create(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      picture.SetPixelColor(x, y, velmor::PixelColor{uint8_t(x * 90), uint8_t(y * 200), 30, 255});
    }
  }
  return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<velmor::PictureEntry> entries;
  if (velmor::CTSerialProject::ReadEntries(std::vector<uint8_t>(data, data + size), entries) !=
      velmor::ProjectReadError::None) {
    return 0;
  }
  for (const velmor::PictureEntry& entry : entries) {
    velmor::CxImage picture = SmallPicture();
    velmor::ApplyAdjustments(picture, entry);
  }
  std::vector<velmor::PictureEntry> again;
  if (velmor::CTSerialProject::ReadEntries(velmor::CTSerialProject::StoredBytes(entries), again) !=
          velmor::ProjectReadError::None ||
      again.size() != entries.size()) {
    std::abort();
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (static_cast<const velmor::Adjustments&>(again[i]) != entries[i] ||
        again[i].picturePath != entries[i].picturePath || again[i].pictureId != entries[i].pictureId) {
      std::abort();
    }
  }
  return 0;
}
