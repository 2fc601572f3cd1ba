#pragma once
#include <string>

namespace velmor {

// What a photo's metadata says of it, as albums show it; each text empty when the photo does
// not say.
struct PhotoFacts {
  std::string caption, dateTaken, camera, artist, copyright;
};

// The facts of the photo at `path`, from its EXIF data; all empty for a file without any.
PhotoFacts ReadPhotoFacts(const std::string& path);

}  // namespace velmor
