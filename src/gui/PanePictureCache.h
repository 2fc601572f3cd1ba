#pragma once
#include <cstdint>
#include <string>

#include "imaging/CxImage.h"

namespace velmor {

struct PictureEntry;

// The list keeps every picture reduced to the smallest preview pane. A larger pane gets the
// current picture decoded once more for its picture box, kept until another picture or
// another box size is asked for.
class PanePictureCache {
 public:
  // The unadjusted picture of `entry` fitted into a box of `boxWidth` x `boxHeight`, or null
  // when the stored preview copy serves (the box is no larger than it, or the file cannot be
  // read now).
  const CxImage* For(const PictureEntry* entry, int boxWidth, int boxHeight);
  // Forgets the decoded picture (after the way pictures are decoded changed).
  void Clear() { key_ = {}; }

 private:
  struct Key {
    std::string path;
    int32_t id = -1;
    int width = 0;
    int height = 0;
    bool operator==(const Key&) const = default;
  };

  Key key_;
  CxImage picture_;
};

}  // namespace velmor
