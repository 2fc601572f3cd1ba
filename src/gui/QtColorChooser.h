#pragma once
#include "gui/ColorChooser.h"

namespace velmor {

// The colour picker with QColorDialog.
class QtColorChooser : public ColorChooser {
 public:
  bool ChooseColor(uint32_t initial, uint32_t& colour) override;
};

}  // namespace velmor
