/*
 * Shorthand for the renamer tests: builds naming slots with default numbers and joins three into a
 * pattern.
 */
#pragma once
#include <string>

#include "tools/CTRenamer.h"

namespace velmor::test {

inline NamingSlot Slot(const std::string& type, int32_t start = 1, int32_t increment = 1, int32_t digits = 1,
                       const std::string& customText = "") {
  NamingSlot slot;
  slot.slotType = type;
  slot.counterStart = start;
  slot.increment = increment;
  slot.digits = digits;
  slot.customText = customText;
  return slot;
}

// Fills the slots directly, so sample still shows the default pattern until UpdateSample runs.
inline CTRenamer Pattern(NamingSlot start, NamingSlot middle, NamingSlot end) {
  CTRenamer pattern;
  pattern.slots = {start, middle, end};
  return pattern;
}

}  // namespace velmor::test
