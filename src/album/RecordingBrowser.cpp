/*
 * Stands in for a real view by remembering instead of showing: Navigate appends to a list, and
 * CurrentUrl passes its last entry through FileUrl. Capture fills the caller's picture at the size
 * it already has.
 */
#include "album/RecordingBrowser.h"

#include <cstdio>

#include "imaging/CxImage.h"

namespace velmor {

void RecordingBrowser::Navigate(const std::string& path) { navigations.push_back(path); }

std::string RecordingBrowser::CurrentUrl() const { return navigations.empty() ? "" : FileUrl(navigations.back()); }

bool RecordingBrowser::Capture(CxImage& snapshot) {
  // A refused picture is not counted in captures.
  if (!snapshot.IsValid()) return false;
  ++captures;
  const PixelColor colour{captureRed, captureGreen, captureBlue, 255};
  for (int y = 0; y < snapshot.GetHeight(); ++y) {
    for (int x = 0; x < snapshot.GetWidth(); ++x) snapshot.SetPixelColor(x, y, colour);
  }
  return true;
}

std::string RecordingBrowser::FileUrl(const std::string& path) {
  std::string url = "file://";
  // Unsigned, so that bytes above 127 print as two hex digits: 0xC3 becomes "%C3".
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~' || c == '/';
    if (plain) {
      url.push_back(static_cast<char>(c));
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  return url;
}

}  // namespace velmor
