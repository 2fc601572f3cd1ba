// What a wizard shows is what its Finish makes: each wizard set through its pages, its settings
// saved, the workspace restarted, other wizards opened and cancelled, the settings loaded and
// Finish clicked makes the same album, byte for byte, as velmor-cli on the same file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <map>

#include "../../cli/CliFixtures.h"
#include "../../cli/CliRunner.h"
#include "AlbumChecks.h"
#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "album/PictureRecord.h"
#include "album/RunSettingsWrites.h"
#include "core/FolderListing.h"
#include "gui/CTLibrary.h"
#include "gui/wizards/AlbumFinishWindow.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAContener.h"
#include "gui/wizards/CWizFALargeHtml.h"
#include "gui/wizards/CWizFANavigation.h"
#include "gui/wizards/CWizFAPreview.h"
#include "gui/wizards/CWizFATumbOpt.h"
#include "wizards/AlbumFinish.h"

namespace velmor::test {
namespace {

using Files = std::map<std::string, std::string>;

// The base fixture supplies the temporary `dir`, the main window and the scripted answers in
// `files`, `colors` and `prompter`. An answer has to be in place before the click or command that
// asks for it. A road test works a wizard through WithWizard, writes Settings(), calls Restart,
// loads the file again and finishes; RunCommandLine then reads the same settings file, so both
// albums start from the same values.
class WizardRecordsRoadTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The even pictures are .jpg and the odd ones .png with the two sizes swapped: p0, p2 and p4
    // get 90, 60 and p1 and p3 get 60, 90. The count of five matters below: it makes three pages
    // at two a page, and the cancelled run stops at exactly five.
    for (int i = 0; i < 5; ++i) {
      WritePicture(dir.file("pictures/p" + std::to_string(i) + (i % 2 ? ".png" : ".jpg")), i % 2 ? 60 : 90,
                   i % 2 ? 90 : 60);
    }
  }

  std::string Pictures() const { return dir.file("pictures"); }
  std::string Settings() const { return dir.file("wizards.vws"); }

  // Opens the wizard of `action` from the main window, as its command does (modally), and
  // lets `work` work its pages.
  template <typename Sheet>
  void WithWizard(const char* action, std::function<void(Sheet&)> work) {
    // `worked` shows that a sheet of this type really opened. Without it a command that opened
    // nothing would skip `work` and every check inside it, and the test would pass.
    bool worked = false;
    // Registered before Trigger, because the command runs the wizard modally and does not return
    // until the sheet is closed.
    WhenModal<Sheet>([&](Sheet& sheet) {
      work(sheet);
      worked = true;
      // A sheet that `work` left open is cancelled here so that the modal call can return. One
      // that Finish has already closed is left alone.
      if (sheet.isVisible()) sheet.reject();
    });
    Trigger(action);
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next step.
    ASSERT_TRUE(worked) << action;
  }
  static void Next(QWizard& sheet) { sheet.button(QWizard::NextButton)->click(); }
  template <typename Control>
  static Control* Find(const QWidget& page, const char* name) {
    // A missing control is reported under its object name, which a crash in the caller on the null
    // result would not tell.
    auto* control = page.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static void Type(QLineEdit* edit, const QString& text) {
    // The old value has to go first, or the keys would add to it. Sending keys instead of calling
    // setText makes the edit emit textEdited and apply its validator, as it does for a user.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
  }
  // Step 1 of the Table Based or Tag Based wizard: pictures from `source`, the album in `album`.
  void SetFolders(QWizard& sheet, const std::string& source, const std::string& album) {
    QWizardPage* page = sheet.currentPage();
    Find<QRadioButton>(*page, "fromFolder")->click();
    // The folder answers are listed in the order of the two browse clicks below, source first and
    // album second. Swapping the clicks would swap the folders.
    files.folders = {source, album};
    Find<QPushButton>(*page, "browseSource")->click();
    Find<QPushButton>(*page, "browseDestination")->click();
  }
  // Finish, with the "album is ready" box closed; true when the wizard closed.
  bool Finish(QWizard& sheet) {
    // The box is modal and opens inside the Finish click, so the handler that closes it has to be
    // waiting before that click.
    WhenModalWidget([](QWidget* box) { return box->objectName() == "albumReady"; },
                    [](QWidget* box) {
                      for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons()) {
                        if (button->text() == QStringLiteral("Close")) button->click();
                      }
                    });
    sheet.button(QWizard::FinishButton)->click();
    return !sheet.isVisible();
  }
  void SaveSettings() {
    files.saveFile = {Settings()};
    Trigger("saveWizardSettings");
    // The file is checked here because both LoadSettings and the command line depend on it; a save
    // that wrote nothing would otherwise show up much later as a difference between albums.
    ASSERT_TRUE(PathExists(Settings()));
  }
  void LoadSettings() {
    files.openFile = {Settings()};
    Trigger("openWizardSettings");
  }
  // A new workspace and main window, as after a restart of the program.
  void Restart() {
    // The old window and workspace are both gone before new ones are built, so values held only in
    // their memory cannot reach the next wizard. The files under `dir` stay, the saved settings
    // among them.
    window.reset();
    workspace.reset();
    workspace = std::make_unique<Workspace>(prompter);
    OpenWindow();
  }
  // The empty callback does nothing, so WithWizard itself rejects the sheet. An action other than
  // the two named here is taken for the Tag Based wizard, and WithWizard fails if another kind of
  // sheet opens.
  void OpenAndCancel(const char* action) {
    if (std::string(action) == "simpleWizard") {
      WithWizard<CTEasyContener>(action, [](CTEasyContener&) {});
    } else if (std::string(action) == "tableWizard") {
      WithWizard<CWizFAContener>(action, [](CWizFAContener&) {});
    } else {
      WithWizard<CTTagWizContener>(action, [](CTTagWizContener&) {});
    }
  }
  // velmor-cli album `kind` over the pictures into `album` with the saved settings.
  void RunCommandLine(const std::string& kind, const std::string& album) {
    // Folder and destination are passed explicitly, since the saved settings name the destination
    // chosen in the window, such as "unused" or "window". The album has to go to a folder of its
    // own to be compared.
    const CliRun run = RunCli({"album", kind, "--folder", Pictures(), "--dest", album, "--settings", Settings()},
                              {{"VELMOR_DATA_DIR", dir.file("data")}});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  void ExpectSameAlbums(const std::string& window, const std::string& commandLine) {
    const Files made = FilesWithContents(window);
    // Two empty folders would compare equal, so the window's album must first be shown to hold
    // more than ten files.
    EXPECT_GT(made.size(), 10u);
    EXPECT_EQ(made, FilesWithContents(commandLine));
  }
};

// The wizard is filled in and cancelled, its records go through the settings file, and a second
// wizard in a new workspace finishes without touching steps 2 to 5. Any value lost on the way
// makes the two albums differ.
TEST_F(WizardRecordsRoadTest, TableBasedFinishAfterALoadIsTheCommandLinesAlbum) {
  const std::string albumTemplate =
      dir.write("site/album.htm", "<html><body><h1><album_title></h1>\n<velmor_fa>\n</body></html>\n");
  // Every step set through its controls, then Cancel: the records keep what the pages show.
  WithWizard<CWizFAContener>("tableWizard", [&](CWizFAContener& sheet) {
    // The first pass names a destination that the second one replaces with "window". The command
    // line gets its own through --dest, so no album is expected in "unused".
    SetFolders(sheet, Pictures(), dir.file("unused"));
    Next(sheet);
    auto* step2 = qobject_cast<CWizFATumbOpt*>(sheet.currentPage());
    files.openFile = {albumTemplate};
    step2->BrowseButton()->click();
    Type(step2->RowsEdit(), "1");
    Type(step2->ColumnsEdit(), "2");
    // The colour has red in its lowest byte: 0x3030c0 is red 0xc0, green 0x30 and blue 0x30, which
    // the pages write as #c03030. The unequal bytes reveal a swap of red and blue.
    colors.answers = {0x3030c0};
    step2->BorderColorButton()->click();
    Type(step2->TableWidthEdit(), "90%");
    Next(sheet);
    Type(qobject_cast<CWizFAPreview*>(sheet.currentPage())->WidthEdit(), "40");
    // Two clicks in a row: the first leaves the preview step, the second passes step 4 with its
    // values as they are and arrives at the large page step.
    Next(sheet);
    Next(sheet);
    // The group's button ids are the enum values, so the cast picks the button that stands for the
    // link target.
    qobject_cast<CWizFALargeHtml*>(sheet.currentPage())
        ->TargetGroup()
        ->button(static_cast<int>(LinkTarget::TargetBlank))
        ->click();
    Next(sheet);
    auto* step6 = qobject_cast<CWizFANavigation*>(sheet.currentPage());
    step6->KindGroup()->button(static_cast<int>(NavigationKind::Picture))->click();
    step6->LargePagesBox()->click();
  });
  SaveSettings();

  Restart();
  // One wizard is opened before the load and two after it. If opening or cancelling one of them
  // changed the table wizard's records, the checks on the run settings below would see it.
  OpenAndCancel("simpleWizard");
  LoadSettings();
  OpenAndCancel("tagWizard");
  OpenAndCancel("simpleWizard");
  WithWizard<CWizFAContener>("tableWizard", [&](CWizFAContener& sheet) {
    // The preview is made from the loaded records, whatever the Simple wizard left.
    const AlbumRunSettings& preview = window->Engine().runSettings;
    EXPECT_EQ(preview.albumKind, AlbumKind::Table);
    EXPECT_EQ(preview.tableBorderColor, 0x3030c0u);
    EXPECT_EQ(preview.tableWidth, "90%");
    EXPECT_EQ(preview.linkTarget, "_blank");
    EXPECT_EQ(preview.navigationKind, NavigationKind::Picture);
    const std::string previewPage = ReadText(dir.file("site/tmpprv.htm"));
    EXPECT_NE(previewPage.find("width=90% border=1 bordercolor=#c03030"), std::string::npos) << previewPage;
    EXPECT_NE(previewPage.find("next.gif"), std::string::npos) << previewPage;

    SetFolders(sheet, Pictures(), dir.file("window"));
    // Five clicks lead from step 1 to step 6. No control is touched between them, so whatever the
    // pages store on leaving comes from the loaded records.
    for (int step = 0; step < 5; ++step) Next(sheet);
    ASSERT_EQ(sheet.currentId(), CWizFAContener::Navigation);
    EXPECT_TRUE(Finish(sheet));
  });
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(prompter.Texts().empty()) << prompter.Texts().front();

  RunCommandLine("table", dir.file("cli"));
  ExpectSameAlbums(dir.file("window"), dir.file("cli"));
  EXPECT_EQ(UnresolvedLinks(dir.file("window")), std::vector<std::string>{});
  // At 1 row of 2 columns five pictures need three pages, so the first page must link onward to
  // album02.htm.
  const std::string firstPage = ReadText(dir.file("window/album01.htm"));
  EXPECT_NE(firstPage.find("bordercolor=#c03030"), std::string::npos);
  EXPECT_NE(firstPage.find("target='_blank'"), std::string::npos);
  EXPECT_NE(firstPage.find("<a href='album02.htm'><img src='images/nav/next.gif'"), std::string::npos);
}

// The same road for the Simple wizard, whose controls are looked up on the sheet itself. The
// destination saved in the first pass is already "window", so the second pass finishes without
// setting any folder.
TEST_F(WizardRecordsRoadTest, SimpleFinishAfterALoadIsTheCommandLinesAlbum) {
  WithWizard<CTEasyContener>("simpleWizard", [&](CTEasyContener& sheet) {
    Find<QRadioButton>(sheet, "fromFolder")->click();
    files.folders = {Pictures(), dir.file("window")};
    Find<QPushButton>(sheet, "browseSource")->click();
    Find<QPushButton>(sheet, "browseDestination")->click();
    // The library dialog opens modally inside the "fromLibrary" click below, so the choice of
    // template is prepared first.
    WhenModal<CTLibrary>([](CTLibrary& library) {
      auto* list = library.findChild<QListWidget*>("templateList");
      list->setCurrentItem(list->findItems(QStringLiteral("Light Album"), Qt::MatchExactly).front());
      library.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Find<QPushButton>(sheet, "fromLibrary")->click();
    Type(Find<QLineEdit>(sheet, "rows"), "1");
    Type(Find<QLineEdit>(sheet, "columns"), "3");
    colors.answers = {0x3030c0};
    Find<QPushButton>(sheet, "borderColor")->click();
    Find<QCheckBox>(sheet, "useLargePreview")->click();
  });
  SaveSettings();

  Restart();
  OpenAndCancel("tagWizard");
  LoadSettings();
  // A Table Based wizard with text navigation and a table width of its own, opened and
  // cancelled: none of it reaches the Simple album.
  window->TableWizard().table.tableWidth = "90%";
  window->TableWizard().navigation.navigationKind = NavigationKind::Text;
  OpenAndCancel("tableWizard");
  WithWizard<CTEasyContener>("simpleWizard", [&](CTEasyContener& sheet) {
    EXPECT_EQ(window->Engine().runSettings.albumKind, AlbumKind::Simple);
    // An empty width here means that the 90% from the table records did not stay in the run
    // settings after that wizard was cancelled.
    EXPECT_EQ(window->Engine().runSettings.tableWidth, "");
    EXPECT_TRUE(Finish(sheet));
  });
  EXPECT_TRUE(prompter.Texts().empty()) << prompter.Texts().front();

  RunCommandLine("simple", dir.file("cli"));
  ExpectSameAlbums(dir.file("window"), dir.file("cli"));
  EXPECT_EQ(UnresolvedLinks(dir.file("window")), std::vector<std::string>{});
  EXPECT_EQ(ReadText(dir.file("window/page0.html")).find("width=90%"), std::string::npos);
  EXPECT_NE(ReadText(dir.file("window/page0.html")).find("bordercolor=#c03030"), std::string::npos);
}

TEST_F(WizardRecordsRoadTest, TagBasedFinishAfterALoadIsTheCommandLinesAlbum) {
  // The large page template is written next to tags.htm because the link tags there name it
  // without a folder.
  dir.write("site/large.htm",
            "<html><body><large>\n<a href=\"<navprev>\">back</a> <a href=\"<navnext>\">on</a>\n"
            "</body></html>\n");
  const std::string tags =
      dir.write("site/tags.htm",
                "<html><body>\n<a href=\"<link1:large.htm>\"><pic1></a>\n<a href=\"<link2:large.htm>\"><pic2></a>\n"
                "<p><pagenum> / <totalpages></p>\n</body></html>\n");
  WithWizard<CTTagWizContener>("tagWizard", [&](CTTagWizContener& sheet) {
    SetFolders(sheet, Pictures(), dir.file("unused"));
    Next(sheet);
    files.openFile = {tags};
    Find<QPushButton>(*sheet.currentPage(), "browseTemplate")->click();
    Next(sheet);
    Type(qobject_cast<CWizFAPreview*>(sheet.currentPage())->WidthEdit(), "40");
  });
  SaveSettings();

  Restart();
  // The Table Based wizard's template is another one, without picture tags.
  window->TableWizard().table.templatePath = dir.write("site/table.htm", "<velmor_fa>\n");
  OpenAndCancel("tableWizard");
  LoadSettings();
  OpenAndCancel("simpleWizard");
  WithWizard<CTTagWizContener>("tagWizard", [&](CTTagWizContener& sheet) {
    EXPECT_EQ(window->Engine().runSettings.templatePath, tags);
    SetFolders(sheet, Pictures(), dir.file("window"));
    // Three clicks lead from the folders to the Pictures page, which is where this wizard offers
    // Finish.
    for (int step = 0; step < 3; ++step) Next(sheet);
    ASSERT_EQ(sheet.currentId(), CTTagWizContener::Pictures);
    EXPECT_TRUE(Finish(sheet));
  });
  EXPECT_TRUE(prompter.Texts().empty()) << prompter.Texts().front();

  RunCommandLine("tag", dir.file("cli"));
  ExpectSameAlbums(dir.file("window"), dir.file("cli"));
  // The template's own links: every page's pictures and large pages exist (the template
  // leaves the link of a page's missing second picture and of the first page's way back empty).
  for (const std::string page : {"tags01.htm", "tags02.htm", "tags03.htm"}) {
    EXPECT_EQ(MissingLinks(dir.file("window/") + page), std::vector<std::string>{}) << page;
  }
  EXPECT_EQ(FilesIn(dir.file("window")),
            (std::vector<std::string>{PictureRecord::kFileName, "tags01.htm", "tags02.htm", "tags03.htm"}));
}

TEST_F(WizardRecordsRoadTest, AnUnwritableDestinationIsNamedBeforeAnyPictureAndTheWizardStaysOpen) {
  const std::string album = dir.file("album");
  // A plain file takes the name that the images folder needs, so creating anything below it fails
  // with "Not a directory", even for a user who may write everywhere.
  dir.write("album/images", "a file where the pictures' folder belongs");
  window->TableWizard().table.templatePath = dir.write("site/album.htm", "<velmor_fa>\n");
  WithWizard<CWizFAContener>("tableWizard", [&](CWizFAContener& sheet) {
    SetFolders(sheet, Pictures(), album);
    for (int step = 0; step < 5; ++step) Next(sheet);
    // Finish is clicked directly and not through the helper, because no "album is ready" box is
    // expected.
    sheet.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.currentId(), CWizFAContener::Navigation);
  });
  EXPECT_EQ(prompter.Texts(),
            std::vector<std::string>{"The folder " + album + "/images cannot be written: Not a directory"});
  // Only the blocking file is in the album folder, so the refusal came before a page or record was
  // written there.
  EXPECT_EQ(FilesIn(album), std::vector<std::string>{"images"});
  EXPECT_TRUE(openedUrls.empty());
}

TEST_F(WizardRecordsRoadTest, AnAlbumWithFailuresListsThemOnceAndStillOffersToOpenIt) {
  dir.write("pictures/broken.jpg", "not a picture");
  window->TableWizard().table.templatePath = dir.write("site/album.htm", "<velmor_fa>\n");
  QString shown;
  WithWizard<CWizFAContener>("tableWizard", [&](CWizFAContener& sheet) {
    SetFolders(sheet, Pictures(), dir.file("album"));
    for (int step = 0; step < 5; ++step) Next(sheet);
    WhenModalWidget([](QWidget* box) { return box->objectName() == "albumReady"; },
                    [&](QWidget* box) {
                      auto* ready = qobject_cast<QMessageBox*>(box);
                      // The text is read before a button is clicked, while the box is sure to
                      // exist.
                      shown = ready->informativeText();
                      for (QAbstractButton* button : ready->buttons()) {
                        if (button->text() == QStringLiteral("Open album")) button->click();
                      }
                    });
    sheet.button(QWizard::FinishButton)->click();
    EXPECT_FALSE(sheet.isVisible());
  });
  const std::string broken = dir.file("pictures/broken.jpg");
  // The picture failed in the thumbnail pass and in the large picture pass: named once.
  EXPECT_EQ(shown.count(QString::fromStdString(broken)), 1) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("1 pictures or pages could not be read or written:")))
      << shown.toStdString();
  ASSERT_EQ(openedUrls.size(), 1u);
  EXPECT_EQ(openedUrls[0].toLocalFile().toStdString(), dir.file("album/album01.htm"));
}

TEST_F(WizardRecordsRoadTest, ACancelledRunSaysWhatIsLeft) {
  TableWizardRecords records;
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = Pictures();
  records.folders.destinationFolder = dir.file("album");
  records.table.templatePath = dir.write("site/album.htm", "<velmor_fa>\n");
  // Without large images each picture is one step of the job, so `done` reaches 5 when the fifth
  // thumbnail is written and before a page is started.
  records.largeImages.useLargeImages = 0;
  // The user cancels once the five pictures are made.
  JobControl job([&job](const JobProgress& progress) {
    if (progress.done == 5) job.Cancel();
  });
  EXPECT_FALSE(RunAlbumFinish(
      window.get(), prompter, [](const QUrl&) { return true; },
      [&](JobControl&) {
        // The run uses the `job` declared above, which cancels itself, and ignores the control
        // that RunAlbumFinish hands in.
        return FinishTableAlbum(records, {window->Pictures(), prompter, job, dir.file("data")});
      }));
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"The album in " + dir.file("album") +
                                                       " is unfinished: 5 pictures written, no pages"});
}

}  // namespace
}  // namespace velmor::test
