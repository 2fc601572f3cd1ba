#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

namespace velmor {

// TIFF through libtiff, first page, rows in the order the file stores them (the orientation
// tag is not applied). 8-bit palette and 8-bit RGB(A) strips are read exactly
// (palette files stay palette pictures); every other layout that libtiff's RGBA reader knows
// becomes a colour picture, with un-premultiplied alpha where the file has an alpha sample.
bool DecodeTiff(const uint8_t* data, size_t size, CxImage& image);
// Whether the first page's directory reads and gives an allowed size that the file can hold,
// without reading the pixels.
bool TiffHeaderAccepted(const uint8_t* data, size_t size);
// The first page's Orientation tag as stored; 1 when it has none or the data is no TIFF.
int TiffOrientation(const uint8_t* data, size_t size);
// LZW compressed: palette pictures as 8-bit palette TIFF, others as RGB or RGBA.
bool EncodeTiff(const CxImage& image, std::vector<uint8_t>& out);

}  // namespace velmor
