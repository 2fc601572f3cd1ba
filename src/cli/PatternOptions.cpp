/*
 * Connects the command line with a CTRenamer, the naming pattern made of three slots.
 * AddPatternOptions declares a set of options for each slot, ReadPatternOptions writes the given
 * ones over a pattern that already holds its defaults, and PatternText turns a pattern back into
 * one readable line. The first two build the option names from the same slot names, so they must
 * run on the same parser, the declaring before the reading.
 */
#include "cli/PatternOptions.h"

#include <climits>

#include "tools/CTRenamer.h"

namespace velmor::cli {

namespace {

// The order is that of CTRenamer's slots: ReadPatternOptions uses one index for both. Each word is
// also the prefix of its slot's options, such as --middle-digits.
constexpr const char* kSlotNames[] = {"start", "middle", "end"};

// The slot type words the options take: the pattern's own texts and a short form of each.
struct TypeWord {
  const char* word;
  const char* slotType;
};
// ReadPatternOptions uses a word's position here as the index of its slot type, so several words
// may share one type: "original" and "orginal name" both give kSlotOriginalName.
constexpr TypeWord kTypeWords[] = {
    {"n/a", kSlotNotUsed},           {"none", kSlotNotUsed},
    {"counter", kSlotCounter},       {"orginal name", kSlotOriginalName},
    {"original", kSlotOriginalName}, {"custom name", kSlotCustomName},
    {"custom", kSlotCustomName},
};

}  // namespace

void AddPatternOptions(ArgumentParser& parser) {
  parser.AddSection("Naming pattern (three slots: start, middle, end; the name is their pieces in that order)");
  for (const char* slot : kSlotNames) {
    const std::string name = slot;
    parser.AddOption(name, "TYPE", "the " + name + " slot: none, counter, original (the file's name) or custom");
    parser.AddOption(name + "-from", "N", "the counter's first value (1)");
    parser.AddOption(name + "-by", "N", "the counter's increment (1)");
    parser.AddOption(name + "-digits", "N", "the counter's least number of digits, zero-padded (1)");
    parser.AddOption(name + "-text", "TEXT", "the custom text; \"random\" draws ten random digits and the counter");
  }
}

void ReadPatternOptions(ArgumentParser& parser, CTRenamer& pattern) {
  for (int i = 0; i < 3; ++i) {
    const std::string name = kSlotNames[i];
    NamingSlot& slot = pattern.slots[i];
    if (parser.Has(name)) {
      std::vector<std::string> words;
      for (const TypeWord& type : kTypeWords) words.push_back(type.word);
      const int chosen = parser.Choice(name, words, -1);
      // A negative index means that no word was chosen; the slot then keeps its type and the table
      // is not read out of bounds.
      if (chosen >= 0) slot.slotType = kTypeWords[chosen].slotType;
    }
    // The slot's present value serves as the fallback, so an option left out changes nothing. The
    // increment starts at 1, because 0 would give file after file the same counter.
    slot.counterStart = parser.Number(name + "-from", slot.counterStart, 0, INT32_MAX);
    slot.increment = parser.Number(name + "-by", slot.increment, 1, INT32_MAX);
    slot.digits = parser.Number(name + "-digits", slot.digits, 1, 64);
    slot.customText = parser.Text(name + "-text", slot.customText);
  }
  // Comes after the loop so that the sample is worked out from all three finished slots.
  pattern.UpdateSample();
}

std::string PatternText(const CTRenamer& pattern) {
  std::string text;
  for (const NamingSlot& slot : pattern.slots) {
    if (!text.empty()) text += " + ";
    text += slot.slotType;
    if (slot.slotType == kSlotCounter) {
      // A counter from 10 by 5 with 3 digits reads "counter (from 10 by 5, 3 digits)". The values
      // of a slot are shown just for the types that use them.
      text += " (from " + std::to_string(slot.counterStart) + " by " + std::to_string(slot.increment) + ", " +
              std::to_string(slot.digits) + (slot.digits == 1 ? " digit)" : " digits)");
    } else if (slot.slotType == kSlotCustomName) {
      text += " \"" + slot.customText + "\"";
    }
  }
  return text;
}

}  // namespace velmor::cli
