#pragma once

namespace velmor {

class Prompter;
class FileChooser;
class ColorChooser;

// The message boxes and choosers every window asks through. The program passes the Qt ones,
// tests pass scripted ones.
struct GuiServices {
  Prompter& prompter;
  FileChooser& files;
  ColorChooser& colors;
};

}  // namespace velmor
