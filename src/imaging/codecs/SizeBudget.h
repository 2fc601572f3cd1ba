#pragma once
#include <cstddef>
#include <cstdint>

namespace velmor {

// Whether `fileBytes` bytes can describe `units` units of a picture (pixels, blocks or raw
// bytes, as the format counts them) when the format's best compression packs at most
// `bestUnits` units into `bestBytes` bytes. Decoders ask this before they allocate a picture,
// so that a tiny file cannot make them reserve and fill memory for a huge picture it claims
// but cannot hold; a genuine file always passes, however well it is compressed.
inline bool FileCanHold(size_t fileBytes, uint64_t units, uint64_t bestUnits, uint64_t bestBytes) {
  return static_cast<unsigned __int128>(fileBytes) * bestUnits >= static_cast<unsigned __int128>(units) * bestBytes;
}

}  // namespace velmor
