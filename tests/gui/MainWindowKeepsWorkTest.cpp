/*
 * Checks that the main window keeps what the user has done: it asks before unsaved changes are
 * lost, keeps its size and thumbnail folder from one run to the next, and names files it had to
 * leave out. The picture list lives on with the workspace, not the window, so a window opened
 * again over the same workspace still has the pictures. A refused close leaves the window usable,
 * and the sorting test goes on with it. Answers are queued before the close or command that asks
 * for them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <cstdio>
#include <filesystem>

#include "GuiTestSupport.h"
#include "core/FolderListing.h"
#include "gui/CTPreview.h"
#include "gui/ImageConversion.h"
#include "pictures/PictureList.h"
#include "pictures/PicturePreview.h"

namespace velmor::test {
namespace {

using MainWindowKeepsWorkTest = MainWindowFixture;

constexpr const char* kSaveQuestion = "Save changes to the picture list?";

TEST_F(MainWindowKeepsWorkTest, ClosingAsksToSaveOnlyUnsavedChanges) {
  struct Case {
    const char* name;
    SaveAnswer answer;
    std::string savePath;  // what the save dialog answers; empty: cancelled
    bool closes;
  };
  const std::vector<Case> cases = {
      {"cancel", SaveAnswer::Cancel, "", false},
      {"save cancelled in the dialog", SaveAnswer::Save, "", false},
      {"save failing", SaveAnswer::Save, dir.file("missing/list.vpf"), false},
      {"save", SaveAnswer::Save, dir.file("list.vpf"), true},
      {"discard", SaveAnswer::Discard, "", true},
  };
  const std::vector<std::string> pictures = MakePictures(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWindow();
    AddPictures({pictures[0]});
    prompter.messages.clear();
    prompter.saveAnswers = {c.answer};
    // With no path the queue stays empty and the save dialog counts as cancelled, so the window
    // must stay open.
    if (!c.savePath.empty()) files.saveFile = {c.savePath};
    EXPECT_EQ(window->close(), c.closes);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages[0].text, kSaveQuestion);
    EXPECT_EQ(window->isVisible(), !c.closes);
    // Lets the next case start with an empty list, as its new window takes over the same
    // workspace.
    window->Pictures().Clear();
  }
  EXPECT_TRUE(PathExists(dir.file("list.vpf")));

  // Opened or saved, and untouched since: no question.
  for (const char* how : {"opened", "saved"}) {
    SCOPED_TRACE(how);
    OpenWindow();
    AddPictures(pictures);
    if (std::string(how) == "opened") {
      // Written by the "save" case above, so that loop has to run first.
      files.openFile = {dir.file("list.vpf")};
      Trigger("openProject");
    } else {
      files.saveFile = {dir.file("again.vpf")};
      Trigger("saveProject");
    }
    prompter.messages.clear();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompter.messages.empty());
  }

  // A move, a delete or an adjustment is a change again.
  for (const char* action : {"moveDown", "deleteSelected", "buttonRepair"}) {
    SCOPED_TRACE(action);
    OpenWindow();
    // No pictures are added: the rows come from the windows before. Saving first makes the list
    // unchanged, so the question can only be due to the action.
    files.saveFile = {dir.file("again.vpf")};
    Trigger("saveProject");
    window->SelectRows({0});
    if (std::string(action) == "buttonRepair") {
      Button(action)->click();
    } else {
      Trigger(action);
    }
    prompter.messages.clear();
    prompter.saveAnswers = {SaveAnswer::Cancel};
    EXPECT_FALSE(window->close());
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().text, kSaveQuestion);
  }
}

TEST_F(MainWindowKeepsWorkTest, SortingIsAChangeOfTheListOnlyWhenTheOrderChanges) {
  const std::vector<std::string> pictures = MakePictures(2);
  // Added as b, a, so sorting has something to change: b.png is selected in row 0 and ends in row
  // 1.
  AddPictures({pictures[1], pictures[0]});
  files.saveFile = {dir.file("sorted.vpf")};
  Trigger("saveProject");
  window->SelectRows({0});
  Trigger("sortByName");
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(window->SelectedRows(), std::vector<int>{1});  // b.png stays the current picture
  prompter.messages.clear();
  prompter.saveAnswers = {SaveAnswer::Cancel};
  EXPECT_FALSE(window->close());
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text, kSaveQuestion);

  files.saveFile = {dir.file("sorted.vpf")};
  Trigger("saveProject");
  // The list is in name order already, so this sort moves nothing and must not count as a change.
  Trigger("sortByName");
  prompter.messages.clear();
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MainWindowKeepsWorkTest, TabGoesFromTheListThroughEveryButtonToShowPreview) {
  window->activateWindow();
  // Keyboard focus needs an active window; without the wait focusWidget() may still be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->ListView()->setFocus();
  std::vector<QString> reached;
  // Each key goes to the widget focused by the one before; twelve presses cover the eleven buttons
  // and showPreview.
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(reached, (std::vector<QString>{"buttonSendTop", "buttonMoveUp", "buttonMoveDown", "buttonSendBottom",
                                           "buttonBrightness", "buttonRotateCw", "buttonRotateCcw", "buttonColorize",
                                           "buttonRepair", "buttonSharpen", "buttonBack", "showPreview"}));
  // A focused button works from the keyboard.
  AddPictures(MakePictures(1));
  window->SelectRows({0});
  Button("buttonRepair")->setFocus();
  QTest::keyClick(Button("buttonRepair"), Qt::Key_Space);
  EXPECT_TRUE(window->Pictures().entries[0].repairFlag);
}

TEST_F(MainWindowKeepsWorkTest, StatusPreviewAndSelectionDescribeTheSamePicture) {
  AddPictures(MakePictures(3));
  // Compares four accounts of one row: the list's current index, the view's current and selected
  // row, the pane against a preview made afresh, and the status text.
  const auto agree = [this](int row, const char* status) {
    EXPECT_EQ(window->Pictures().currentIndex, row);
    EXPECT_EQ(window->ListView()->selectionModel()->currentIndex().row(), row);
    EXPECT_TRUE(window->ListView()->selectionModel()->isRowSelected(row, {}));
    const QImage shown = ToQImage(RefreshPreview(window->Pictures(), true).pane);
    EXPECT_EQ(PanePixel(115, 110), shown.pixel(115, 110));
    EXPECT_EQ(window->StatusText().toStdString(), status);
  };
  window->SelectRows({0});
  Button("buttonRotateCw")->click();
  // The first row is current while the last one is treated last.
  window->SelectRows({2, 0});
  Button("buttonRepair")->click();
  // 90 comes from the one rotate click on row 0, the repair from the click on both rows;
  // sharpening was never touched.
  agree(0, "Repair is on, Sharpen is off, Actual rotate : 90");

  files.saveFile = {dir.file("three.vpf")};
  Trigger("saveProject");
  window->SelectRows({1});
  Trigger("deleteAll");
  files.openFile = {dir.file("three.vpf")};
  Trigger("openProject");
  // Row 1 was in neither selection before the save, so it comes back with no repair and no
  // rotation.
  agree(1, "Repair is off, Sharpen is off, Actual rotate : 0");
}

TEST_F(MainWindowKeepsWorkTest, FilesLeftOutAreNamed) {
  const std::vector<std::string> pictures = MakePictures(2);
  const std::string text = dir.write("notes.txt", "not a picture");
  const std::string damaged = dir.write("damaged.png", "not a picture");
  // Good and bad files alternate, so adding must go on after a refusal; both bad ones share one
  // message, in the order given.
  AddPictures({pictures[0], text, pictures[1], damaged});
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, PromptIcon::Warning);
  EXPECT_EQ(prompter.messages[0].details, text + "\n" + damaged);

  files.saveFile = {dir.file("two.vpf")};
  Trigger("saveProject");
  // The saved project still names this file, so deleting it makes the entry a broken link on
  // opening.
  std::remove(pictures[0].c_str());
  prompter.messages.clear();
  files.openFile = {dir.file("two.vpf")};
  Trigger("openProject");
  ASSERT_EQ(prompter.messages.size(), 2u);  // "Are You sure ?", then the broken link
  EXPECT_EQ(prompter.messages[1].text, kBrokenLinksMessage);
  EXPECT_EQ(prompter.messages[1].details, pictures[0]);
}

TEST_F(MainWindowKeepsWorkTest, WindowPlaceIsKeptAndThePreviewGrowsWithIt) {
  const std::string wide = WriteSolidPicture(dir, "wide.png", 800, 300, {60, 110, 210});
  AddPictures(MakePictures(1));
  AddPictures({wide});
  const int listWidth = window->ListView()->width();
  window->SelectRows({0});
  EXPECT_EQ(window->ListView()->width(), listWidth);  // the size text moves nothing

  window->resize(1400, 900);
  window->SelectRows({1});
  // Gives the resize and repaint events time to be handled before the pane is read.
  QTest::qWait(20);
  const QImage pane = window->Preview()->Pane();
  EXPECT_GT(pane.width(), 230);
  EXPECT_EQ(pane.size(), window->Preview()->PaneSize());
  // Decoded again for the larger pane: sharp to its edge, not the stored copy stretched.
  EXPECT_EQ(pane.pixel(pane.width() - 3, pane.height() / 2 - 5), qRgb(60, 110, 210));

  const QSize size = window->size();
  // The added pictures were never saved, so closing asks; discarding lets it go through.
  prompter.saveAnswers = {SaveAnswer::Discard};
  ASSERT_TRUE(window->close());
  OpenWindow();
  EXPECT_EQ(window->size(), size);
  QSettings().remove(QLatin1String(CvantacorDlg::kGeometryKey));
}

TEST_F(MainWindowKeepsWorkTest, TheThumbnailFolderIsKeptWhileItExists) {
  const std::string thumbs = dir.file("thumbs");
  std::filesystem::create_directory(thumbs);
  files.folders.push_back(thumbs);
  Trigger("chooseFolder");
  // A later run starts with a workspace of its own.
  window.reset();
  // Made anew only after the window is gone, since that window uses the old workspace; a folder
  // still known afterwards must have been stored outside both.
  workspace = std::make_unique<Workspace>(prompter);
  OpenWindow();
  EXPECT_EQ(window->ThumbnailFolder(), thumbs);

  // Once the folder is gone, the next start must fall back to none rather than offer a missing
  // path.
  std::filesystem::remove_all(thumbs);
  window.reset();
  workspace = std::make_unique<Workspace>(prompter);
  OpenWindow();
  EXPECT_EQ(window->ThumbnailFolder(), "");
}

}  // namespace
}  // namespace velmor::test
