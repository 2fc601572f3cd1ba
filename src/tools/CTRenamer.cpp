/*
 * Builds file names from a pattern of three slots and checks whether such a pattern is usable.
 * MakeName joins what Piece returns for each slot, and CounterPiece formats the numbers. A batch
 * works on the counters in the slots themselves, so SaveCounters has to run before NameForIndex,
 * which computes from savedStart, and RestoreCounters after the last name. The checks return a
 * PatternVerdict without showing anything; SettleVerdict turns it into a message or a question.
 */
#include "CTRenamer.h"

#include <algorithm>
#include <random>

#include "core/Archive.h"
#include "core/Messages.h"
#include "core/Prompter.h"

namespace velmor {

namespace {

// No file name can be longer; the cap also keeps a damaged settings file with a huge
// number of digits from asking for gigabytes of zeros.
constexpr int32_t kLongestPadding = 255;

std::string CounterPiece(const NamingSlot& slot) {
  std::string text = std::to_string(slot.counterStart);
  // The clamp also turns negative digits into 0 before the cast to an unsigned type, where they
  // would become huge. Digits are a minimum width: 7 with 3 digits gives "007", while 1234 with 2
  // digits stays "1234".
  auto width = static_cast<size_t>(std::clamp(slot.digits, 0, kLongestPadding));
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::string Piece(const NamingSlot& slot, const std::string& sourceName) {
  if (slot.slotType == kSlotCounter) return CounterPiece(slot);
  if (slot.slotType == kSlotOriginalName) return sourceName;
  if (slot.slotType == kSlotCustomName) {
    // The slot's own counter follows the random digits; NameForIndex advances it here too,
    // although the slot is not of the counter type.
    if (slot.customText == kRandomCustomText) return CTRenamer::RandomName() + std::to_string(slot.counterStart);
    return slot.customText;
  }
  return std::string();  // "n/a" and any unknown text
}

CTRenamer WithEndCounter(const char* startType, const char* middleType, const char* middleText) {
  CTRenamer pattern;
  pattern.slots[CTRenamer::kStart].slotType = startType;
  pattern.slots[CTRenamer::kMiddle].slotType = middleType;
  pattern.slots[CTRenamer::kMiddle].customText = middleText;
  pattern.slots[CTRenamer::kEnd].slotType = kSlotCounter;
  pattern.slots[CTRenamer::kEnd].digits = 2;
  // The sample has to be rebuilt after the slots change; ThumbnailDefaults ends up with
  // "OrginalName_small_01.ext".
  pattern.UpdateSample();
  return pattern;
}

const char* VerdictMessage(PatternVerdict verdict) {
  switch (verdict) {
    case PatternVerdict::WrongTypeDeclaration:
      return "Wrong type declaration";
    case PatternVerdict::WrongTypeOfNameDeclaration:
      return Messages::tr("Wrong type of name declaration");
    case PatternVerdict::AskOverwrite:
      return Messages::tr("One or more files may be overwriten!");
    case PatternVerdict::Accept:
      break;
  }
  return "";
}

}  // namespace

bool SettleVerdict(PatternVerdict verdict, Prompter& prompter) {
  switch (verdict) {
    case PatternVerdict::Accept:
      return true;
    case PatternVerdict::AskOverwrite:
      return prompter.ask(VerdictMessage(verdict), Messages::tr("Warning!!!"));
    // Both refusals come here; the user is told and has no way to go on.
    default:
      prompter.tell(VerdictMessage(verdict), "Velmor", PromptIcon::Warning);
      return false;
  }
}

// The other two slots are "n/a" from NamingSlot's own defaults, and the sample's initial text
// already matches this pattern.
CTRenamer::CTRenamer() { slots[kMiddle].slotType = kSlotOriginalName; }

CTRenamer CTRenamer::PageNamingDefaults() { return WithEndCounter(kSlotNotUsed, kSlotOriginalName, ""); }

CTRenamer CTRenamer::ThumbnailDefaults() { return WithEndCounter(kSlotOriginalName, kSlotCustomName, "_small_"); }

CTRenamer CTRenamer::LargePictureDefaults() { return WithEndCounter(kSlotOriginalName, kSlotCustomName, "_big_"); }

std::string CTRenamer::MakeName(const std::string& sourceName, const std::string& extension) const {
  std::string name;
  for (const NamingSlot& slot : slots) name += Piece(slot, sourceName);
  return name + "." + extension;
}

void CTRenamer::SaveCounters() {
  for (NamingSlot& slot : slots) slot.savedStart = slot.counterStart;
}

void CTRenamer::RestoreCounters() {
  for (NamingSlot& slot : slots) slot.counterStart = slot.savedStart;
}

std::string CTRenamer::NameForIndex(const std::string& sourceName, const std::string& extension, int index) {
  // Counters wrap around like the 32-bit values they are, instead of overflowing.
  for (NamingSlot& slot : slots) {
    // Computed from savedStart and not from the previous name, so the result does not depend on
    // the order of calls: start 5, increment 2 and index 3 give 11. The 64-bit arithmetic keeps
    // the product and sum from overflowing before the cast.
    slot.counterStart =
        static_cast<int32_t>(static_cast<int64_t>(slot.savedStart) + static_cast<int64_t>(index) * slot.increment);
  }
  std::string name = MakeName(sourceName, extension);
  // MakeName always writes a ".", so one is found; dots in the source name survive, as "a.b.jpg"
  // becomes "a.b".
  return name.substr(0, name.rfind('.'));
}

std::string CTRenamer::RandomName() {
  // One engine per thread, seeded at its first use, so threads need no lock to draw names.
  static thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<int> draw(0, 32767);
  std::string name;
  // A draw of 4711 adds "4". The digits are not evenly spread: 1 and 2 each lead about a third of
  // the range, while 0 appears just for a draw of 0.
  for (int i = 0; i < 10; ++i) name += std::to_string(draw(engine)).front();
  return name;
}

void CTRenamer::UpdateSample() { sample = MakeName("OrginalName", "ext"); }

void CTRenamer::ResetPattern() {
  CTRenamer defaults;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Assigning the default slot would reset savedStart to 0, and a later RestoreCounters would
    // then bring back the wrong start, so it is carried across.
    int32_t savedStart = slots[i].savedStart;
    slots[i] = defaults.slots[i];
    slots[i].savedStart = savedStart;
  }
  UpdateSample();
}

bool CTRenamer::Serialize(Archive& archive) {
  // Loading goes into a copy so that a short file leaves the pattern whole.
  CTRenamer copy = *this;
  // The order of the calls is the stored form: folder, then type, start, increment and text slot
  // by slot, the sample, all digits, and last all saved starts. Changing it would make stored
  // patterns unreadable. After the first failure, ok stops the remaining calls.
  bool ok = archive.Io(copy.folder);
  for (NamingSlot& slot : copy.slots) {
    ok = ok && archive.Io(slot.slotType) && archive.Io(slot.counterStart) && archive.Io(slot.increment) &&
         archive.Io(slot.customText);
  }
  ok = ok && archive.Io(copy.sample);
  for (NamingSlot& slot : copy.slots) ok = ok && archive.Io(slot.digits);
  for (NamingSlot& slot : copy.slots) ok = ok && archive.Io(slot.savedStart);
  if (ok && !archive.IsStoring()) {
    copy.designer = designer;
    *this = std::move(copy);
  }
  return ok;
}

bool CTRenamer::AllSlotTypesKnown() const {
  for (const NamingSlot& slot : slots) {
    if (slot.slotType != kSlotNotUsed && slot.slotType != kSlotCounter && slot.slotType != kSlotOriginalName &&
        slot.slotType != kSlotCustomName) {
      return false;
    }
  }
  return true;
}

PatternVerdict CTRenamer::ValidateOnOk() const {
  // This comes first because ValidateNameVariety would take an unknown type for a used slot that
  // adds no variety.
  if (!AllSlotTypesKnown()) return PatternVerdict::WrongTypeDeclaration;
  return ValidateNameVariety();
}

PatternVerdict CTRenamer::ValidateNameVariety() const {
  bool allUnused = true, varies = false, emptyCustom = false;
  for (const NamingSlot& slot : slots) {
    allUnused = allUnused && slot.slotType == kSlotNotUsed;
    varies = varies || slot.slotType == kSlotCounter || slot.slotType == kSlotOriginalName ||
             slot.customText == kRandomCustomText;
    emptyCustom = emptyCustom || (slot.slotType == kSlotCustomName && slot.customText.empty());
  }
  if (allUnused) return PatternVerdict::WrongTypeOfNameDeclaration;
  // Variety is judged before empty custom texts, so an empty custom slot beside a counter is
  // accepted. A lone custom "a" gives every file the same name and leads to AskOverwrite.
  if (varies) return PatternVerdict::Accept;
  return emptyCustom ? PatternVerdict::WrongTypeOfNameDeclaration : PatternVerdict::AskOverwrite;
}

bool CTRenamer::ForceCounter() {
  if (HasSlotType(kSlotCounter)) return false;
  // Whatever the End slot held is replaced as a type, but its start, increment and digits stay as
  // they were.
  slots[kEnd].slotType = kSlotCounter;
  UpdateSample();
  return true;
}

bool CTRenamer::HasSlotType(const std::string& type) const {
  for (const NamingSlot& slot : slots) {
    if (slot.slotType == type) return true;
  }
  return false;
}

}  // namespace velmor
