#pragma once
#include <string>

namespace velmor {

// The versions of the libraries that decode and encode pictures, as one line ("jpeg-turbo
// 2.1.5 png 1.6.39 ..."): a new release of one of them may give other pixels or bytes for
// the same picture. The shared libraries report their own version where they can, so an
// upgrade without a rebuild of the program counts too.
std::string CodecVersions();

}  // namespace velmor
