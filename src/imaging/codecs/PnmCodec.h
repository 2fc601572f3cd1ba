#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/CxImage.h"

namespace velmor {

// Netpbm bitmaps, grey maps and pixmaps, plain (P1, P2, P3) and raw (P4, P5, P6), with
// comments in the header and sample maxima up to 65535 (two bytes, most significant first).
// Bitmaps give a two-colour palette picture (index 0 white, 1 black), grey maps a grey
// palette picture, pixmaps a colour picture.
bool DecodePnm(const uint8_t* data, size_t size, CxImage& image);

}  // namespace velmor
