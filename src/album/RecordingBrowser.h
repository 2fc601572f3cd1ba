#pragma once
#include <string>
#include <vector>

#include "album/PreviewBrowser.h"

namespace velmor {

// A browser view without a window, for tests and the command line: it records the pages it
// is asked to show, reports the last one as a "file://" address, and captures by painting
// the snapshot in one colour.
class RecordingBrowser : public PreviewBrowser {
 public:
  void Navigate(const std::string& path) override;
  std::string CurrentUrl() const override;
  bool Capture(CxImage& snapshot) override;

  // "file://" followed by `path` with every byte outside the unreserved characters and "/"
  // written as "%XX" (a space becomes "%20").
  static std::string FileUrl(const std::string& path);

  std::vector<std::string> navigations;
  int captures = 0;
  // The colour a capture paints, red first.
  unsigned char captureRed = 0x20, captureGreen = 0x60, captureBlue = 0xa0;
};

}  // namespace velmor
