/*
 * Checks the main window from outside: its menus, keys and tooltips, its settings, and its help
 * and about commands. Most tests use the window that the fixture has open and fire commands by
 * action name, while replies to dialogs are arranged beforehand. Pictures, folder choice and
 * wizard settings are kept by the workspace, not the window, so one test destroys the window and
 * opens another on the same workspace. The settings tests build a second CvantacorDlg beside the
 * first to see what a new window picks up. Path resolution and the splash screen are tested
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "core/FolderListing.h"
#include "gui/AboutBox.h"
#include "gui/CSplashWnd.h"
#include "gui/CTPreview.h"
#include "gui/CvantacorApp.h"
#include "gui/WebPreviewBrowser.h"
#include "imaging/ColourManagement.h"
#include "imaging/ImageOrientation.h"
#include "imaging/WrittenMetadata.h"

namespace velmor::test {
namespace {

using MainWindowTest = MainWindowFixture;

// Separators come back as "-", so an expected list pins the grouping of a menu as well as the
// order of its entries. The menu must not be null.
std::vector<QString> MenuTexts(const QMenu* menu) {
  std::vector<QString> texts;
  for (const QAction* action : menu->actions())
    texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

TEST_F(MainWindowTest, ShowsCaptionIconMenusAndKeys) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Brenwick Velmor"));
  EXPECT_FALSE(window->windowIcon().isNull());

  // The vector keeps the titles in menu bar order for the comparison; the map serves lookup only,
  // as it would return them sorted.
  std::vector<QString> titles;
  std::map<QString, QMenu*> menus;
  for (QAction* action : window->menuBar()->actions()) {
    titles.push_back(action->text());
    menus[action->text()] = action->menu();
  }
  // The parentheses around the expected vector are needed: the preprocessor does not treat braces
  // as grouping, so the commas inside would split the macro's arguments.
  EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Picture List", "Thumbnail &Gallery", "&Thumbnails", "T&ools",
                                          "Template &Library", "&Help"}));
  EXPECT_EQ(MenuTexts(menus["&File"]),
            (std::vector<QString>{"Add P&ictures", "&Open Project", "&Save Project as ...", "-",
                                  "Open &Wizard Settings...", "Save Wizard Settings &as...", "-", "&Exit"}));
  // The two keys desktops take have alternatives, and the menu names both.
  EXPECT_EQ(MenuTexts(menus["&Picture List"]),
            (std::vector<QString>{"Send &Top\tCtrl+Alt+Up, Ctrl+Home", "Move &Up", "Move &Down",
                                  "Send &Back\tCtrl+Alt+Down, Ctrl+End", "-", "Sort by Date Ta&ken", "Sort by &Name",
                                  "-", "De&lete Selected Pictures", "Delete &All"}));
  EXPECT_EQ(MenuTexts(menus["Thumbnail &Gallery"]),
            (std::vector<QString>{"&Simple Wizard", "&Table Based Wizard", "T&ag Based Wizard"}));
  EXPECT_EQ(MenuTexts(menus["&Thumbnails"]),
            (std::vector<QString>{"&Choose Destination Folder", "Thumbnails &Options", "&Make Thumbnails"}));
  EXPECT_EQ(MenuTexts(menus["T&ools"]),
            (std::vector<QString>{"File &Renamer", "&Find and Replace", "-", "Turn Camera Photos &Upright",
                                  "Use Photos' &Colour Profiles", "&Metadata of Written Pictures"}));
  // This menu has no title of its own in the menu bar, so it is not in the map and has to be found
  // by its object name.
  EXPECT_EQ(MenuTexts(window->findChild<QMenu*>(QStringLiteral("metadataMenu"))),
            (std::vector<QString>{"&Credit, Caption and Date Taken", "&All, Location Included", "&None"}));
  EXPECT_EQ(MenuTexts(menus["Template &Library"]), (std::vector<QString>{"&Add Template", "&Remove Template"}));
  EXPECT_EQ(MenuTexts(menus["&Help"]), (std::vector<QString>{"&About", "-", "&Help"}));
  // The whole list is compared, order included. Its first key is the one shortcut() returns, which
  // is why the table further down expects Ctrl+Alt+Up and not Ctrl+Home for sendTop.
  EXPECT_EQ(window->Action("sendTop")->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Alt+Up"), QKeySequence("Ctrl+Home")}));
  EXPECT_EQ(window->Action("sendBack")->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Alt+Down"), QKeySequence("Ctrl+End")}));

  const std::map<QString, QKeySequence> keys = {
      {"addPictures", QKeySequence("Ctrl+I")},    {"openProject", QKeySequence("Ctrl+O")},
      {"saveProject", QKeySequence("Ctrl+S")},    {"exit", QKeySequence("Ctrl+E")},
      {"sendTop", QKeySequence("Ctrl+Alt+Up")},   {"moveUp", QKeySequence("Ctrl+Up")},
      {"moveDown", QKeySequence("Ctrl+Down")},    {"sendBack", QKeySequence("Ctrl+Alt+Down")},
      {"deleteSelected", QKeySequence("Del")},    {"deleteAll", QKeySequence("Shift+Del")},
      {"chooseFolder", QKeySequence("Ctrl+D")},   {"thumbnailOptions", QKeySequence("Ctrl+T")},
      {"makeThumbnails", QKeySequence("Ctrl+M")}, {"help", QKeySequence("F1")}};
  // The action name goes into the failure message, since the two key values alone would not tell
  // which action is wrong.
  for (const auto& [name, key] : keys) EXPECT_EQ(window->Action(name)->shortcut(), key) << name.toStdString();
}

TEST_F(MainWindowTest, ToolbarAndButtonsCarryTheirTooltips) {
  std::vector<QString> tips;
  for (QAction* action : window->findChild<QToolBar*>("toolBar")->actions()) {
    tips.push_back(action->isSeparator() ? QStringLiteral("-") : action->toolTip());
  }
  EXPECT_EQ(tips, (std::vector<QString>{"Add Pictures", "Open Project", "Save Project", "-", "Delete Selected Images",
                                        "Delete All Images", "-", "Simple Photo Album Wizard",
                                        "Table Based Photo Album Wizard", "Tag Based Photo Album Wizard",
                                        "Thumbnail Maker", "File Renamer", "-", "Add Template", "Remove Template"}));

  // The keys are compared as pointers, not as text, so the loop visits the buttons in no
  // meaningful order. That does no harm because each button is checked by itself.
  const std::map<const char*, QString> buttons = {{"buttonBrightness", "Brightness and Contrast"},
                                                  {"buttonRotateCw", "Rotate 90 CW"},
                                                  {"buttonRotateCcw", "Rotate 90 CCW"},
                                                  {"buttonColorize", "Colorize"},
                                                  {"buttonRepair", "Repair"},
                                                  {"buttonSharpen", "Sharpen"},
                                                  {"buttonBack", "Back to orginal"},
                                                  {"buttonSendTop", "Send Top"},
                                                  {"buttonMoveUp", "Move Up"},
                                                  {"buttonMoveDown", "Move Down"},
                                                  {"buttonSendBottom", "Send bottom"}};
  for (const auto& [name, tip] : buttons) {
    // An assertion rather than an expectation: it leaves the test when the button is missing,
    // before the next lines call through the pointer.
    ASSERT_NE(Button(name), nullptr) << name;
    // These tooltips carry bold markup around the text, unlike those of the toolbar, which are
    // compared as plain words.
    EXPECT_EQ(Button(name)->toolTip(), "<b>" + tip + "</b>") << name;
    EXPECT_FALSE(Button(name)->icon().isNull()) << name;
  }
  // No picture has been added in this test, so the size label must end after its colon.
  EXPECT_EQ(window->Preview()->Pane().size(), QSize(230, 228));
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : "));
  EXPECT_TRUE(window->ShowPreviewBox()->isChecked());
}

// A plain QDialog closes on Escape and lets Enter press its default button. The keys go to the
// window and also to the list, because a key that a child ignores travels on to its parent. Return
// is the main key and Enter the one on the keypad, so both codes are tried.
TEST_F(MainWindowTest, EnterAndEscapeKeepTheWindowOpenWhileExitClosesIt) {
  AddPictures(MakePictures(1));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QTest::keyClick(window.get(), Qt::Key_Return);
  QTest::keyClick(window->ListView(), Qt::Key_Escape);
  QTest::keyClick(window->ListView(), Qt::Key_Enter);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->Pictures().Count(), 1);

  // Ctrl+E comes last because it hides the window the other checks need. The window object still
  // exists afterwards, so isVisible() can be asked.
  QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, WorkspaceOutlivesTheWindow) {
  AddPictures(MakePictures(2));
  files.folders.push_back(dir.file("thumbs"));
  Trigger("chooseFolder");
  window->TableWizard().table.columns = 7;
  // Destroys the window but not the workspace. This has to come before the preview call, which
  // must work with no window open.
  window.reset();

  // The engine keeps a live view to show its pages in while no window is open.
  const std::string page = dir.write("after.htm", "<html><body>after</body></html>");
  workspace->Engine().NavigatePreview(page);
  // Loading goes on while events are handled, so the test polls for up to 20 seconds instead of
  // checking once. The expected address is the scheme with two slashes followed by the path, whose
  // own leading slash makes the third.
  EXPECT_TRUE(QTest::qWaitFor([&] { return workspace->Browser().CurrentUrl() == "file://" + page; }, 20000));

  OpenWindow();
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(window->ThumbnailFolder(), dir.file("thumbs"));
  EXPECT_EQ(window->TableWizard().table.columns, 7);
}

TEST_F(MainWindowTest, HelpOpensTheBundledPage) {
  Trigger("help");
  ASSERT_EQ(openedUrls.size(), 1u);
  EXPECT_TRUE(openedUrls[0].isLocalFile());
  EXPECT_EQ(openedUrls[0].toLocalFile().toStdString(), ProgramFolder() + "help/index.html");
  EXPECT_TRUE(PathExists(ProgramFolder() + "help/index.html"));

  // An opener reports success through its return value. This one always refuses, so the second
  // call must end in one message that names the page's full path.
  window->SetUrlOpener([](const QUrl&) { return false; });
  Trigger("help");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "The help page could not be opened: " + ProgramFolder() + "help/index.html");
}

TEST_F(MainWindowTest, AboutBoxShowsItsCaptionAndLicence) {
  QString caption, texts;
  // The handler is set up before the command, because a modal box holds up the caller until it is
  // closed. The handler closes it with accept(), and copies the texts out first so they can be
  // compared once the box is gone.
  WhenModal<AboutBox>([&](AboutBox& about) {
    caption = about.windowTitle();
    // The texts of all labels are joined, so the check does not depend on which label holds the
    // licence.
    for (const QLabel* label : about.findChildren<QLabel*>()) texts += label->text();
    about.accept();
  });
  Trigger("about");
  EXPECT_EQ(caption, QStringLiteral("About Velmor"));
  EXPECT_TRUE(texts.contains(QStringLiteral("GNU General Public License")));
}

TEST_F(MainWindowTest, PictureReadingSettingsSwitchTheKitAndAreKept) {
  // Each action is paired with a function, not a value, so the state is read afresh after every
  // switch.
  const std::vector<std::pair<const char*, bool (*)()>> settings = {{"autoOrient", AutoOrient},
                                                                    {"colourManagement", ColourManagement}};
  for (const auto& [name, kitState] : settings) {
    QAction* toggle = window->Action(name);
    ASSERT_TRUE(toggle->isCheckable()) << name;
    for (bool on : {false, true}) {
      // Triggering a checkable action flips it, so it is triggered only when it differs from the
      // wanted value. If the setting starts on, both passes flip it; if it starts off, only the
      // second does.
      if (toggle->isChecked() != on) toggle->trigger();
      EXPECT_EQ(kitState(), on) << name;
      // A second window on the same services must come up with the value just set. It is destroyed
      // at the end of each pass.
      CvantacorDlg next(services, *workspace);
      EXPECT_EQ(next.Action(name)->isChecked(), on) << name;
    }
  }
}

TEST_F(MainWindowTest, MetadataOfWrittenPicturesIsOneChoiceAndKept) {
  EXPECT_TRUE(window->Action("keepCredit")->isChecked());
  // Credit is the choice in force at the start and comes last here, so the first two passes each
  // make a real change and the test ends where it began.
  for (const auto& [name, choice] :
       {std::pair{"keepNoMetadata", MetadataChoice::None}, std::pair{"keepAllMetadata", MetadataChoice::All},
        std::pair{"keepCredit", MetadataChoice::Credit}}) {
    window->Action(name)->trigger();
    EXPECT_EQ(WrittenMetadata(), choice) << name;
    // Puts the global choice back to Credit without going through the window, so the next window
    // has to restore the kept one. In the pass for All the value goes from All to Credit and must
    // read All again once the window is built.
    SetWrittenMetadata(MetadataChoice::Credit);
    CvantacorDlg next(services, *workspace);
    EXPECT_EQ(WrittenMetadata(), choice) << name;
    // Adding up the checked states proves the three actions exclude each other: a sum of 1 rules
    // out both none and two.
    int checked = 0;
    for (const char* other : {"keepCredit", "keepAllMetadata", "keepNoMetadata"})
      checked += next.Action(other)->isChecked();
    EXPECT_EQ(checked, 1) << name;
    EXPECT_TRUE(next.Action(name)->isChecked()) << name;
  }
}

TEST(CommandLineFilesTest, RelativePathsAreTakenFromTheCurrentFolder) {
  const std::string here = QDir::currentPath().toStdString();
  // The relative path with ".." is also tidied: "sub/../b.png" becomes the current folder plus
  // "/b.png". A path that is already absolute comes back as it was.
  EXPECT_EQ(CvantacorApp::AbsolutePaths({"a.jpg", "sub/../b.png", "/pictures/c.tif"}),
            (std::vector<std::string>{here + "/a.jpg", here + "/b.png", "/pictures/c.tif"}));
}

TEST(SplashTest, FirstKeyOrClickClosesItAndIsSwallowed) {
  CSplashWnd splash;
  EXPECT_EQ(splash.pixmap().size(), QSize(500, 178));
  splash.show();
  EXPECT_TRUE(splash.IsShowing());
  // Key and click are sent to another widget, so the splash has to notice input that is not
  // addressed to it.
  QWidget target;
  target.show();
  QTest::keyClick(&target, Qt::Key_A);
  EXPECT_FALSE(splash.IsShowing());
  EXPECT_FALSE(splash.isVisible());

  // Each way of closing needs a new splash, as the one before is already closed.
  CSplashWnd clicked;
  clicked.show();
  QTest::mouseClick(&target, Qt::LeftButton);
  EXPECT_FALSE(clicked.IsShowing());

  // The third way out is Finish(), with no key or click involved.
  CSplashWnd ready;
  ready.show();
  ready.Finish(&target);
  EXPECT_FALSE(ready.IsShowing());
}

TEST_F(MainWindowTest, ScreenshotWithPictures) {
  const std::vector<std::string> paths = {WriteSolidPicture(dir, "sunset beach.jpg", 640, 480, {240, 140, 60}),
                                          WriteSolidPicture(dir, "forest.png", 300, 400, {50, 150, 70}),
                                          WriteSolidPicture(dir, "lake.png", 800, 300, {60, 110, 210}),
                                          WriteSolidPicture(dir, "portrait.bmp", 200, 260, {180, 80, 170})};
  AddPictures(paths);
  // The buttons work on the current picture, so a row must be selected before they are clicked.
  window->SelectRows({0});
  Button("buttonRotateCw")->click();
  Button("buttonSharpen")->click();
  // Handles events for 50 ms so that pending repaints are done before the window is grabbed.
  QTest::qWait(50);
  const QString shot = QStringLiteral("/tmp/velmor-main.png");
  ASSERT_TRUE(window->grab().save(shot));
  EXPECT_EQ(window->StatusText(), QStringLiteral("Repair is off, Sharpen is on, Actual rotate : 90"));
}

}  // namespace
}  // namespace velmor::test
