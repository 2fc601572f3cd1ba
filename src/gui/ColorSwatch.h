#pragma once
#include <QPixmap>
#include <cstdint>

namespace velmor {

// The 50 x 10 swatch beside a colour button: filled with `colour` (0x00BBGGRR) and outlined
// by a one-pixel black line.
QPixmap ColorSwatch(uint32_t colour);

}  // namespace velmor
