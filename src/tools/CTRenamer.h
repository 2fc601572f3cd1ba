#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace velmor {

class Archive;

// One of the three slots of a naming pattern ("Start", "Middle", "End").
struct NamingSlot {
  std::string slotType = "n/a";  // "n/a", "counter", "orginal name", "custom name"
  int32_t counterStart = 1;      // also the current counter value during a batch
  int32_t increment = 1;
  int32_t digits = 1;
  std::string customText;        // "random" stands for a fresh random name
  int32_t savedStart = 0;        // the start value kept during a batch
};

// What the designer's OK check concludes about a pattern.
enum class PatternVerdict {
  Accept,
  WrongTypeDeclaration,      // "Wrong type declaration"
  WrongTypeOfNameDeclaration,  // "Wrong type of name declaration"
  AskOverwrite,              // ask "One or more files may be overwriten!" / "Warning!!!"
};

// A naming pattern: how a new file name is made from a source name and a counter.
class CTRenamer {
 public:
  static constexpr int kStart = 0, kMiddle = 1, kEnd = 2;

  CTRenamer();  // the plain defaults: "n/a", "orginal name", "n/a"
  // The defaults the album wizards give their patterns.
  static CTRenamer PageNamingDefaults();    // "n/a", "orginal name", "counter" (2 digits)
  static CTRenamer ThumbnailDefaults();     // "orginal name", custom "_small_", "counter" (2 digits)
  static CTRenamer LargePictureDefaults();  // "orginal name", custom "_big_", "counter" (2 digits)

  // Start + Middle + End pieces, ".", extension (the "." is always written).
  std::string MakeName(const std::string& sourceName, const std::string& extension);
  void SaveCounters();
  void RestoreCounters();
  // The name of batch item `index` without its extension; see SaveCounters.
  std::string NameForIndex(const std::string& sourceName, const std::string& extension, int index);
  static std::string RandomName();
  // sample = MakeName("OrginalName", "ext").
  void UpdateSample();
  // Every slot back to the plain defaults (folder and savedStart kept), sample refreshed.
  void ResetPattern();

  // Stores or loads the pattern in its stored form; false when a load ran short.
  bool Serialize(Archive& archive);

  // The designer's OK validation.
  PatternVerdict ValidateOnOk() const;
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
