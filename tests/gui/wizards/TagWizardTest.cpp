/*
 * Tests the tag wizard, first its template step alone and then the whole sheet walked with its own
 * buttons. Choosing a template has to reach the record, the engine and the recording browser
 * within one click. The sheet tests fill the picture list and the destination before the sheet is
 * built, walk to the last step and press Finish, and then check either the refusal or the album's
 * files and links.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QUrl>

#include "AlbumChecks.h"
#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "album/PictureRecord.h"
#include "album/RecordingBrowser.h"
#include "core/FolderListing.h"
#include "gui/wizards/CTTabWizard.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAPictures.h"
#include "pictures/PictureList.h"

namespace velmor::test {
namespace {

// The browser is declared before the engine that gets its address, so it is still there while the
// engine is destroyed.
class TagWizardTest : public ::testing::Test {
 protected:
  TempDir dir;
  RecordingPrompter prompter;
  ScriptedFileChooser files;
  ScriptedColorChooser colors;
  GuiServices services{prompter, files, colors};
  RecordingBrowser browser;
  CPrzegladara engine{prompter, &browser};
  TagWizardRecords records;
};

TEST_F(TagWizardTest, ATemplateChosenOnStepTwoIsTheEnginesAndRebuildsTheTagPreviewAtOnce) {
  // The step is built without a wizard around it, so what follows depends on this page and the
  // engine only.
  CTTabWizard page(records.tagTemplate, engine, services);
  EXPECT_EQ(page.title(), QStringLiteral("Step 2"));
  EXPECT_EQ(page.subTitle(), QStringLiteral("HTML template"));
  auto* browse = page.findChild<QPushButton*>("browseTemplate");
  auto* shown = page.findChild<QLineEdit*>("templatePath");
  ASSERT_TRUE(browse && shown);

  const std::string chosen = dir.write("site/tags.htm", "<p><pic1><pic2></p>\n<p><pagenum>/<totalpages></p>\n");
  // This answer serves the first click only; the second click below finds none and counts as
  // cancelled.
  files.openFile = {chosen};
  browse->click();
  EXPECT_EQ(files.filters.back(),
            "html Files (*.html);;htm files (*.htm);;php files (*.php);;php3 files (*.php3);;php4 files (*.php4);;"
            "asp files (*.asp);;jsp files (*.jsp)");
  EXPECT_EQ(records.tagTemplate.templatePath, chosen);
  EXPECT_EQ(engine.runSettings.templatePath, chosen);
  EXPECT_EQ(shown->text().toStdString(), chosen);
  const std::string preview = dir.file("site/tmpprv.htm");
  // The test stops here if the preview was not shown exactly once, since the checks below read
  // that page.
  ASSERT_EQ(browser.navigations, std::vector<std::string>{preview});
  const std::string page0 = ReadText(preview);
  // The sample picture takes the place of the tag, and the preview counts as page 1 of 1, so
  // "<pagenum>/<totalpages>" becomes "1/1".
  EXPECT_NE(page0.find("img/prv.jpg"), std::string::npos) << page0;
  EXPECT_EQ(page0.find("<pic1>"), std::string::npos) << page0;
  EXPECT_NE(page0.find("1/1"), std::string::npos) << page0;

  // A cancelled chooser changes nothing; the next one starts beside the chosen template.
  browse->click();
  EXPECT_EQ(records.tagTemplate.templatePath, chosen);
  EXPECT_EQ(browser.navigations.size(), 1u);
  // The cancelled opening still records its start folder, and that is the entry looked at here.
  EXPECT_EQ(files.startFolders.back(), dir.file("site"));
}

// The whole wizard, shown as the user sees it, walked with its buttons.
class TagSheetTest : public TagWizardTest {
 protected:
  void SetUp() override {
    for (const char* name : {"a.jpg", "b.jpg", "c.png"}) {
      ASSERT_TRUE(pictures.AddFile(WriteSolidPicture(dir, name, 120, 90, {200, 80, 40})));
    }
    // With the destination already in the record, the walk can leave step 1 without typing
    // anything.
    records.folders.destinationFolder = dir.file("album");
    // The first link is empty, so there is no library to choose from here; the second notes the
    // address instead of opening it.
    sheet = std::make_unique<CTTagWizContener>(records, pictures, engine, services,
                                               WizardLinks{{},
                                                           [this](const QUrl& url) {
                                                             opened.push_back(url);
                                                             return true;
                                                           },
                                                           nullptr,
                                                           {}},
                                               nullptr);
    // A QWizard enters its first page when it is first shown; before that it has no current step
    // to walk from.
    sheet->show();
  }
  void Click(QWizard::WizardButton which) { sheet->button(which)->click(); }
  // Chooses `templatePath` on step 2 and goes on to step 4.
  void WalkWith(const std::string& templatePath) {
    Click(QWizard::NextButton);
    // A failed assertion leaves only this helper, and the calling test goes on, so later failures
    // may stem from the walk.
    ASSERT_EQ(sheet->currentId(), CTTagWizContener::Template);
    files.openFile = {templatePath};
    sheet->currentPage()->findChild<QPushButton*>("browseTemplate")->click();
    Click(QWizard::NextButton);
    Click(QWizard::NextButton);
    ASSERT_EQ(sheet->currentId(), CTTagWizContener::Pictures);
  }
  std::string Album(const std::string& name = {}) const { return dir.file("album/" + name); }

  PictureList pictures;
  std::unique_ptr<CTTagWizContener> sheet;
  std::vector<QUrl> opened;
};

TEST_F(TagSheetTest, FourStepsInTagModeWithFinishOnTheLast) {
  EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Foto Album"));
  EXPECT_EQ(engine.runSettings.albumKind, AlbumKind::Tag);
  const std::vector<std::pair<QString, QString>> headers = {
      {"Step 1", "Source image type, destination folder and HTML files naming"},
      {"Step 2", "HTML template"},
      {"Step 3", "Thumbnails properties"},
      {"Step 4", "Large images properties"}};
  ASSERT_EQ(sheet->pageIds().size(), headers.size());
  for (int id : sheet->pageIds()) {
    // The page ids serve as indexes into the headers, so they have to run from 0 to 3 in the order
    // of the steps.
    EXPECT_EQ(sheet->page(id)->title(), headers[id].first);
    EXPECT_EQ(sheet->page(id)->subTitle(), headers[id].second);
  }
  auto* largeChoice = sheet->page(CTTagWizContener::Pictures)->findChild<QCheckBox*>("useLargeImages");
  ASSERT_NE(largeChoice, nullptr);
  // Step 4 is not the current page, so isVisible() would be false in any case; isVisibleTo() tells
  // whether the box itself is hidden.
  EXPECT_FALSE(largeChoice->isVisibleTo(sheet->page(CTTagWizContener::Pictures)));
  // The hidden choice stands at yes: the tag wizard always starts with large images on.
  EXPECT_EQ(records.largeImages.useLargeImages, 1);
}

TEST_F(TagSheetTest, AFailedRunStaysOnStepFourAndBackStillLeadsToStepThree) {
  WalkWith(dir.write("site/plain.htm", "<p>no picture tags</p>\n"));
  EXPECT_TRUE(sheet->button(QWizard::FinishButton)->isVisible());
  // No answer for the "albumReady" box is set up, because a refused run must not get as far as
  // showing it.
  Click(QWizard::FinishButton);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"No tags found"});
  EXPECT_EQ(sheet->currentId(), CTTagWizContener::Pictures);
  Click(QWizard::BackButton);
  EXPECT_EQ(sheet->currentId(), CTTagWizContener::Thumbnails);
  EXPECT_TRUE(opened.empty());
}

TEST_F(TagSheetTest, MakesAnAlbumWhosePagesPicturesAndLinksAllExist) {
  // The large page template lies beside tags.htm, whose link tags name it by file name alone.
  dir.write("site/large.htm",
            "<html><body><large>\n<a href=\"<navprev>\">back</a> <a href=\"<navnext>\">on</a>\n</body></html>\n");
  // The template has places for two pictures, so the three pictures fill two pages, the second
  // with one place left over.
  WalkWith(
      dir.write("site/tags.htm",
                "<html><body>\n<a href=\"<link1:large.htm>\"><pic1></a>\n<a href=\"<link2:large.htm>\"><pic2></a>\n"
                "<p><pagenum> / <totalpages></p>\n</body></html>\n"));
  // The answer is prepared before Finish because the modal box holds up that click until it is
  // closed.
  WhenModalWidget([](QWidget* box) { return box->objectName() == "albumReady"; },
                  [](QWidget* box) {
                    for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons()) {
                      if (button->text() == "Close") button->click();
                    }
                  });
  Click(QWizard::FinishButton);
  ASSERT_FALSE(sheet->isVisible()) << ::testing::PrintToString(prompter.Texts());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(opened.empty());  // "Close"

  // The pages take the template's name with a number counted from 01, so tags.htm gives tags01.htm
  // and tags02.htm.
  EXPECT_EQ(FilesIn(Album()), (std::vector<std::string>{PictureRecord::kFileName, "tags01.htm", "tags02.htm"}));
  EXPECT_EQ(FilesIn(Album("images/thumbnails")).size(), 3u);
  EXPECT_EQ(FilesIn(Album("images/largeimages")).size(), 3u);
  EXPECT_EQ(FilesIn(Album("largepages")).size(), 3u);
  // The navigation record was never shown: no picture navigation, no button copies.
  EXPECT_EQ(records.navigation.navigationKind, NavigationKind::None);
  EXPECT_FALSE(PathExists(Album("images/nav")));
  // The second page shows both numbers filled in, its own and the total, with the template's
  // spaces kept.
  EXPECT_NE(ReadText(Album("tags02.htm")).find("2 / 2"), std::string::npos);

  std::vector<std::string> pages = {Album("tags01.htm"), Album("tags02.htm")};
  for (const std::string& name : FilesIn(Album("largepages"))) pages.push_back(Album("largepages/" + name));
  // This also covers the places without a neighbour: the unused second link on tags02.htm and the
  // back and on links of the outermost large pages must not name a file that is absent.
  for (const std::string& page : pages) EXPECT_EQ(MissingLinks(page), std::vector<std::string>{}) << page;
}

}  // namespace
}  // namespace velmor::test
