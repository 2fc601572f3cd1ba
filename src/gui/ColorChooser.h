#pragma once
#include <cstdint>

namespace velmor {

// The colour picker, behind an interface so that tests can script the answer. Colours are
// 0x00BBGGRR. True, with `colour` set, when the user confirmed a colour.
class ColorChooser {
 public:
  virtual ~ColorChooser() = default;
  virtual bool ChooseColor(uint32_t initial, uint32_t& colour) = 0;
};

}  // namespace velmor
