/*
 * Builds a QFileDialog for each request, runs it modally and turns the chosen paths into
 * std::string. The choosers set the file mode and then call Run, which reads that mode, so it must
 * be set first. The purpose text ties one use to the next: StartFolder looks up a folder under it
 * and Run stores the new one, so both calls in a method need the same text. OpenFile and
 * ChooseFolder are the variants with a folder, given an empty one.
 */
#include "gui/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>

#include "gui/GuiText.h"
#include "gui/SessionSettings.h"

namespace velmor {
namespace {

QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// `folder` when it is an existing folder, else where the choosers of `purpose` were used
// last, else the home folder.
QString StartFolder(const QString& purpose, const std::string& folder = {}) {
  for (const QString& candidate : {ToQt(folder), LastFolder(purpose)}) {
    // A remembered folder may have been deleted since its last use, so it is checked on each
    // start.
    if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) return candidate;
  }
  return QDir::homePath();
}

// Files of one filter share a start folder (opening and saving projects, say); folders are
// told apart by their chooser's title.
QString FilesPurpose(const std::string& filter) { return QStringLiteral("files:") + ToQt(filter); }
QString FolderPurpose(const std::string& title) { return QStringLiteral("folder:") + ToQt(title); }

std::string First(const QStringList& paths) { return paths.isEmpty() ? std::string() : FromQt(paths.front()); }

}  // namespace

void QtFileChooser::ShowNamesInFull(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!view || !model) return;  // the desktop's own dialog
  // The model reads a folder in the background, so the names can be measured only once
  // directoryLoaded arrives; the column is fitted again for each folder that loads.
  QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] { view->resizeColumnToContents(0); });
  // Each side takes the larger value: a hint of 700 by 600 gives 860 by 600.
  dialog.resize(dialog.sizeHint().expandedTo(QSize(860, 520)));
}

QStringList QtFileChooser::Run(QFileDialog& dialog, const QString& purpose) {
  ShowNamesInFull(dialog);
  // Cancelling returns before RememberFolder, so the remembered folder stays as it was.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return {};
  // In Directory mode the chosen path is itself the folder; otherwise its parent is kept, so
  // `/a/b/c.vpf` stores `/a/b`. Of several files the first decides.
  const bool folder = dialog.fileMode() == QFileDialog::Directory;
  RememberFolder(purpose, folder ? chosen.front() : QFileInfo(chosen.front()).absolutePath());
  return chosen;
}

std::vector<std::string> QtFileChooser::OpenFiles(const std::string& caption, const std::string& filter) {
  QFileDialog dialog(DialogParent(), ToQt(caption), StartFolder(FilesPurpose(filter)), ToQt(filter));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  std::vector<std::string> paths;
  for (const QString& path : Run(dialog, FilesPurpose(filter))) paths.push_back(FromQt(path));
  return paths;
}

std::string QtFileChooser::OpenFile(const std::string& caption, const std::string& filter) {
  return OpenFileIn({}, caption, filter);
}

std::string QtFileChooser::OpenFileIn(const std::string& folder, const std::string& caption,
                                      const std::string& filter) {
  QFileDialog dialog(DialogParent(), ToQt(caption), StartFolder(FilesPurpose(filter), folder), ToQt(filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  return First(Run(dialog, FilesPurpose(filter)));
}

std::string QtFileChooser::SaveFile(const std::string& caption, const std::string& filter,
                                    const std::string& defaultSuffix) {
  QFileDialog dialog(DialogParent(), ToQt(caption), StartFolder(FilesPurpose(filter)), ToQt(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile accepts a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt adds this only to a name typed without a suffix: with `txt`, `trip` becomes `trip.txt`.
  dialog.setDefaultSuffix(ToQt(defaultSuffix));
  return First(Run(dialog, FilesPurpose(filter)));
}

std::string QtFileChooser::ChooseFolder(const std::string& title) { return ChooseFolderIn({}, title); }

std::string QtFileChooser::ChooseFolderIn(const std::string& folder, const std::string& title) {
  QFileDialog dialog(DialogParent(), ToQt(title), StartFolder(FolderPurpose(title), folder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return First(Run(dialog, FolderPurpose(title)));
}

}  // namespace velmor
