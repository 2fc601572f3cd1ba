#pragma once
#include <cstddef>
#include <cstdint>

namespace velmor {

class CxImage;

// Cameras store a photo as the sensor saw it and record in an orientation tag (EXIF or TIFF
// "Orientation", 1 to 8) how it has to be turned to be seen upright. Pictures are turned
// upright as they are decoded, while this switch is on (the default); users whose older
// projects already compensate by hand turn it off. It holds for the whole process.
void SetAutoOrient(bool on);
bool AutoOrient();

// The orientation tag of JPEG data (EXIF, read with libexif) or TIFF data (read with
// libtiff); 1 (upright) when the data has none, another format is named or the value is
// not one of 1 to 8.
int ReadOrientation(const uint8_t* data, size_t size, int format);

// Turns a picture stored with `orientation` upright: mirrors for 2, 4, 5 and 7, quarter
// turns for 3 to 8. Values outside 2 to 8 leave it as it is.
void TurnUpright(CxImage& image, int orientation);

}  // namespace velmor
