#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pictures/PictureList.h"

namespace velmor {

// The actions that change stored adjustments.
enum class AdjustmentAction { Brightness, Colorize, ColorizeReset, Repair, Sharpen, Back };

// The values the brightness/contrast and colorize dialogs hold when an action is performed.
struct ActionValues {
  int brightness = 0;
  int contrast = 0;
  int hue = 0;
  int saturation = 100;
};

// What the two dialogs start from for `entry`: its stored brightness/contrast pair, and its
// colorize pair, or hue 0 and saturation 100 when it was never colorized.
ActionValues StartValues(const PictureEntry& entry);

// Performs `action` on entry `index`. False, changing nothing, for an invalid index.
bool PerformAction(PictureList& list, AdjustmentAction action, int index, const ActionValues& values = {});

// Performs `action` on each selected row in the order given. Returns the status line the last
// treated row leaves behind, or nothing when no valid row was given.
std::optional<std::string> ApplyToSelection(PictureList& list, AdjustmentAction action,
                                            const std::vector<int>& selectedRows, const ActionValues& values = {});

// Performs `action` on every entry; only Brightness, Colorize, ColorizeReset and Repair
// apply to all pictures, any other action does nothing (false).
bool ApplyToAll(PictureList& list, AdjustmentAction action, const ActionValues& values = {});

// Turns the current picture by `degrees` (90 or -90): the new rotation is the remainder of
// (rotation + degrees) by 360 with the sign of the dividend, so it stays within -270 to 270.
// False when there is no current picture.
bool RotateCurrent(PictureList& list, int degrees);

// "Repair is on, " / "Repair is off, ", "Sharpen is on, " / "Sharpen is off, " and
// "Actual rotate : %d" of entry `index`; empty for a negative or invalid index.
std::string PictureStatusText(const PictureList& list, int index);

}  // namespace velmor
