#pragma once
#include <cstdint>

namespace velmor {

// How a picture is fitted into a requested box. Stored as a 32-bit integer (a radio button's
// index); a value read from a file may lie outside the named ones and keeps the size.
enum class ResizeMode : int32_t { Stretch = 0, FixWidth = 1, FixHeight = 2, FixProportional = 3 };

}  // namespace velmor
