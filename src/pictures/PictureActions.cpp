/*
 * Changes the adjustments stored in list entries; no pixels are touched here. PerformAction holds
 * the one switch over the actions, and ApplyToSelection and ApplyToAll loop over it, so both treat
 * an entry alike. Repair and Sharpen are toggles: performing one twice on an entry undoes it.
 */
#include "pictures/PictureActions.h"

#include "core/Messages.h"

namespace velmor {
namespace {

// The parts of the status line.
constexpr const char* kRepairOn = Messages::tr("Repair is on, ");
constexpr const char* kRepairOff = Messages::tr("Repair is off, ");
constexpr const char* kSharpenOn = Messages::tr("Sharpen is on, ");
constexpr const char* kSharpenOff = Messages::tr("Sharpen is off, ");
constexpr const char* kRotation = Messages::tr("Actual rotate : ");

}  // namespace

ActionValues StartValues(const PictureEntry& entry) {
  ActionValues values;
  values.brightness = entry.brightnessContrast.x;
  values.contrast = entry.brightnessContrast.y;
  // An x of -1 marks an entry that was never colorized, the mark ColorizeReset stores. Copying it
  // would start the dialog at hue -1.
  if (entry.colorization.x != -1) {
    values.hue = entry.colorization.x;
    values.saturation = entry.colorization.y;
  }
  return values;
}

bool PerformAction(PictureList& list, AdjustmentAction action, int index, const ActionValues& values) {
  if (!list.IsValidIndex(index)) return false;
  PictureEntry& entry = list.entries[index];
  switch (action) {
    case AdjustmentAction::Brightness:
      entry.brightnessContrast = {values.brightness, values.contrast};
      break;
    case AdjustmentAction::Colorize:
      entry.colorization = {values.hue, values.saturation};
      break;
    case AdjustmentAction::ColorizeReset:
      entry.colorization = {-1, -1};
      break;
    case AdjustmentAction::Repair:
      entry.repairFlag = !entry.repairFlag;
      break;
    case AdjustmentAction::Sharpen:
      entry.sharpenFlag = !entry.sharpenFlag;
      break;
    case AdjustmentAction::Back:
      // Assigning through the base reference replaces the Adjustments part alone, so the entry
      // keeps its path, id and reduced copies.
      static_cast<Adjustments&>(entry) = Adjustments{};
      break;
  }
  return true;
}

std::optional<std::string> ApplyToSelection(PictureList& list, AdjustmentAction action,
                                            const std::vector<int>& selectedRows, const ActionValues& values) {
  std::optional<std::string> status;
  // Rows are taken as given: one listed twice would toggle Repair or Sharpen twice and end where
  // it began.
  for (int row : selectedRows) {
    if (!list.IsValidIndex(row)) continue;
    PerformAction(list, action, row, values);
    status = PictureStatusText(list, row);
  }
  return status;
}

bool ApplyToAll(PictureList& list, AdjustmentAction action, const ActionValues& values) {
  const bool known = action == AdjustmentAction::Brightness || action == AdjustmentAction::Colorize ||
                     action == AdjustmentAction::ColorizeReset || action == AdjustmentAction::Repair;
  if (!known) return false;
  // Repair flips each entry's own flag, so a list with some on and some off stays mixed.
  for (int i = 0; i < list.Count(); ++i) PerformAction(list, action, i, values);
  return true;
}

// From 270, a turn by 90 gives 360 and wraps to 0; from -270, a turn by -90 does the same.
bool RotateCurrent(PictureList& list, int degrees) {
  PictureEntry* current = list.Current();
  if (current == nullptr) return false;
  // C++'s remainder keeps the sign of the dividend: turning left from 0 gives -90.
  current->rotation = (current->rotation + degrees) % 360;
  return true;
}

std::string PictureStatusText(const PictureList& list, int index) {
  if (!list.IsValidIndex(index)) return {};
  const PictureEntry& entry = list.entries[index];
  return std::string(entry.repairFlag ? kRepairOn : kRepairOff) + (entry.sharpenFlag ? kSharpenOn : kSharpenOff) +
         kRotation + std::to_string(entry.rotation);
}

}  // namespace velmor
