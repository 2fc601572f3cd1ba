#pragma once
#include <QString>

#include "gui/FileChooser.h"

class QWidget;

namespace velmor {

// The choosers with QFileDialog. Every chooser starts in the folder used last, the user's
// home folder at first.
class QtFileChooser : public FileChooser {
 public:
  std::vector<std::string> OpenFiles(const std::string& caption, const std::string& filter) override;
  std::string OpenFile(const std::string& caption, const std::string& filter) override;
  std::string OpenFileIn(const std::string& folder, const std::string& caption, const std::string& filter) override;
  std::string SaveFile(const std::string& caption, const std::string& filter,
                       const std::string& defaultSuffix) override;
  std::string ChooseFolder(const std::string& title) override;

 private:
  void Remember(const QString& path, bool isFolder);
  QString StartFolder() const;
  QString lastFolder_;
};

}  // namespace velmor
