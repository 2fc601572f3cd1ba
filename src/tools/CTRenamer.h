#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Messages.h"

namespace velmor {

class Archive;
class Prompter;

// The slot types, compared exactly and with case; "random" as a custom text stands for a
// fresh random name.
inline constexpr const char* kSlotNotUsed = "n/a";
inline constexpr const char* kSlotCounter = "counter";
inline constexpr const char* kSlotOriginalName = "orginal name";
inline constexpr const char* kSlotCustomName = "custom name";
inline constexpr const char* kRandomCustomText = "random";
inline constexpr const char* kCountersRequiredMessage = Messages::tr("One or more counters must be selected");

// One of the three slots of a naming pattern ("Start", "Middle", "End").
struct NamingSlot {
  std::string slotType = kSlotNotUsed;  // "n/a", "counter", "orginal name", "custom name"
  int32_t counterStart = 1;             // also the current counter value during a batch
  int32_t increment = 1;
  int32_t digits = 1;
  std::string customText;  // "random" stands for a fresh random name
  int32_t savedStart = 0;  // the start value kept during a batch
};

// What a check of a pattern concludes, before the designer closes or a rename run starts.
enum class PatternVerdict {
  Accept,
  WrongTypeDeclaration,        // "Wrong type declaration"
  WrongTypeOfNameDeclaration,  // "Wrong type of name declaration"
  AskOverwrite,                // ask "One or more files may be overwriten!" / "Warning!!!"
};

// Shows what a verdict says through `prompter`: a refusal is told, the overwrite warning is
// asked. True when the caller may go on (Accept, or OK on the warning).
bool SettleVerdict(PatternVerdict verdict, Prompter& prompter);

// A naming pattern: how a new file name is made from a source name and a counter.
class CTRenamer {
 public:
  static constexpr int kStart = 0, kMiddle = 1, kEnd = 2;

  CTRenamer();  // the plain defaults: "n/a", "orginal name", "n/a"
  // The defaults the album wizards give their patterns.
  static CTRenamer PageNamingDefaults();    // "n/a", "orginal name", "counter" (2 digits)
  static CTRenamer ThumbnailDefaults();     // "orginal name", custom "_small_", "counter" (2 digits)
  static CTRenamer LargePictureDefaults();  // "orginal name", custom "_big_", "counter" (2 digits)

  // Start + Middle + End pieces, ".", extension (the "." is always written). Each "random"
  // custom text draws a new random name.
  std::string MakeName(const std::string& sourceName, const std::string& extension) const;
  void SaveCounters();
  void RestoreCounters();
  // The name of batch item `index` without its extension (the text before the last "." of
  // MakeName): every slot's counter becomes savedStart + index * increment first. A batch is
  // SaveCounters, NameForIndex for 0, 1, 2, ..., RestoreCounters.
  std::string NameForIndex(const std::string& sourceName, const std::string& extension, int index);
  // Ten decimal digits, each the leading digit of a pseudo-random integer from 0 to 32767.
  static std::string RandomName();
  // sample = MakeName("OrginalName", "ext").
  void UpdateSample();
  // Every slot back to the plain defaults (folder and savedStart kept), sample refreshed.
  void ResetPattern();

  // Stores or loads the pattern in its stored form. A load that runs short returns false and
  // leaves the pattern as it was.
  bool Serialize(Archive& archive);

  // The designer's OK validation.
  PatternVerdict ValidateOnOk() const;
  // The checks shared by the designer and the renamer once every slot type is known: all
  // slots "n/a" is refused; a pattern that gives every file the same name is refused when a
  // custom slot is empty and needs the overwrite warning otherwise.
  PatternVerdict ValidateNameVariety() const;
  bool AllSlotTypesKnown() const;
  // The wizard pages' rule: without a "counter" slot the End slot becomes "counter" and the
  // sample is rebuilt; true when that happened ("One or more counters must be selected").
  bool ForceCounter();
  bool HasSlotType(const std::string& type) const;

  std::array<NamingSlot, 3> slots;
  std::string sample = "OrginalName.ext";
  std::string folder;
  bool designer = false;  // not stored
};

}  // namespace velmor
