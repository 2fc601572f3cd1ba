#pragma once
#include <string>

namespace velmor {

class CxImage;

// The album engine's hidden browser view: it loads a local page on its own time and can draw
// what it shows into a picture. The desktop program gives the engine a real browser view;
// tests and the command line give it one that records the calls.
class PreviewBrowser {
 public:
  virtual ~PreviewBrowser() = default;
  // Asks the view to show the local file `path`; returns at once.
  virtual void Navigate(const std::string& path) = 0;
  // The address the view shows, e.g. "file:///home/u/My%20Album/tmpprv.htm".
  virtual std::string CurrentUrl() const = 0;
  // Draws what the view shows into `snapshot`, a 750 x 845 picture (the view is 760 wide; its
  // right 10 pixels are left out). False when nothing could be drawn.
  virtual bool Capture(CxImage& snapshot) = 0;
};

}  // namespace velmor
