#pragma once
#include <QString>

#include "gui/FileChooser.h"

class QFileDialog;

namespace velmor {

// The choosers with QFileDialog. Each kind of chooser (files of one filter, such as the
// projects or the pictures, or folders of one title) starts in the folder it was last used
// in, also in a later run; a kind never used starts where any chooser was used last, at
// first in the user's home folder.
class QtFileChooser : public FileChooser {
 public:
  std::vector<std::string> OpenFiles(const std::string& caption, const std::string& filter) override;
  std::string OpenFile(const std::string& caption, const std::string& filter) override;
  std::string OpenFileIn(const std::string& folder, const std::string& caption, const std::string& filter) override;
  std::string SaveFile(const std::string& caption, const std::string& filter,
                       const std::string& defaultSuffix) override;
  std::string ChooseFolder(const std::string& title) override;
  std::string ChooseFolderIn(const std::string& folder, const std::string& title) override;

  // Qt's own dialog (where the desktop offers none) is made wide enough, and its list of
  // files shows the names in full, in a column as wide as the longest name.
  static void ShowNamesInFull(QFileDialog& dialog);

 private:
  // Runs the dialog; the chosen paths, empty when cancelled. The folder is remembered for `purpose`.
  static QStringList Run(QFileDialog& dialog, const QString& purpose);
};

}  // namespace velmor
