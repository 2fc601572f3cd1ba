/*
 * Works the simple wizard through its controls, found by object name, and then compares the
 * records, the engine's run settings and the files on disk. The first fixture opens the wizard
 * page alone, with scripted choosers and a recording browser in place of dialogs. The second adds
 * a template library in a data folder of its own and shows the whole wizard, so that Finish can
 * make a real album. Answers for choosers and modal boxes have to be set before the click that
 * asks for them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QAbstractButton>
#include <QMessageBox>
#include <QUrl>
#include <cstdlib>

#include "AlbumChecks.h"
#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "album/PictureRecord.h"
#include "album/RecordingBrowser.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTEasyWizFa.h"
#include "library/CTTempLibrary.h"
#include "library/LibrarySeeding.h"
#include "pictures/FolderPictures.h"
#include "pictures/PictureList.h"
#include "wizards/LibraryChoice.h"

namespace velmor::test {
namespace {

// The order of the members matters: the services are built from the prompter and the two choosers,
// and the engine from the prompter and the browser, so those come first and are destroyed last.
class SimpleWizardTest : public ::testing::Test {
 protected:
  // The page works on the fixture's own records and engine, so a test sets starting values before
  // this call and reads the results from the same objects afterwards. Without an argument the
  // library callback is empty.
  std::unique_ptr<CTEasyWizFa> Open(std::function<bool(QWidget*)> chooseFromLibrary = {}) {
    return std::make_unique<CTEasyWizFa>(records.simple, engine, services, std::move(chooseFromLibrary));
  }
  template <typename Widget>
  static Widget* Find(const QWidget& page, const char* name) {
    auto* widget = page.findChild<Widget*>(QLatin1String(name));
    // This check does not end the test: a misspelt name is reported here, but the null pointer
    // still goes back to the caller.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  TempDir dir;
  RecordingPrompter prompter;
  ScriptedFileChooser files;
  ScriptedColorChooser colors;
  GuiServices services{prompter, files, colors};
  RecordingBrowser browser;
  CPrzegladara engine{prompter, &browser};
  PictureList pictures;
  SimpleWizardRecords records;
};

// Each run setting filled in first differs from the value expected later, so a setting the wizard
// left alone would show. Rows and columns go the other way: 4 and 6 come from the record and must
// reach the engine.
TEST_F(SimpleWizardTest, OpeningGivesTheEngineTheSimpleLookOverWhatTheTableWizardLeft) {
  AlbumRunSettings& run = engine.runSettings;
  run.albumKind = AlbumKind::Table;
  run.horizontalAlignWord = "left";
  run.verticalAlignWord = "bottom";
  run.previewThumbWidth = 80;
  run.previewThumbHeight = 60;
  run.cellPadding = run.cellSpacing = run.tableBorder = 0;
  run.navigationKind = NavigationKind::Text;
  run.linkTarget = "_blank";
  run.proportionalCells = false;
  run.upImagePath = run.nextImagePath = run.previousImagePath = "/elsewhere/button.gif";
  records.simple.rows = 4;
  records.simple.columns = 6;

  // Building the page is enough to set up the engine; nothing is shown or clicked before the
  // checks.
  auto wizard = Open();
  EXPECT_EQ(wizard->title(), QStringLiteral("Simple Wizard"));
  EXPECT_EQ(run.albumKind, AlbumKind::Simple);
  EXPECT_EQ(run.horizontalAlignWord, "center");
  EXPECT_EQ(run.verticalAlignWord, "center");
  EXPECT_EQ(run.previewThumbWidth, 150);
  EXPECT_EQ(run.previewThumbHeight, 150);
  EXPECT_EQ(run.cellPadding, 5);
  EXPECT_EQ(run.cellSpacing, 2);
  EXPECT_EQ(run.tableBorder, 1);
  EXPECT_EQ(run.navigationKind, NavigationKind::Picture);
  EXPECT_EQ(run.linkTarget, "_self");
  EXPECT_TRUE(run.proportionalCells);
  EXPECT_EQ(run.upImagePath, DefaultUpImagePath());
  EXPECT_EQ(run.nextImagePath, DefaultNextImagePath());
  EXPECT_EQ(run.previousImagePath, DefaultPreviousImagePath());
  EXPECT_EQ(run.rows, 4);
  EXPECT_EQ(run.columns, 6);
  EXPECT_EQ(Find<QLineEdit>(*wizard, "rows")->text(), QStringLiteral("4"));
}

TEST_F(SimpleWizardTest, SourceBrowseOnlyFromAFolderAndAnEarlierFolderStays) {
  records.simple.sourceFolder = dir.path();
  auto wizard = Open();
  auto* browse = Find<QPushButton>(*wizard, "browseSource");
  EXPECT_TRUE(Find<QRadioButton>(*wizard, "fromPictureList")->isChecked());
  EXPECT_FALSE(browse->isEnabled());
  // The folder kept in the record is shown even while the picture list is the chosen source.
  EXPECT_EQ(Find<QLineEdit>(*wizard, "sourceFolder")->text().toStdString(), dir.path());

  Find<QRadioButton>(*wizard, "fromFolder")->click();
  EXPECT_EQ(records.simple.sourceKind, SourceKind::Folder);
  ASSERT_TRUE(browse->isEnabled());
  // One answer serves one opening of the chooser; the later click without a new answer counts as
  // cancelled.
  files.folders = {dir.file("holiday")};
  browse->click();
  EXPECT_EQ(records.simple.sourceFolder, dir.file("holiday"));
  EXPECT_EQ(Find<QLineEdit>(*wizard, "sourceFolder")->text().toStdString(), dir.file("holiday"));

  Find<QRadioButton>(*wizard, "fromPictureList")->click();
  EXPECT_EQ(records.simple.sourceKind, SourceKind::PictureList);
  EXPECT_FALSE(browse->isEnabled());
  EXPECT_EQ(records.simple.sourceFolder, dir.file("holiday"));

  // click() does nothing on a disabled button, so it is enabled by hand to reach the chooser while
  // the picture list is the source.
  browse->setEnabled(true);  // a cancelled chooser keeps the folder
  browse->click();
  EXPECT_EQ(records.simple.sourceFolder, dir.file("holiday"));

  files.folders = {dir.file("album")};
  Find<QPushButton>(*wizard, "browseDestination")->click();
  EXPECT_EQ(records.simple.destinationFolder, dir.file("album"));
  // The cancelled opening is recorded too, which is why the source caption stands here twice.
  EXPECT_EQ(files.captions,
            (std::vector<std::string>{"Choose Source Folder", "Choose Source Folder", "Choose Destination Folder"}));
}

TEST_F(SimpleWizardTest, RowsColumnsAndBorderColourGoToTheEngineAtOnce) {
  auto wizard = Open();
  auto* rows = Find<QLineEdit>(*wizard, "rows");
  auto* columns = Find<QLineEdit>(*wizard, "columns");

  // Each case ties one edit to its field in the record and its field in the run settings through
  // member pointers, so a single loop can check all three places.
  struct Case {
    QLineEdit* edit;
    QString typed;
    QString shown;
    int32_t SimpleSettings::*field;
    int32_t AlbumRunSettings::*run;
    int32_t expected;
  };
  // The order counts: 7 is entered before 0, so the 1 that follows is seen to come from raising
  // the 0 and not from an older value.
  for (const Case& c : {Case{rows, "7", "7", &SimpleSettings::rows, &AlbumRunSettings::rows, 7},
                        Case{rows, "0", "1", &SimpleSettings::rows, &AlbumRunSettings::rows, 1},
                        Case{columns, "5", "5", &SimpleSettings::columns, &AlbumRunSettings::columns, 5},
                        Case{columns, "0", "1", &SimpleSettings::columns, &AlbumRunSettings::columns, 1}}) {
    // setText emits textChanged but not textEdited, so the page has to follow the former for these
    // checks to hold.
    c.edit->setText(c.typed);
    EXPECT_EQ(c.edit->text(), c.shown) << c.typed.toStdString();
    EXPECT_EQ(records.simple.*c.field, c.expected);
    EXPECT_EQ(engine.runSettings.*c.run, c.expected);
  }
  // An emptied edit keeps the value the record had.
  rows->clear();
  // The 1 is what the "0" case for rows left behind.
  EXPECT_EQ(records.simple.rows, 1);

  // Red sits in the lowest byte of these colour values: 0x0000ff is the red that the swatch is
  // checked for below.
  colors.answers = {0x0000ff};
  Find<QPushButton>(*wizard, "borderColor")->click();
  EXPECT_EQ(colors.initials, std::vector<uint32_t>{0});  // the colour dialog starts at black
  EXPECT_EQ(records.simple.tableBorderColor, 0x0000ffu);
  EXPECT_EQ(engine.runSettings.tableBorderColor, 0x0000ffu);
  const QImage swatch = Find<QLabel>(*wizard, "borderSwatch")->pixmap().toImage();
  // The point (10, 5) lies inside the 50 by 10 swatch and shows the chosen colour, while the
  // corner belongs to its black frame.
  EXPECT_EQ(swatch.size(), QSize(50, 10));
  EXPECT_EQ(swatch.pixelColor(10, 5), QColor(Qt::red));
  EXPECT_EQ(swatch.pixelColor(0, 0), QColor(Qt::black));

  // Cancel leaves the colour.
  Find<QPushButton>(*wizard, "borderColor")->click();
  EXPECT_EQ(records.simple.tableBorderColor, 0x0000ffu);

  Find<QCheckBox>(*wizard, "useLargePreview")->click();
  EXPECT_EQ(records.simple.useLargePreview, 1);
}

TEST_F(SimpleWizardTest, TheTemplateComesOnlyFromTheLibrary) {
  auto without = Open();
  EXPECT_FALSE(Find<QPushButton>(*without, "fromLibrary")->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(*without, "templatePath")->isReadOnly());
  // The first page goes away before another one opens on the same record and engine.
  without.reset();

  const std::string chosen = dir.write("Library/Light/template.html", "<html><velmor_fa></html>\n");
  QWidget* parent = nullptr;
  // The callback writes the path to both the record and the run settings before it returns true;
  // the page then has to show that path by itself.
  auto wizard = Open([&](QWidget* opener) {
    parent = opener;
    records.simple.templatePath = chosen;
    engine.runSettings.templatePath = chosen;
    return true;
  });
  Find<QPushButton>(*wizard, "fromLibrary")->click();
  // The page hands itself over as the parent for whatever the callback opens.
  EXPECT_EQ(parent, wizard.get());
  EXPECT_EQ(Find<QLineEdit>(*wizard, "templatePath")->text().toStdString(), chosen);
  // The preview page was rebuilt beside the new template and shown.
  ASSERT_FALSE(browser.navigations.empty());
  EXPECT_EQ(browser.navigations.back(), dir.file("Library/Light/tmpprv.htm"));
}

// The whole wizard, shown as the user sees it, over a library of the bundled templates in a
// data folder of its own.
class SimpleFinishTest : public SimpleWizardTest {
 protected:
  void SetUp() override {
    // The variable must be set before DataFolder() is asked below, so that seeding and loading
    // both use the test's own folder. If an assertion here fails, the test body is skipped but
    // TearDown still runs.
    setenv("VELMOR_DATA_DIR", dir.file("data").c_str(), 1);
    std::string error;
    ASSERT_TRUE(SeedLibraryIfEmpty(DataFolder(), ProgramFolder() + "templates/", error)) << error;
    library = CTTempLibrary(DataFolder());
    ASSERT_TRUE(library.LoadLibraryIndex(error)) << error;
  }
  // The environment belongs to the whole process, so a value left set would reach the tests that
  // run after this one.
  void TearDown() override { unsetenv("VELMOR_DATA_DIR"); }

  // The library link takes "Dark Gallery" directly, without a dialog, and passes "Summer", which
  // the full run later looks for in the first page. The second link notes the address instead of
  // opening it.
  std::unique_ptr<CTEasyContener> OpenSheet() {
    WizardLinks links{[this](QWidget*) {
                        const int index = library.Find("Dark Gallery");
                        return ChooseLibraryTemplate(library, index, kWizardKindEasy, "Summer", table, records, engine);
                      },
                      [this](const QUrl& url) {
                        opened.push_back(url);
                        return true;
                      },
                      nullptr,
                      {}};
    auto sheet = std::make_unique<CTEasyContener>(records, pictures, engine, services, std::move(links), nullptr);
    sheet->show();
    return sheet;
  }
  // Clicks Finish; true when the wizard closed.
  static bool Finish(CTEasyContener& sheet) {
    // The answer rests on visibility, so the sheet must have been shown first, as OpenSheet does.
    // A refused Finish leaves it visible and gives false.
    sheet.button(QWizard::FinishButton)->click();
    return !sheet.isVisible();
  }
  // Without a name this gives the album folder itself with a slash at its end.
  std::string Album(const std::string& name = {}) const { return dir.file("album/" + name); }
  // Besides the named pictures the folder always gets notes.txt, so a run over it has one file
  // that cannot be added.
  std::string PictureFolder(const std::vector<std::string>& names) const {
    dir.write("holiday/notes.txt", "passed over\n");
    for (const std::string& name : names) WriteSolidPicture(dir, "holiday/" + name, 120, 90, {30, 120, 200});
    return dir.file("holiday");
  }

  CTTempLibrary library{""};  // the data folder is known in SetUp
  TableWizardRecords table;
  std::vector<QUrl> opened;
};

TEST_F(SimpleFinishTest, FinishChecksInTheWizardsOrderAndStaysOpen) {
  struct Case {
    std::function<void()> enter;  // added to what the cases before entered
    const char* message;
  };
  // Each case supplies what the message before it asked for, so the next check is reached. The
  // last one switches to a folder as the source, and the empty picture list no longer stops the
  // run.
  const Case cases[] = {
      {[] {}, "Select destination folder"},
      {[&] { records.simple.destinationFolder = Album(); }, "Select Html template"},
      {[&] { records.simple.templatePath = dir.write("tpl/template.htm", "<velmor_fa>\n"); }, "Image list is empty"},
      {[&] {
         records.simple.sourceKind = SourceKind::Folder;
         records.simple.sourceFolder = dir.file("missing");
       },
       "Source folder doesn't exist"},
  };
  for (const Case& c : cases) {
    c.enter();
    prompter.messages.clear();
    // A fresh sheet is opened for every case because the entries are made in the records and not
    // through the controls.
    auto sheet = OpenSheet();
    EXPECT_FALSE(Finish(*sheet)) << c.message;
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{c.message});
    // A refused Finish must not even create the destination folder.
    EXPECT_FALSE(PathExists(Album())) << c.message;
  }
}

TEST_F(SimpleFinishTest, AFailedRunKeepsTheWizardOpenAndCopiesNoLibraryFiles) {
  dir.write("notes/readme.txt", "no pictures here\n");
  records.simple.sourceKind = SourceKind::Folder;
  records.simple.sourceFolder = dir.file("notes");
  records.simple.destinationFolder = Album();
  auto sheet = OpenSheet();
  sheet->findChild<QPushButton*>("fromLibrary")->click();
  // Without a chosen template Finish would stop at an earlier check, and the missing style.css
  // would prove nothing about copying.
  ASSERT_FALSE(records.simple.templatePath.empty());

  EXPECT_FALSE(Finish(*sheet));
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Source folder doesn't contain any supported format"});
  EXPECT_FALSE(PathExists(Album("style.css")));
  EXPECT_TRUE(opened.empty());
}

TEST_F(SimpleFinishTest, MakesAnAlbumFromALibraryTemplateWithLargePreviewAndOffersToOpenIt) {
  // From a folder, so the empty picture list does not matter.
  records.simple.sourceKind = SourceKind::Folder;
  records.simple.sourceFolder = PictureFolder({"a.jpg", "b.jpg", "c.png", "d.jpg", "e.jpg"});
  records.simple.destinationFolder = Album();
  auto sheet = OpenSheet();
  sheet->findChild<QPushButton*>("fromLibrary")->click();
  sheet->findChild<QCheckBox*>("useLargePreview")->click();
  // One row of three columns puts three pictures on a page, so the five pictures need two pages,
  // page0.html and page1.html.
  sheet->findChild<QLineEdit*>("rows")->setText("1");
  sheet->findChild<QLineEdit*>("columns")->setText("3");
  // This is set up before Finish because the modal box appears during that click, which does not
  // return until the box is answered.
  WhenModalWidget([](QWidget* box) { return box->objectName() == "albumReady"; },
                  [](QWidget* box) {
                    auto* ready = qobject_cast<QMessageBox*>(box);
                    EXPECT_EQ(ready->text(), QStringLiteral("The album is ready."));
                    for (QAbstractButton* button : ready->buttons()) {
                      if (button->text() == "Open album") button->click();
                    }
                  });

  ASSERT_TRUE(Finish(*sheet)) << ::testing::PrintToString(prompter.Texts());
  // The one file of the folder that is no picture is named.
  ASSERT_EQ(prompter.Texts(), std::vector<std::string>{kFilesNotAddedMessage});
  EXPECT_EQ(prompter.messages[0].details, dir.file("holiday/notes.txt"));
  // The pages, the record of the pictures, and the library template's files but its template
  // pages and preview picture.
  EXPECT_EQ(FilesIn(Album()),
            (std::vector<std::string>{PictureRecord::kFileName, "grain.png", "page0.html", "page1.html", "style.css"}));
  EXPECT_EQ(FilesIn(Album("images/thumbnails")).size(), 5u);
  EXPECT_EQ(FilesIn(Album("images/nav")), (std::vector<std::string>{"next.gif", "prev.gif", "up.gif"}));
  ASSERT_EQ(FilesIn(Album("images/largeimages")).size(), 5u);
  // There is one large page for each of the five pictures, and two more files that the pages share
  // the folder with, style.css among them.
  EXPECT_EQ(FilesIn(Album("largepages")).size(), 5u + 2u);
  EXPECT_TRUE(PathExists(Album("largepages/style.css")));
  // No preview page may be left behind in the library template's own folder.
  EXPECT_FALSE(PathExists(DataFolder() + "Library/Dark Gallery/tmpprv.htm"));

  std::vector<std::string> pages = {Album("page0.html"), Album("page1.html")};
  // The large pages are looked up by the titles of the large images, so this also proves that each
  // image has its page.
  for (const std::string& picture : FilesIn(Album("images/largeimages")))
    pages.push_back(Album("largepages/" + TitleOf(picture) + ".html"));
  for (const std::string& page : pages) {
    ASSERT_TRUE(PathExists(page)) << page;
    // Comparing with an empty list, rather than asking whether it is empty, prints the missing
    // paths when the check fails.
    EXPECT_EQ(MissingLinks(page), std::vector<std::string>{}) << page;
  }
  EXPECT_NE(ReadText(Album("page0.html")).find("Summer"), std::string::npos);
  // The whole list is compared, so the album must be opened exactly once and at its first page.
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(Album("page0.html")))});
}

}  // namespace
}  // namespace velmor::test
