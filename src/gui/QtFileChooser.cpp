#include "gui/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "gui/GuiText.h"

namespace velmor {
namespace {

QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace

void QtFileChooser::Remember(const QString& path, bool isFolder) {
  if (path.isEmpty()) return;
  lastFolder_ = isFolder ? path : QFileInfo(path).absolutePath();
}

QString QtFileChooser::StartFolder() const { return lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_; }

std::vector<std::string> QtFileChooser::OpenFiles(const std::string& caption, const std::string& filter) {
  const QString start = StartFolder();
  const QStringList chosen = QFileDialog::getOpenFileNames(DialogParent(), ToQt(caption), start, ToQt(filter));
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(FromQt(path));
  if (!chosen.isEmpty()) Remember(chosen.front(), false);
  return paths;
}

std::string QtFileChooser::OpenFile(const std::string& caption, const std::string& filter) {
  return OpenFileIn({}, caption, filter);
}

std::string QtFileChooser::OpenFileIn(const std::string& folder, const std::string& caption,
                                      const std::string& filter) {
  const QString start = folder.empty() ? StartFolder() : ToQt(folder);
  const QString chosen = QFileDialog::getOpenFileName(DialogParent(), ToQt(caption), start, ToQt(filter));
  Remember(chosen, false);
  return FromQt(chosen);
}

std::string QtFileChooser::SaveFile(const std::string& caption, const std::string& filter,
                                    const std::string& defaultSuffix) {
  QFileDialog dialog(DialogParent(), ToQt(caption), StartFolder(), ToQt(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQt(defaultSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().front();
  Remember(chosen, false);
  return FromQt(chosen);
}

std::string QtFileChooser::ChooseFolder(const std::string& title) {
  const QString start = StartFolder();
  const QString chosen = QFileDialog::getExistingDirectory(DialogParent(), ToQt(title), start);
  Remember(chosen, true);
  return FromQt(chosen);
}

}  // namespace velmor
