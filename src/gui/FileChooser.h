#pragma once
#include <string>
#include <vector>

namespace velmor {

// The file and folder choosers the windows use, behind an interface so that tests can script
// the answers. Filters use Qt's form: "Name (*.a *.b);;Other (*)". An empty result means the
// user cancelled.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Several existing files, in the order the chooser returns them.
  virtual std::vector<std::string> OpenFiles(const std::string& caption, const std::string& filter) = 0;
  // One existing file.
  virtual std::string OpenFile(const std::string& caption, const std::string& filter) = 0;
  // One existing file, starting in `folder` (when it is not empty) instead of the chooser's
  // own start folder.
  virtual std::string OpenFileIn(const std::string& folder, const std::string& caption, const std::string& filter) {
    (void)folder;
    return OpenFile(caption, filter);
  }
  // A path to write to in an existing folder; the chooser asks before an existing file is
  // replaced and appends `defaultSuffix` when the typed name has no extension.
  virtual std::string SaveFile(const std::string& caption, const std::string& filter,
                               const std::string& defaultSuffix) = 0;
  // An existing folder.
  virtual std::string ChooseFolder(const std::string& title) = 0;
  // An existing folder, starting in `folder` (when it is not empty).
  virtual std::string ChooseFolderIn(const std::string& folder, const std::string& title) {
    (void)folder;
    return ChooseFolder(title);
  }
};

}  // namespace velmor
