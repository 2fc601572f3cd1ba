#pragma once
#include "imaging/CxImage.h"

namespace velmor {

class Archive;

// What the library keeps about one template besides its name: a small picture of the
// rendered page and whether the template offers an album title and a large-picture page.
class CTTempPrevData {
 public:
  static constexpr int kSide = 80;

  // Stores or loads the entry: width, height, the pixels as red, green, blue, alpha, top row
  // first, then the two flags as one byte each. A load that runs short or holds a picture
  // size the remaining bytes cannot hold returns false and leaves the entry as it was.
  bool Serialize(Archive& archive);
  void Store(Archive& archive) const;
  bool Load(Archive& archive);

  bool hasAlbumTitle = false;
  bool hasLargePreview = false;
  CxImage picture;  // kSide x kSide
};

}  // namespace velmor
