#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/RecordingPrompter.h"
#include "gui/ColorChooser.h"
#include "gui/CvantacorDlg.h"
#include "gui/FileChooser.h"
#include "gui/GuiServices.h"
#include "gui/Workspace.h"
#include "imaging/CxImage.h"

class QComboBox;
class QToolButton;

namespace velmor::test {

// Answers the choosers from queues filled by the test; an empty queue answers "cancelled".
class ScriptedFileChooser : public FileChooser {
 public:
  std::vector<std::string> OpenFiles(const std::string& caption, const std::string& filter) override;
  std::string OpenFile(const std::string& caption, const std::string& filter) override;
  std::string OpenFileIn(const std::string& folder, const std::string& caption, const std::string& filter) override;
  std::string SaveFile(const std::string& caption, const std::string& filter,
                       const std::string& defaultSuffix) override;
  std::string ChooseFolder(const std::string& title) override;
  std::string ChooseFolderIn(const std::string& folder, const std::string& title) override;

  std::deque<std::vector<std::string>> openFiles;
  std::deque<std::string> openFile;
  std::deque<std::string> saveFile;
  std::deque<std::string> folders;
  std::vector<std::string> captions;  // every chooser's caption or title, in order
  std::vector<std::string> filters;
  std::vector<std::string> startFolders;  // of every OpenFileIn and ChooseFolderIn
};

class ScriptedColorChooser : public ColorChooser {
 public:
  bool ChooseColor(uint32_t initial, uint32_t& colour) override;
  std::deque<uint32_t> answers;
  std::vector<uint32_t> initials;
};

// Runs `act` on the next modal dialog of type Dialog as soon as it shows (the test then
// clicks the command that opens it). Fails the test if none shows within ten seconds.
void WhenModalWidget(const std::function<bool(QWidget*)>& matches, const std::function<void(QWidget*)>& act);

template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> act) {
  WhenModalWidget([](QWidget* widget) { return qobject_cast<Dialog*>(widget) != nullptr; },
                  [act](QWidget* widget) { act(*qobject_cast<Dialog*>(widget)); });
}

// Picks the item `text` of a drop-down as the user does from its list.
void ChooseItem(QComboBox* box, const QString& text);

// A picture file of `width` x `height` in one colour, in the format its name says.
std::string WriteSolidPicture(const TempDir& dir, const std::string& name, int width, int height, PixelColor color);

// The main window with scripted choosers and message boxes, shown off screen.
class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes a main window over the workspace and shows it (SetUp makes the first one).
  void OpenWindow();
  void Trigger(const char* action);
  QToolButton* Button(const char* name) const;
  // Adds pictures through the Add Pictures command, as chosen in the file dialog, and waits
  // until their pictures are read.
  void AddPictures(const std::vector<std::string>& paths);
  // Handles events until the workspace's reader has read every picture.
  void WaitForPictures();
  // Pictures a.png, b.png, ... of 64 x 32 pixels, each in its own colour.
  std::vector<std::string> MakePictures(int count);
  std::vector<std::string> Names() const;
  std::vector<std::string> ShownNames() const;  // the rows of the list view
  // The colour of the preview pane at (x, y).
  QRgb PanePixel(int x, int y) const;

  TempDir dir;
  RecordingPrompter prompter;
  ScriptedFileChooser files;
  ScriptedColorChooser colors;
  GuiServices services{prompter, files, colors};
  // Made before the window and kept until after it, as the program does.
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CvantacorDlg> window;
  std::vector<QUrl> openedUrls;
};

}  // namespace velmor::test
