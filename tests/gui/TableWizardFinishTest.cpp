/*
 * Runs the table wizard up to its Finish button and looks at the album folder it leaves behind.
 * Records and queued dialog answers are set first, then the wizard is opened, walked to a step and
 * finished; the closing message box is answered by a handler registered in advance. The first
 * tests follow the extra files of a library template, which belong in the album only when the run
 * succeeds and the template is still the chosen one. The last goes through every step and follows
 * the links of the pages written.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <regex>
#include <set>

#include "WizardTestSupport.h"
#include "core/FolderListing.h"
#include "gui/wizards/CWizFAFolders.h"
#include "gui/wizards/CWizFALargeHtml.h"
#include "gui/wizards/CWizFANavigation.h"
#include "gui/wizards/CWizFAPictures.h"
#include "gui/wizards/CWizFAPreview.h"
#include "gui/wizards/CWizFATumbOpt.h"

namespace velmor::test {
namespace {

using Step = CWizFAContener::Step;

// A set makes the checks independent of listing order, and its count() is 0 or 1, which the tests
// below compare directly.
std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.insert(entry.name);
  return names;
}

// The library lives in the test's own data folder.
class TableWizardFinishTest : public TableWizardFixture {
 protected:
  void SetUp() override {
    // Set before the base class starts and removed only after it has shut down, so everything the
    // base does sees the test's own folder.
    qputenv("VELMOR_DATA_DIR", QByteArray::fromStdString(dir.path() + "/data"));
    TableWizardFixture::SetUp();
  }
  void TearDown() override {
    TableWizardFixture::TearDown();
    qunsetenv("VELMOR_DATA_DIR");
  }

  // A library template "Autumn" with a style sheet, a picture and its template pages, chosen
  // through "From library" on step 2.
  void ChooseLibraryTemplate() {
    const std::string folder = dir.path() + "/data/Library/Autumn";
    WriteTemplate("data/Library/Autumn/template.htm");
    dir.write("data/Library/Autumn/template.html", "<velmor_fa>");
    dir.write("data/Library/Autumn/style.css", "body { color: #333; }");
    WriteSolidPicture(dir, "data/Library/Autumn/leaf.png", 8, 8, {200, 120, 20});
    // The callback runs later, when the button is clicked, so it holds its own copy of the folder
    // path. It fills in the records as a real choice would and returns true to say that one was
    // made.
    links.chooseFromLibrary = [this, folder](QWidget*) {
      ApplyLibraryChoice({folder, "Autumn", "htm", false, "Autumn"}, Records(), Run());
      return true;
    };
  }

  void StartOnStep2() {
    Open();
    // Needs ChooseLibraryTemplate() to have been called, as this click is what runs its callback.
    Go<CWizFATumbOpt>(Step::TumbOpt).LibraryButton()->click();
  }
};

TEST_F(TableWizardFinishTest, FailedRunStaysOnStep6AndCopiesNothing) {
  ChooseLibraryTemplate();  // and no pictures in the list
  const std::string album = dir.path() + "/album";
  dir.write("album/.keep", "");
  Records().folders.destinationFolder = album;
  StartOnStep2();
  Go<CWizFANavigation>(Step::Navigation);
  // With no pictures the run fails. The wizard must stay on the same step, and the album must not
  // receive the style sheet or the leaf picture.
  Click(QWizard::FinishButton);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Picture List is empty"});
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_EQ(wizard->currentId(), Step::Navigation);
  EXPECT_EQ(FileNames(album).count("style.css"), 0u);
  EXPECT_EQ(FileNames(album).count("leaf.png"), 0u);
}

TEST_F(TableWizardFinishTest, LibraryTemplateFilesGoIntoTheAlbum) {
  for (const bool large : {true, false}) {
    const std::string album = dir.path() + (large ? "/album-large" : "/album-small");
    dir.write((large ? "album-large" : "album-small") + std::string("/.keep"), "");
    AddPictures(MakePictures(2));
    ChooseLibraryTemplate();
    Records().folders.destinationFolder = album;
    // Album folder and picture choice are put into the records before the wizard is opened below.
    Records().largeImages.useLargeImages = large ? 1 : 0;
    // The handler must be in place before Finish, because the box waits for an answer. Rejecting
    // it leaves the album unopened.
    WhenModal<QMessageBox>([](QMessageBox& done) { done.reject(); });
    StartOnStep2();
    Go<CWizFANavigation>(Step::Navigation);
    Click(QWizard::FinishButton);
    EXPECT_FALSE(wizard->isVisible()) << large;

    for (const std::string& folder : {album, album + "/largepages"}) {
      // The album folder gets the files in both passes, its largepages folder only when large
      // pictures are on. For album-small/largepages both conditions are false, so the counts there
      // must be 0.
      const bool copied = folder == album || large;
      const std::set<std::string> names = FileNames(folder);
      EXPECT_EQ(names.count("style.css") == 1, copied) << folder;
      EXPECT_EQ(names.count("leaf.png") == 1, copied) << folder;
      // A sum of 0 rules out all three names at once: template pages and the preview page must not
      // reach the album.
      EXPECT_EQ(names.count("template.htm") + names.count("template.html") + names.count("tmpprv.htm"), 0u) << folder;
    }
    EXPECT_FALSE(PathExists(dir.path() + "/data/Library/Autumn/tmpprv.htm"));
    // The next pass opens a wizard of its own.
    wizard.reset();
  }
}

TEST_F(TableWizardFinishTest, BrowsedTemplateCopiesNoLibraryFiles) {
  AddPictures(MakePictures(1));
  ChooseLibraryTemplate();
  const std::string album = dir.path() + "/album";
  dir.write("album/.keep", "");
  Records().folders.destinationFolder = album;
  WhenModal<QMessageBox>([](QMessageBox& done) { done.reject(); });
  StartOnStep2();
  // The library template has been chosen by now, and browsing for another must replace it along
  // with its extra files.
  files.openFile = {WriteTemplate("site/album.htm")};
  qobject_cast<CWizFATumbOpt*>(wizard->currentPage())->BrowseButton()->click();
  Go<CWizFANavigation>(Step::Navigation);
  Click(QWizard::FinishButton);
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(FileNames(album).count("style.css"), 0u);
}

// Every relative src and href of an album page names an existing file.
std::vector<std::string> BrokenLinks(const std::string& page) {
  // Group 1 is the value without its opening quote, ending at a quote, space or closing bracket.
  // It has at least one character, so looking at the first one below is valid. The pattern is
  // static so that it is built once for all pages.
  static const std::regex link(R"((?:src|href)\s*=\s*['"]?([^'" >]+))", std::regex::icase);
  const std::string text = ReadText(page);
  // Links are resolved from the page's own folder, so a page in largepages reaches the images
  // through "..".
  const std::string folder = page.substr(0, page.rfind('/'));
  std::vector<std::string> broken;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1];
    // A colon marks an address with a scheme and a leading # a place within the page; neither
    // names a file to look for.
    if (target.find(':') != std::string::npos || target[0] == '#') continue;
    if (!PathExists(folder + "/" + target)) broken.push_back(target);
  }
  return broken;
}

TEST_F(TableWizardFinishTest, WalkThroughAllStepsToAnAlbum) {
  AddPictures(MakePictures(5));
  const std::string album = dir.path() + "/album";
  dir.write("album/.keep", "");
  const std::string albumTemplate = WriteTemplate("site/album.htm");
  Open();

  auto& step1 = Go<CWizFAFolders>(Step::Folders);
  files.folders = {album};
  step1.DestinationBrowseButton()->click();
  Click(QWizard::NextButton);

  auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
  files.openFile = {albumTemplate};
  step2.BrowseButton()->click();
  // One row of two columns holds two thumbnails, so five pictures split into 2 + 2 + 1.
  Type(step2.RowsEdit(), "1");
  Type(step2.ColumnsEdit(), "2");
  Click(QWizard::NextButton);

  auto& step3 = Go<CWizFAPreview>(Step::Preview);
  Type(step3.WidthEdit(), "40");
  Type(step3.HeightEdit(), "30");
  Click(QWizard::NextButton);

  auto& step4 = Go<CWizFAPictures>(Step::Pictures);
  ASSERT_TRUE(step4.UseLargeImagesBox()->isChecked());
  // The pictures added may be of another type; the check on ".png" names at the end relies on this
  // choice.
  ChooseItem(step4.TypeBox(), "png");
  Click(QWizard::NextButton);

  auto& step5 = Go<CWizFALargeHtml>(Step::LargeHtml);
  step5.SameAsThumbnailBox()->click();
  files.openFile = {albumTemplate};
  step5.BrowseButton()->click();
  Click(QWizard::NextButton);

  auto& step6 = Go<CWizFANavigation>(Step::Navigation);
  // The button ids in the group are the NavigationKind values, hence the cast. Picture navigation
  // is what fills the images/nav folder checked below.
  step6.KindGroup()->button(static_cast<int>(NavigationKind::Picture))->click();
  step6.LargePagesBox()->click();
  WhenModal<QMessageBox>([](QMessageBox& done) {
    for (QAbstractButton* button : done.buttons()) {
      // The button is found by its caption, so a change to that text has to be made here too, or
      // nothing closes the box.
      if (button->text() == QStringLiteral("Open album")) button->click();
    }
  });
  Click(QWizard::FinishButton);
  EXPECT_FALSE(wizard->isVisible());
  // The streamed front() is evaluated only when the expectation fails, which means there is at
  // least one text to show.
  EXPECT_TRUE(prompter.Texts().empty()) << prompter.Texts().front();

  // Five pictures two to a page: three album pages, five thumbnails, large pictures and pages.
  std::vector<std::string> pages;
  for (const std::string& name : FileNames(album)) {
    // The suffix leaves out the .keep file and the subfolders, so only album pages are counted.
    if (name.ends_with(".htm")) pages.push_back(album + "/" + name);
  }
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_EQ(FileNames(album + "/images/thumbnails").size(), 5u);
  EXPECT_EQ(FileNames(album + "/images/largeimages").size(), 5u);
  EXPECT_EQ(FileNames(album + "/images/nav").size(), 3u);
  std::vector<std::string> largePages;
  for (const std::string& name : FileNames(album + "/largepages")) largePages.push_back(album + "/largepages/" + name);
  EXPECT_EQ(largePages.size(), 5u);
  // Both kinds of page go through the same link check, each measured from its own folder.
  pages.insert(pages.end(), largePages.begin(), largePages.end());
  for (const std::string& page : pages) EXPECT_EQ(BrokenLinks(page), std::vector<std::string>{}) << page;
  for (const std::string& name : FileNames(album + "/images/largeimages")) EXPECT_TRUE(name.ends_with(".png")) << name;

  ASSERT_EQ(openedUrls.size(), 1u);
  EXPECT_TRUE(openedUrls[0].isLocalFile());
  EXPECT_TRUE(PathExists(openedUrls[0].toLocalFile().toStdString()));
  // The start of the opened path is compared with the album folder, so whichever page is opened
  // must lie inside it.
  EXPECT_EQ(openedUrls[0].toLocalFile().toStdString().substr(0, album.size()), album);
}

}  // namespace
}  // namespace velmor::test
