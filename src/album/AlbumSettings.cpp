/*
 * Turns the stored alignment and link choices into HTML words, checks size texts, and builds the
 * starting settings of a run. Each word function leaves its switch for a number outside the enum
 * and ends at the empty return. Defaults keeps the member initialisers and adds only the three
 * button paths, worked out from the program folder at the time of the call.
 */
#include "album/AlbumSettings.h"

#include "core/FolderListing.h"

namespace velmor {

std::string HorizontalAlignWord(HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::AlignLeft:
      return "left";
    case HorizontalAlign::AlignCenter:
      return "center";
    case HorizontalAlign::AlignRight:
      return "right";
  }
  return "";
}

std::string VerticalAlignWord(VerticalAlign align) {
  switch (align) {
    case VerticalAlign::AlignTop:
      return "top";
    case VerticalAlign::AlignMiddle:
      return "middle";
    case VerticalAlign::AlignBottom:
      return "bottom";
  }
  return "";
}

std::string LinkTargetWord(LinkTarget target, const std::string& windowName) {
  switch (target) {
    case LinkTarget::TargetSelf:
      return "_self";
    case LinkTarget::TargetTop:
      return "_top";
    case LinkTarget::TargetBlank:
      return "_blank";
    case LinkTarget::TargetNamedWindow:
      return windowName;
  }
  return "";
}

bool ValidateSizeText(const std::string& text) {
  if (text.empty()) return true;
  // A lone "%" would pass both checks below: it stands at the last position, 0, and the loop skips
  // it.
  if (text == "%") return false;
  auto percent = text.find('%');
  // For "5%0" the sign is at 1 and the last position is 2, so the text is refused.
  if (percent != std::string::npos && percent != text.size() - 1) return false;  // a second "%" or text after it
  for (char c : text) {
    if (c != '%' && (c < '0' || c > '9')) return false;
  }
  return true;
}

AlbumRunSettings AlbumRunSettings::Defaults() {
  AlbumRunSettings settings;
  settings.previousImagePath = DefaultPreviousImagePath();
  settings.nextImagePath = DefaultNextImagePath();
  settings.upImagePath = DefaultUpImagePath();
  return settings;
}

std::string DefaultPreviousImagePath() { return ProgramFolder() + "img/prev.gif"; }
std::string DefaultNextImagePath() { return ProgramFolder() + "img/next.gif"; }
std::string DefaultUpImagePath() { return ProgramFolder() + "img/up.gif"; }

}  // namespace velmor
