#pragma once
#include <QColor>
#include <QImage>
#include <cstdint>

namespace velmor {

class CxImage;

// A picture of the imaging kit as a QImage (alpha kept when the picture has it); a null
// QImage for an empty picture.
QImage ToQImage(const CxImage& picture);
// A QImage as a colour picture of the kit; false for a null image.
bool FromQImage(const QImage& image, CxImage& picture);

// Colours of the kit's files are 0x00BBGGRR.
QColor ToQColor(uint32_t colour);
uint32_t FromQColor(const QColor& colour);

}  // namespace velmor
