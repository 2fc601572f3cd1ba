/*
 * Lets GUI tests drive the real main window without a person at the screen. A test queues its
 * answers first and then triggers a command; the scripted choosers hand out the answers in order
 * and record what they were asked. Dialogs that block the caller are handled by a polling timer,
 * armed before the command that opens them. The fixture gives each test a data folder, a workspace
 * and a window over it, and takes window and workspace down in the reverse order.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>

#include "gui/CTPreview.h"
#include "pictures/PictureOperations.h"

namespace velmor::test {

namespace {

// A value-initialised result stands for an empty queue: an empty string or list reads as a
// cancelled chooser, a number comes out as 0.
template <typename T>
T TakeFront(std::deque<T>& queue) {
  if (queue.empty()) return {};
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

std::vector<std::string> ScriptedFileChooser::OpenFiles(const std::string& caption, const std::string& filter) {
  captions.push_back(caption);
  filters.push_back(filter);
  return TakeFront(openFiles);
}

std::string ScriptedFileChooser::OpenFile(const std::string& caption, const std::string& filter) {
  captions.push_back(caption);
  filters.push_back(filter);
  return TakeFront(openFile);
}

std::string ScriptedFileChooser::OpenFileIn(const std::string& folder, const std::string& caption,
                                            const std::string& filter) {
  // Only the folder is recorded here; OpenFile() notes the caption and filter, so each call is
  // logged once, and both share the openFile queue.
  startFolders.push_back(folder);
  return OpenFile(caption, filter);
}

std::string ScriptedFileChooser::SaveFile(const std::string& caption, const std::string& filter, const std::string&) {
  captions.push_back(caption);
  filters.push_back(filter);
  return TakeFront(saveFile);
}

std::string ScriptedFileChooser::ChooseFolder(const std::string& title) {
  captions.push_back(title);
  return TakeFront(folders);
}

std::string ScriptedFileChooser::ChooseFolderIn(const std::string& folder, const std::string& title) {
  startFolders.push_back(folder);
  return ChooseFolder(title);
}

bool ScriptedColorChooser::ChooseColor(uint32_t initial, uint32_t& colour) {
  initials.push_back(initial);
  // Checked here because TakeFront() would give 0, which is a colour as well; on cancel `colour`
  // stays as the caller set it.
  if (answers.empty()) return false;
  colour = TakeFront(answers);
  return true;
}

// The timer fires inside the event loop that the modal dialog runs, so `act` can work while the
// test is still blocked in the call that opened it.
void WhenModalWidget(const std::function<bool(QWidget*)>& matches, const std::function<void(QWidget*)>& act) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, clock, matches, act] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool found = modal && matches(modal);
    if (!found && clock->elapsed() < 10000) return;
    // Stopped before `act`, which may handle events itself and would otherwise be entered again;
    // deleteLater() because the timer's own slot is still running.
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (!found) {
      ADD_FAILURE() << "the expected dialog did not open";
      return;
    }
    act(modal);
  });
  timer->start();
}

void ChooseItem(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  box->setCurrentIndex(index);
  // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so it is
  // emitted by hand.
  box->activated(index);
}

std::string WriteSolidPicture(const TempDir& dir, const std::string& name, int width, int height, PixelColor color) {
  CxImage picture;
  picture.Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixelColor(x, y, color);
  }
  const std::string path = dir.file(name);
  EXPECT_TRUE(picture.Save(path, FormatOfFileName(name))) << path;
  return path;
}

void MainWindowFixture::SetUp() {
  // Each window gets a template library of its own, seeded afresh, and starts as in a first
  // run, with nothing kept from earlier tests.
  setenv("VELMOR_DATA_DIR", dir.file("data").c_str(), 1);
  QSettings().clear();
  workspace = std::make_unique<Workspace>(prompter);
  // Every test starts from the window's first-run size, whatever an earlier one left.
  QSettings().remove(QLatin1String(CvantacorDlg::kGeometryKey));
  OpenWindow();
}

void MainWindowFixture::OpenWindow() {
  // The new window is built before the assignment destroys an old one; both use the same
  // workspace, so the pictures carry over to a second window.
  window = std::make_unique<CvantacorDlg>(services, *workspace);
  window->SetUrlOpener([this](const QUrl& url) {
    openedUrls.push_back(url);
    return true;
  });
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowFixture::TearDown() {
  // The window works on the workspace, so it has to go first.
  window.reset();
  workspace.reset();
}

void MainWindowFixture::Trigger(const char* action) {
  QAction* command = window->Action(QLatin1String(action));
  ASSERT_NE(command, nullptr) << action;
  command->trigger();
}

QToolButton* MainWindowFixture::Button(const char* name) const {
  return window->findChild<QToolButton*>(QLatin1String(name));
}

void MainWindowFixture::AddPictures(const std::vector<std::string>& paths) {
  // Queued before the command, since the dialog asks for its answer while Trigger() runs.
  files.openFiles.push_back(paths);
  Trigger("addPictures");
  WaitForPictures();
}

void MainWindowFixture::WaitForPictures() {
  EXPECT_TRUE(QTest::qWaitFor([this] { return workspace->reading.Awaiting() == 0; }, 20000));
}

std::vector<std::string> MainWindowFixture::MakePictures(int count) {
  static const PixelColor colours[] = {{220, 40, 40},  {40, 180, 60},  {40, 80, 220},
                                       {230, 200, 40}, {150, 60, 200}, {40, 200, 200}};
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    // i = 2 gives c.png; the colours come round after six, so i = 6 gives g.png in the colour of
    // a.png.
    const std::string name = std::string(1, static_cast<char>('a' + i)) + ".png";
    paths.push_back(WriteSolidPicture(dir, name, 64, 32, colours[i % 6]));
  }
  return paths;
}

std::vector<std::string> MainWindowFixture::Names() const {
  std::vector<std::string> names;
  for (const PictureEntry& entry : window->Pictures().entries) names.push_back(entry.pictureName);
  return names;
}

std::vector<std::string> MainWindowFixture::ShownNames() const {
  std::vector<std::string> names;
  QAbstractItemModel* model = window->ListView()->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    names.push_back(model->data(model->index(row, 0)).toString().toStdString());
  }
  return names;
}

QRgb MainWindowFixture::PanePixel(int x, int y) const { return window->Preview()->Pane().pixel(x, y); }

}  // namespace velmor::test
