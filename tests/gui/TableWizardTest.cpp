/*
 * Drives the table wizard through its own widgets and compares what the pages show with the stored
 * settings in Records() and the engine's settings in Run(). Values put into Records() or links
 * ahead of Open() are the wizard's starting state; a test then reaches a page with Go, acts on it
 * with Click, Type or a widget's own click(), and reads the result. File, folder and colour
 * choosers take their answers from lists the test fills beforehand, and messages are collected in
 * the prompter. Some tests close and reopen the wizard to see which choices last.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

#include "WizardTestSupport.h"
#include "album/RunSettingsWrites.h"
#include "core/FolderListing.h"
#include "gui/CTRenamerDialog.h"
#include "gui/WebPreviewBrowser.h"
#include "gui/wizards/CWizFAFolders.h"
#include "gui/wizards/CWizFALargeHtml.h"
#include "gui/wizards/CWizFANavigation.h"
#include "gui/wizards/CWizFAPictures.h"
#include "gui/wizards/CWizFAPreview.h"
#include "gui/wizards/CWizFATumbOpt.h"
#include "gui/wizards/PicturePage.h"
#include "imaging/PictureFormats.h"
#include "tools/CTRenamer.h"

namespace velmor::test {
namespace {

using TableWizardTest = TableWizardFixture;
using Step = CWizFAContener::Step;

// The opaque form of #2040c0, the page background some templates are written with. QRgb comparison
// includes the alpha byte, so the leading ff has to be there to match a grabbed pixel.
constexpr QRgb kBlue = 0xff2040c0;

TEST_F(TableWizardTest, StepsShowTheirHeadersAndButtons) {
  Open();
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Thumbnail Gallery Wizard"));
  EXPECT_EQ(wizard->wizardStyle(), QWizard::ModernStyle);
  EXPECT_EQ(wizard->pixmap(QWizard::LogoPixmap).size(), QSize(49, 49));
  // Indexed directly by step number in the loop below, so the rows must keep the order of Step. A
  // new step needs its row at the same position.
  const std::pair<const char*, const char*> headers[] = {
      {"Step 1", "Source image type, destination folder and HTML files naming"},
      {"Step 2", "HTML display properties"},
      {"Step 3", "Thumbnails properties"},
      {"Step 4", "Large images properties"},
      {"Step 5", "HTML options for large images"},
      {"Step 6", "Navigation properties"}};
  for (int step = Step::Folders; step <= Step::Navigation; ++step) {
    Go<QWizardPage>(step);
    QWizardPage* page = wizard->currentPage();
    EXPECT_EQ(page->title().toStdString(), headers[step].first);
    EXPECT_EQ(page->subTitle().toStdString(), headers[step].second);
    // Back is missing on the first step, and Finish takes the place of Next on the last.
    // isVisible() is true only for a widget on a shown window, which is why Open() has to show the
    // wizard first.
    EXPECT_EQ(wizard->button(QWizard::BackButton)->isVisible(), step != Step::Folders) << step;
    EXPECT_EQ(wizard->button(QWizard::NextButton)->isVisible(), step != Step::Navigation) << step;
    EXPECT_EQ(wizard->button(QWizard::FinishButton)->isVisible(), step == Step::Navigation) << step;
    EXPECT_TRUE(wizard->button(QWizard::CancelButton)->isVisible()) << step;
    const CTBrowsePreview& preview = wizard->PageOf(step)->Preview();
    EXPECT_EQ(preview.Pane()->size(), QSize(180, 200));
    EXPECT_EQ(preview.RefreshButton()->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(preview.BrowserButton()->text(), QStringLiteral("Preview in Browser"));
  }
  // Step 1 tells the engine which album the previews are for.
  EXPECT_EQ(Run().albumKind, AlbumKind::Table);
}

// The preview of the wizard's records, what its Finish makes, from the moment it opens.
TEST_F(TableWizardTest, CommandShowsThePreviewOrTheStartPageAndOpensTheWizard) {
  const std::string albumTemplate = WriteTemplate("site/album.htm");
  const std::pair<std::string, std::string> cases[] = {{albumTemplate, "file://" + dir.path() + "/site/tmpprv.htm"},
                                                       {"", "file://" + ProgramFolder() + "dflt/startpage.htm"}};
  for (const auto& [templatePath, shown] : cases) {
    // A template leads to the tmpprv.htm written beside it; without one the wizard falls back to
    // the start page in the program folder.
    Records().table.templatePath = templatePath;
    std::string url;
    // Set up before Trigger(), since the wizard runs modally and the test goes on only after the
    // handler has rejected it. The URL is copied out so that it can be checked once the wizard is
    // gone.
    WhenModal<CWizFAContener>([&](CWizFAContener& opened) {
      (void)QTest::qWaitFor([&] { return window->Engine().CurrentPreviewUrl() == shown; }, 60000);
      // Read even when the wait ran out, so that a failure reports the URL that was really there
      // instead of a bare timeout.
      url = window->Engine().CurrentPreviewUrl();
      opened.reject();
    });
    Trigger("tableWizard");
    EXPECT_EQ(url, shown);
  }
}

// The end slot holds the counter at first. Setting it to "n/a" and pressing OK must give one
// message and put the counter back, and the page's sample shows its number, as in
// OrginalName01.ext. The three steps use the same dialog on separate patterns, so each is checked
// against its own record.
TEST_F(TableWizardTest, CustomNameWithoutCounterGetsOne) {
  struct Case {
    int step;
    const char* sampleLabel;
    const char* sample;
  };
  const Case cases[] = {
      {Step::Folders, "pageNameSample", "OrginalName01.ext"},
      {Step::Preview, "fileNameSample", "OrginalName_small_01.ext"},
      {Step::Pictures, "fileNameSample", "OrginalName_big_01.ext"},
  };
  // The return type is spelled out as a reference, because a lambda would otherwise return a copy
  // of the pattern. Pictures is the case left over for the last return.
  const auto patternOf = [this](int step) -> CTRenamer& {
    if (step == Step::Folders) return Records().folders.pageNaming;
    if (step == Step::Preview) return Records().thumbnails.fileNaming;
    return Records().largeImages.fileNaming;
  };
  Open();
  for (const Case& c : cases) {
    QWizardPage& page = Go<QWizardPage>(c.step);
    // Emptied for each step, because the comparison below expects exactly one message.
    prompter.messages.clear();
    WhenModal<CTRenamerDialog>([](CTRenamerDialog& designer) {
      ChooseItem(designer.Slot(CTRenamer::kEnd).type, "n/a");
      designer.findChild<QPushButton*>("okButton")->click();
    });
    Find<QPushButton>(page, "makeCustomNameButton")->click();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"One or more counters must be selected"}) << c.step;
    EXPECT_EQ(patternOf(c.step).slots[CTRenamer::kEnd].slotType, "counter") << c.step;
    EXPECT_EQ(Find<QLabel>(page, c.sampleLabel)->text().toStdString(), c.sample);
  }
  // The samples are stored in the records as well as shown on the labels.
  EXPECT_EQ(Records().folders.pageNameSample, "OrginalName01.ext");
  EXPECT_EQ(Records().largeImages.fileNameSample, "OrginalName_big_01.ext");
}

TEST_F(TableWizardTest, FoldersAreChosenIntoTheirEdits) {
  Open();
  auto& folders = Go<CWizFAFolders>(Step::Folders);
  // Each click takes the next answer. Two answers for three clicks make the last one a cancelled
  // chooser, whose caption is still recorded.
  files.folders = {dir.path() + "/pictures", dir.path() + "/album"};
  folders.SourceBrowseButton()->click();
  folders.DestinationBrowseButton()->click();
  folders.SourceBrowseButton()->click();  // cancelled: unchanged
  EXPECT_EQ(files.captions,
            (std::vector<std::string>{"Choose Source Folder", "Choose destination Folder", "Choose Source Folder"}));
  EXPECT_EQ(folders.SourceFolderEdit()->text().toStdString(), dir.path() + "/pictures");
  EXPECT_EQ(Records().folders.destinationFolder, dir.path() + "/album");
  Find<QRadioButton>(folders, "fromFolder")->click();
  // The source kind is checked after leaving the page, so the test does not require the radio
  // button alone to have stored it.
  Click(QWizard::NextButton);
  EXPECT_EQ(Records().folders.sourceKind, SourceKind::Folder);
}

TEST_F(TableWizardTest, BrowseAfterLibraryClearsTheLibraryFlag) {
  const std::string libraryTemplate = WriteTemplate("Library/Autumn/template.htm");
  // Plays the library window: it writes the choice into the records and the run settings itself,
  // and the page has to pick up the result. Folder and extension of the choice lead to
  // Library/Autumn/template.htm. Open() hands links to the wizard, so the hook has to be in place
  // before it.
  links.chooseFromLibrary = [&](QWidget*) {
    LibraryTemplateChoice choice{dir.path() + "/Library/Autumn", "Autumn", "htm", false, "Autumn days"};
    ApplyLibraryChoice(choice, Records(), Run());
    return true;
  };
  Open();
  auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
  step2.LibraryButton()->click();
  EXPECT_EQ(Records().table.templateFromLibrary, 1);
  EXPECT_EQ(step2.TemplateEdit()->text().toStdString(), libraryTemplate);
  EXPECT_TRUE(PathExists(dir.path() + "/Library/Autumn/tmpprv.htm"));

  // Choosing a file by hand must undo what the library choice set: the flag returns to 0 and the
  // path changes in the edit, the records and the run settings alike. The file ends in .html, yet
  // its preview is still called tmpprv.htm.
  const std::string own = WriteTemplate("site/album.html");
  files.openFile = {own};
  step2.BrowseButton()->click();
  EXPECT_EQ(Records().table.templateFromLibrary, 0);
  EXPECT_EQ(Records().table.templatePath, own);
  EXPECT_EQ(Run().templatePath, own);
  EXPECT_EQ(step2.TemplateEdit()->text().toStdString(), own);
  EXPECT_TRUE(PathExists(dir.path() + "/site/tmpprv.htm"));
}

TEST_F(TableWizardTest, TableLayoutReachesTheEngine) {
  // Sets the template in the records and in the run settings at once. The colour check further
  // down reads the preview page written beside this template.
  Records().table.templatePath = Run().templatePath = WriteTemplate("site/album.htm");
  Open();
  auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
  // Becoming current passes the whole layout.
  EXPECT_EQ(Run().rows, 5);
  EXPECT_EQ(Run().columns, 2);
  EXPECT_EQ(Run().horizontalAlignWord, "center");

  // Zero rows is raised to 1, and the corrected number, not the typed one, has to reach the edit,
  // the records and the engine.
  Type(step2.RowsEdit(), "0");
  EXPECT_EQ(step2.RowsEdit()->text(), QStringLiteral("1"));
  EXPECT_EQ(Records().table.rows, 1);
  EXPECT_EQ(Run().rows, 1);
  Type(step2.SpacingEdit(), "7");
  EXPECT_EQ(Run().cellSpacing, 7);
  step2.VerticalGroup()->button(2)->click();
  EXPECT_EQ(Run().verticalAlignWord, "bottom");
  // Colours are numbers with red in the lowest byte, so 0x0000ff is red and appears in the page as
  // #ff0000. The chooser must open on the current colour, here 0.
  colors.answers = {0x0000ff};
  step2.BorderColorButton()->click();
  EXPECT_EQ(colors.initials, std::vector<uint32_t>{0});
  EXPECT_EQ(Run().tableBorderColor, 0x0000ffu);
  EXPECT_NE(ReadText(dir.path() + "/site/tmpprv.htm").find("#ff0000"), std::string::npos);

  // A table size keeps its last acceptable text.
  Type(step2.TableWidthEdit(), "80%");
  EXPECT_EQ(Run().tableWidth, "80%");
  // Sent without Type(), which would clear the edit first. The key would make the text "80%%",
  // which is refused, so "80%" stays in the edit, the records and the run settings.
  QTest::keyClicks(step2.TableWidthEdit(), "%");
  EXPECT_EQ(step2.TableWidthEdit()->text(), QStringLiteral("80%"));
  EXPECT_EQ(Records().table.tableWidth, "80%");
  EXPECT_EQ(Run().tableWidth, "80%");
}

// The proportional box starts out checked, which keeps both cell size edits disabled although the
// records hold 120 and 80.
TEST_F(TableWizardTest, UncheckingProportionalSendsBothCellSizes) {
  Records().table.cellWidth = 120;
  Records().table.cellHeight = 80;
  Open();
  auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
  EXPECT_FALSE(step2.CellWidthEdit()->isEnabled());
  EXPECT_FALSE(step2.CellHeightEdit()->isEnabled());
  // Cleared so that the 120 and 80 expected below can only have been sent by the click on the box.
  Run().cellWidth = Run().cellHeight = 0;

  step2.ProportionalBox()->click();
  EXPECT_TRUE(step2.CellWidthEdit()->isEnabled());
  EXPECT_TRUE(step2.CellHeightEdit()->isEnabled());
  EXPECT_FALSE(Run().proportionalCells);
  EXPECT_EQ(Run().cellWidth, 120);
  EXPECT_EQ(Run().cellHeight, 80);

  step2.ProportionalBox()->click();
  EXPECT_TRUE(Run().proportionalCells);
  EXPECT_FALSE(step2.CellWidthEdit()->isEnabled());
}

// An empty column count blocks Next and Back alike: the step stays current and one message
// appears. With 4 typed in, the same button leaves the step. Each direction gets a freshly opened
// wizard, since a successful click moves away from the step.
TEST_F(TableWizardTest, LeavingWithAnEmptyNumberKeepsTheStep) {
  for (QWizard::WizardButton which : {QWizard::NextButton, QWizard::BackButton}) {
    Open();
    auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
    Type(step2.ColumnsEdit(), "");
    // Cleared after the edit is emptied, so that only the message raised by trying to leave is
    // counted.
    prompter.messages.clear();
    Click(which);
    EXPECT_EQ(wizard->currentId(), Step::TumbOpt) << which;
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Please enter an integer."}) << which;
    Type(step2.ColumnsEdit(), "4");
    Click(which);
    EXPECT_NE(wizard->currentId(), Step::TumbOpt) << which;
    EXPECT_EQ(Records().table.columns, 4);
    Close();
  }
}

TEST_F(TableWizardTest, QualitySliderFollowsTheChosenType) {
  for (int step : {Step::Preview, Step::Pictures}) {
    Open();
    auto& page = Go<PicturePage>(step);
    // The slider is usable for jpg and webp but not for gif. Choosing gif before jpg makes the
    // second check prove that the slider is enabled again, not merely left alone.
    ChooseItem(page.TypeBox(), "gif");
    EXPECT_FALSE(page.QualitySlider()->isEnabled()) << step;
    ChooseItem(page.TypeBox(), "jpg");
    EXPECT_TRUE(page.QualitySlider()->isEnabled()) << step;
    // WebP comes after the Parts' items and brings its own default quality.
    QStringList items;
    for (int i = 0; i < page.TypeBox()->count(); ++i) items << page.TypeBox()->itemText(i);
    EXPECT_EQ(items, (QStringList{"gif", "jpg", "png", "Same as orginal", "webp"})) << step;
    ChooseItem(page.TypeBox(), "webp");
    EXPECT_TRUE(page.QualitySlider()->isEnabled()) << step;
    EXPECT_EQ(page.QualitySlider()->value(), QualityOfSaveType("webp").standard) << step;
    // The type is left at gif, the one that disables the slider, to give the reopening below
    // something to show. Close() rejects the wizard, and gif is nevertheless there the next time.
    ChooseItem(page.TypeBox(), "gif");
    Click(QWizard::BackButton);
    Close();

    // At the next opening the slider starts enabled whatever the type.
    Open();
    auto& again = Go<PicturePage>(step);
    EXPECT_EQ(again.TypeBox()->currentText(), QStringLiteral("gif")) << step;
    EXPECT_TRUE(again.QualitySlider()->isEnabled()) << step;
    Close();
  }
}

TEST_F(TableWizardTest, ThumbnailChangesReachTheEngine) {
  Open();
  auto& step3 = Go<CWizFAPreview>(Step::Preview);
  // A width of 0 becomes 1, as with the row count of step 2, and the engine gets the corrected
  // value.
  Type(step3.WidthEdit(), "0");
  EXPECT_EQ(step3.WidthEdit()->text(), QStringLiteral("1"));
  Type(step3.HeightEdit(), "64");
  EXPECT_EQ(Run().previewThumbWidth, 1);
  EXPECT_EQ(Run().previewThumbHeight, 64);
  // The border edit stays disabled until the border box is checked; the box is stored as the
  // number 1.
  EXPECT_FALSE(step3.BorderWidthEdit()->isEnabled());
  step3.BorderBox()->click();
  EXPECT_TRUE(step3.BorderWidthEdit()->isEnabled());
  EXPECT_TRUE(step3.BorderColorButton()->isEnabled());
  EXPECT_EQ(Records().thumbnails.useBorder, 1);
}

TEST_F(TableWizardTest, MarkupAndHighDensityChoicesReachTheRecordsAndComeBack) {
  Open();
  Go<CWizFATumbOpt>(Step::TumbOpt).MarkupBox()->click();
  EXPECT_EQ(Records().table.modernMarkup, 1);
  Go<PicturePage>(Step::Preview).HighDensityBox()->click();
  EXPECT_EQ(Records().thumbnails.highDensity, 1);
  Go<PicturePage>(Step::Pictures).HighDensityBox()->click();
  EXPECT_EQ(Records().largeImages.highDensity, 1);
  // Close() rejects the wizard, so finding the boxes checked again shows that each click went into
  // the records at once, without waiting for Finish.
  Close();

  Open();
  EXPECT_TRUE(Go<CWizFATumbOpt>(Step::TumbOpt).MarkupBox()->isChecked());
  EXPECT_TRUE(Go<PicturePage>(Step::Preview).HighDensityBox()->isChecked());
  Close();
}

// Follows largePage.templatePath through the box. It starts as /site/large.htm while the edit
// shows the album template. Unchecking empties the edit and keeps the old path in
// savedTemplatePath; browsing then sets templatePath to own.htm. Checking the box again brings
// /site/large.htm back into templatePath and the album template into the edit.
TEST_F(TableWizardTest, SameAsThumbnailTemplateSwapsThePaths) {
  Records().largePage.templatePath = "/site/large.htm";
  Records().table.templatePath = WriteTemplate("site/album.htm");
  Open();
  auto& step5 = Go<CWizFALargeHtml>(Step::LargeHtml);
  EXPECT_TRUE(step5.SameAsThumbnailBox()->isChecked());
  // "Same as thumbnail template" shows the template the large pages are made from.
  EXPECT_EQ(step5.TemplateEdit()->text().toStdString(), Records().table.templatePath);
  EXPECT_FALSE(step5.TemplateEdit()->isEnabled());
  EXPECT_FALSE(step5.BrowseButton()->isEnabled());

  step5.SameAsThumbnailBox()->click();
  EXPECT_EQ(step5.TemplateEdit()->text(), QString());
  EXPECT_TRUE(step5.TemplateEdit()->isEnabled());
  EXPECT_EQ(Records().largePage.savedTemplatePath, "/site/large.htm");
  const std::string own = WriteTemplate("site/own.htm");
  files.openFile = {own};
  step5.BrowseButton()->click();
  EXPECT_EQ(Records().largePage.templatePath, own);

  // Checked again, the edit shows the page the large pages will be made from: the album
  // template of step 2; the large page template waits behind it.
  step5.SameAsThumbnailBox()->click();
  EXPECT_EQ(step5.TemplateEdit()->text().toStdString(), Records().table.templatePath);
  EXPECT_FALSE(step5.TemplateEdit()->isEnabled());
  EXPECT_EQ(Records().largePage.templatePath, "/site/large.htm");
}

// The run settings take the window name when the radio button is clicked, not while it is typed.
// The first click passes "LargePicture", typing "Viewer" changes nothing there, and the second
// click passes "Viewer".
TEST_F(TableWizardTest, NamedWindowPassesItsNameOnlyOnItsClick) {
  Open();
  auto& step5 = Go<CWizFALargeHtml>(Step::LargeHtml);
  EXPECT_FALSE(step5.WindowNameEdit()->isEnabled());
  QAbstractButton* named = step5.TargetGroup()->button(static_cast<int>(LinkTarget::TargetNamedWindow));
  named->click();
  EXPECT_TRUE(step5.WindowNameEdit()->isEnabled());
  EXPECT_EQ(Run().linkTarget, "LargePicture");
  Type(step5.WindowNameEdit(), "Viewer");
  EXPECT_EQ(Run().linkTarget, "LargePicture");
  // Clicking a radio button that is already checked still emits its clicked signal, and that is
  // what sends the new name.
  named->click();
  EXPECT_EQ(Run().linkTarget, "Viewer");
  step5.TargetGroup()->button(static_cast<int>(LinkTarget::TargetBlank))->click();
  EXPECT_EQ(Run().linkTarget, "_blank");
  EXPECT_FALSE(step5.WindowNameEdit()->isEnabled());
  // The typed name stays in the records although another target has been chosen since.
  EXPECT_EQ(Records().largePage.windowName, "Viewer");
}

TEST_F(TableWizardTest, NavigationKindEnablesItsControls) {
  struct Case {
    NavigationKind kind;
    bool texts, pictures, largePages;
  };
  // The rows must follow the numbers of NavigationKind, because the next row is found with (kind +
  // 1) % 3. With kinds numbered 0 to 2, the last one gives (2 + 1) % 3 = 0 and leads back to the
  // first, so each kind is tested both as a starting state and as the target of a click.
  const Case cases[] = {{NavigationKind::None, false, false, false},
                        {NavigationKind::Text, true, false, true},
                        {NavigationKind::Picture, false, true, true}};
  const NavigationButton buttons[] = {NavigationButton::Previous, NavigationButton::Next, NavigationButton::Up};
  for (const Case& c : cases) {
    Records().navigation.navigationKind = c.kind;
    Open();
    auto& step6 = Go<CWizFANavigation>(Step::Navigation);
    // Used twice per round: for the state on opening, which comes from the records, and for the
    // state after a click.
    const auto expectEnabling = [&](const Case& expected) {
      for (NavigationButton button : buttons) {
        EXPECT_EQ(step6.Button(button).text->isEnabled(), expected.texts) << static_cast<int>(expected.kind);
        EXPECT_EQ(step6.Button(button).browse->isEnabled(), expected.pictures) << static_cast<int>(expected.kind);
      }
      EXPECT_EQ(step6.LargePagesBox()->isEnabled(), expected.largePages) << static_cast<int>(expected.kind);
    };
    expectEnabling(c);
    EXPECT_TRUE(step6.KindGroup()->button(0)->isVisible());

    // Clicking the next kind enables its controls and reaches the engine.
    const Case& next = cases[(static_cast<int>(c.kind) + 1) % 3];
    step6.KindGroup()->button(static_cast<int>(next.kind))->click();
    expectEnabling(next);
    EXPECT_EQ(Run().navigationKind, next.kind);
    Close();
  }
}

TEST_F(TableWizardTest, NavigationTextsAndLargePageChoiceAreTaken) {
  // The text edits are enabled only for this kind, and a disabled edit would not take the typed
  // keys.
  Records().navigation.navigationKind = NavigationKind::Text;
  Records().table.templatePath = Run().templatePath = WriteTemplate("site/album.htm");
  Open();
  auto& step6 = Go<CWizFANavigation>(Step::Navigation);
  Type(step6.Button(NavigationButton::Next).text, "Onward");
  EXPECT_EQ(Records().navigation.nextText, "Onward");
  EXPECT_EQ(Run().nextText, "Onward");
  step6.LargePagesBox()->click();
  EXPECT_EQ(Records().largePage.largePageNavigation, 1);
}

// The swatch is a 100 by 45 box with a black edge and a white ground. The 40 by 10 picture is
// flatter than the box: even at the full width of 100 it would be 25 high, leaving 10 rows above
// it when centred. So row 22 near the middle is red and row 5 is white.
TEST_F(TableWizardTest, ButtonPictureShowsInItsSwatch) {
  Records().navigation.navigationKind = NavigationKind::Picture;
  const std::string red = WriteSolidPicture(dir, "red.png", 40, 10, {220, 20, 20});
  // Has the extension of a picture but holds plain text, so the chooser accepts it and loading
  // fails.
  const std::string broken = dir.write("broken.jpg", "not a picture");
  Open();
  auto& step6 = Go<CWizFANavigation>(Step::Navigation);
  // Fetches the pixmap anew on each call, so the same helper sees the swatch after either click.
  const auto swatchPixel = [&](int x, int y) {
    return step6.Button(NavigationButton::Up).swatch->pixmap().toImage().pixel(x, y);
  };
  files.openFile = {red, broken};
  step6.Button(NavigationButton::Up).browse->click();
  EXPECT_EQ(files.filters.back(), "jpg Files (*.jpg);;gif files (*.gif);;png files (*.png)");
  EXPECT_EQ(step6.Button(NavigationButton::Up).swatch->pixmap().size(), QSize(100, 45));
  EXPECT_EQ(swatchPixel(50, 22), qRgb(220, 20, 20));
  EXPECT_EQ(swatchPixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(swatchPixel(50, 5), qRgb(255, 255, 255));  // above the fitted picture
  EXPECT_EQ(Run().upImagePath, red);

  // A picture that does not load leaves an empty box; its path is still taken.
  step6.Button(NavigationButton::Up).browse->click();
  EXPECT_EQ(swatchPixel(50, 22), qRgb(255, 255, 255));
  EXPECT_EQ(swatchPixel(99, 44), qRgb(0, 0, 0));
  EXPECT_EQ(Records().navigation.upImagePath, broken);
  EXPECT_EQ(Run().upImagePath, broken);
}

TEST_F(TableWizardTest, RefreshOnStep2ShowsOnStep3) {
  Records().table.templatePath = Run().templatePath = WriteTemplate("site/album.htm", "#2040c0");
  Open();  // no view to follow: only Refresh captures
  auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
  const CTBrowsePreview& pane2 = step2.Preview();
  const std::string previewUrl = "file://" + dir.path() + "/site/tmpprv.htm";
  // The engine must be on the template's preview before anything is captured, or Refresh would
  // take a picture of another page.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Engine().CurrentPreviewUrl() == previewUrl; }, 60000))
      << window->Engine().CurrentPreviewUrl();
  // The URL can change before the page is painted, so Refresh is clicked again until the colour
  // arrives. The pixel lies near the lower right corner of the 180 by 200 pane, well away from the
  // heading at the top.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        pane2.RefreshButton()->click();
        return PanePixel(pane2, 170, 190) == kBlue;
      },
      60000));
  auto& step3 = Go<CWizFAPreview>(Step::Preview);
  // Step 3 was never refreshed; its pane must show the picture captured on step 2.
  EXPECT_EQ(PanePixel(step3.Preview(), 170, 190), kBlue);

  // Open() put a recording hook into links.openUrl, so the click adds to openedUrls and starts no
  // browser.
  step3.Preview().BrowserButton()->click();
  ASSERT_EQ(openedUrls.size(), 1u);
  EXPECT_EQ(openedUrls[0], QUrl::fromLocalFile(QString::fromStdString(dir.path() + "/site/tmpprv.htm")));
}

TEST_F(TableWizardTest, PaneFollowsTheLivePreviewOnItsOwn) {
  // With a view in links the pane is expected to follow the page by itself, so Refresh is not
  // clicked anywhere in this test. It has to be set before Open() passes links on.
  links.view = &window->Browser();
  const std::string blue = WriteTemplate("blue/album.htm", "#2040c0");
  Open();
  auto& step2 = Go<CWizFATumbOpt>(Step::TumbOpt);
  files.openFile = {blue};
  // Connected before the click that starts the load, so that the signal cannot be missed.
  QSignalSpy loaded(&window->Browser(), &QWebEngineView::loadFinished);
  step2.BrowseButton()->click();
  ASSERT_TRUE(loaded.wait(60000));
  // The pane may be updated some time after the load has finished, hence a second wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return PanePixel(step2.Preview(), 170, 190) == kBlue; }, 60000));
}

}  // namespace
}  // namespace velmor::test
