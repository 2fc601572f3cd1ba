#include <sys/stat.h>
#include <unistd.h>

#include "EngineFixture.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

using test::Lines;

class PreviewPages : public test::EngineTest {
 protected:
  // Ends with the closing cell tag, so together with `cell_` it makes up one complete cell in two
  // lines.
  std::string Sample(int width, int height) {
    return "<img src='" + ProgramFolder() + "img/prv.jpg' vspace=0 hspace=0 width=" + std::to_string(width) +
           " height=" + std::to_string(height) + "></td>";
  }
  // The sample table that a preview page of `settings` holds.
  Lines PreviewTable(const AlbumRunSettings& settings) {
    // A new runner for each call starts with its own output lines, so tables built one after
    // another do not mix.
    AlbumRunner page(prompter, settings);
    page.BuildPreviewTable();
    return page.outputLines;
  }
  const std::string table_ = "<table border=0 bordercolor=#000000 cellspacing=1 cellpadding=1 align=center>";
  const std::string cell_ = "<td align=center valign=middle >";
};

TEST_F(PreviewPages, EveryCellShowsTheSamplePicture) {
  engine.runSettings.columns = 3;
  engine.runSettings.rows = 2;
  const Lines lines = PreviewTable(engine.runSettings);
  // A row takes 2 + 2 * 3 = 8 lines: its own two tags and two lines for each of the three cells.
  // The size of 50 x 50 is what the untouched settings give.
  Lines row{"<tr>", cell_, Sample(50, 50), cell_, Sample(50, 50), cell_, Sample(50, 50), "</tr>"};
  Lines expected{table_};
  expected.insert(expected.end(), row.begin(), row.end());
  expected.insert(expected.end(), row.begin(), row.end());
  expected.push_back("</table>");
  EXPECT_EQ(lines, expected);
}

TEST_F(PreviewPages, ZeroRowsOrColumnsAreDrawnAsTheyAre) {
  // rows 0 before a wizard set them
  EXPECT_EQ(PreviewTable(engine.runSettings), (Lines{table_, "</table>"}));
  // Columns are still 0, so both rows are opened and closed with no cell between.
  engine.runSettings.rows = 2;
  EXPECT_EQ(PreviewTable(engine.runSettings), (Lines{table_, "<tr>", "</tr>", "<tr>", "</tr>", "</table>"}));
  // A table no page can hold is drawn as far as the pane could show it.
  engine.runSettings.rows = engine.runSettings.columns = 65536;
  // Both counts stop at 100: two table tags plus 100 rows of 2 + 200 lines come to 20202, where
  // 65536 squared cells would be beyond reach.
  EXPECT_EQ(PreviewTable(engine.runSettings).size(), 2u + 100u * (2u + 2u * 100u));
}

TEST_F(PreviewPages, NavigationShowsTextsOrButtonsWithoutLinks) {
  auto& s = engine.runSettings;
  s.navigationKind = NavigationKind::Text;
  // Rows and columns are still 0, so the first two lines are the empty table and the navigation
  // begins at index 2.
  Lines lines = PreviewTable(s);
  EXPECT_EQ(
      Lines(lines.begin() + 2, lines.end()),
      (Lines{"<table border=0 cellspacing=1 cellpadding=5 align=center>", "<tr>", "<td align=center valign=center>",
             "Previous</td>", "<td align=center valign=center>", "Next</td>", "</tr>", "</table>"}));
  s.navigationKind = NavigationKind::Picture;
  s.previousImagePath = "/b/My Prev.gif";
  // An empty path drops the whole cell, not just its picture, which leaves a single cell in the
  // row.
  s.nextImagePath.clear();
  lines = PreviewTable(s);
  EXPECT_EQ(
      Lines(lines.begin() + 2, lines.end()),
      (Lines{"<table border=0 cellspacing=1 cellpadding=5 align=center>", "<tr>", "<td align=center valign=center>",
             "<img src='/b/My Prev.gif' vspace=0 hspace=0></td>", "</tr>", "</table>"}));
}

TEST_F(PreviewPages, RebuildWritesBesideTheTemplateAndShowsIt) {
  auto& s = engine.runSettings;
  engine.RebuildTablePreview();  // no template yet: nothing
  EXPECT_TRUE(browser.navigations.empty());

  // The space in the folder name is there for the URL check at the end. The tag in capitals must
  // be found as well, while <album_title> is expected to stay unfilled in a preview.
  s.templatePath = dir.write("my album/t.htm", "<title><album_title></title>\n<b><VELMOR_FA></b>");
  s.columns = 1;
  s.rows = 1;
  s.previewThumbWidth = 150;
  s.previewThumbHeight = 120;
  engine.RebuildTablePreview();
  const std::string page = dir.file("my album/tmpprv.htm");
  // The table splits the template line at the tag, so <b> and </b> land on lines of their own, and
  // line ends become CR LF.
  EXPECT_EQ(test::ReadText(page), "<title><album_title></title>\r\n<b>\r\n" + table_ + "\r\n<tr>\r\n" + cell_ + "\r\n" +
                                      Sample(150, 120) + "\r\n</tr>\r\n</table>\r\n</b>\r\n");
  // The browser is given the plain path; only the URL form has the space written as %20.
  EXPECT_EQ(browser.navigations, (Lines{page}));
  EXPECT_EQ(engine.CurrentPreviewUrl(), RecordingBrowser::FileUrl(page));
  EXPECT_NE(engine.CurrentPreviewUrl().find("my%20album/tmpprv.htm"), std::string::npos);
}

TEST_F(PreviewPages, UnwritableFolderKeepsTheViewAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  // The template has to be written before the folder becomes read-only. Write permission is given
  // back before the checks, so that the folder can be emptied afterwards.
  engine.runSettings.templatePath = dir.write("ro/t.htm", "<velmor_fa>");
  ::chmod(dir.file("ro").c_str(), 0555);
  engine.RebuildTablePreview();
  ::chmod(dir.file("ro").c_str(), 0755);
  EXPECT_FALSE(PathExists(dir.file("ro/tmpprv.htm")));
  EXPECT_TRUE(browser.navigations.empty());
}

TEST_F(PreviewPages, MissingFolderKeepsTheViewAsItWas) {
  engine.runSettings.templatePath = dir.file("gone/t.htm");
  engine.RebuildTablePreview();
  EXPECT_TRUE(browser.navigations.empty());
}

TEST_F(PreviewPages, CaptureFillsOnlyTheSnapshotOfTheCurrentKind) {
  // An untouched snapshot serves as the measure for the two kinds that must not change.
  const CxImage start = CPrzegladara::StartSnapshot();
  ASSERT_EQ(start.GetWidth(), 750);
  ASSERT_EQ(start.GetHeight(), 845);
  engine.runSettings.albumKind = AlbumKind::Table;
  engine.CapturePreview();
  EXPECT_EQ(browser.captures, 1);
  const PixelColor captured{browser.captureRed, browser.captureGreen, browser.captureBlue, 255};
  EXPECT_EQ(engine.Snapshot(AlbumKind::Table).GetPixelColor(10, 10), captured);
  EXPECT_EQ(engine.Snapshot(AlbumKind::Simple).GetPixelColor(10, 10), start.GetPixelColor(10, 10));
  EXPECT_EQ(engine.Snapshot(AlbumKind::Tag).GetPixelColor(10, 10), start.GetPixelColor(10, 10));
  // Any other kind captures nothing.
  engine.runSettings.albumKind = static_cast<AlbumKind>(7);
  // The count staying at 1 shows that the browser was not even asked.
  engine.CapturePreview();
  EXPECT_EQ(browser.captures, 1);
}

TEST_F(PreviewPages, StartPageIsInTheProgramFolder) {
  engine.ShowStartPage();
  EXPECT_EQ(browser.navigations, (Lines{ProgramFolder() + "dflt/startpage.htm"}));
}

TEST(PreviewWithoutBrowser, WritesThePageAndShowsNothing) {
  RecordingPrompter prompter;
  // With a null browser the page is still written, capturing must do no harm, and the URL stays
  // empty.
  CPrzegladara engine(prompter, nullptr);
  test::TempDir dir;
  engine.runSettings.templatePath = dir.write("t.htm", "<velmor_fa>");
  engine.RebuildTablePreview();
  engine.CapturePreview();
  EXPECT_TRUE(PathExists(dir.file("tmpprv.htm")));
  EXPECT_EQ(engine.CurrentPreviewUrl(), "");
}

}  // namespace
}  // namespace velmor
