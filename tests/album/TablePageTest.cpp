/*
 * Checks the HTML that AlbumRunner builds for the thumbnail tables of album pages, line by line.
 * The table tests lay out generated picture names, adjust runSettings, call BuildTableLines with a
 * page index, a page count and a switch for links to large pages, and then read outputLines. A
 * call replaces the lines of the one before, while names and settings stay on the runner, so one
 * test can build several pages in turn. The texts are compared exactly, so a changed blank or
 * attribute order fails.
 */
#include "EngineFixture.h"

namespace velmor {
namespace {

using test::Lines;

class TablePage : public test::RunnerTest {
 protected:
  void SetUp() override {
    auto& s = runner.runSettings;
    s.templatePath = "/t/album.htm";
    s.linkTarget = "_self";
  }
  // The names and the table size go in first, because the last step asks the runner for
  // PageCount() and makes that many page names.
  void Layout(int pictures, int columns, int rows) {
    runner.thumbnailNames = test::NumberedNames("t", pictures);
    runner.largeImageNames = test::NumberedNames("L", pictures);
    runner.runSettings.columns = columns;
    runner.runSettings.rows = rows;
    runner.pageNames = test::NumberedNames("album", runner.PageCount(), ".htm");
  }
};

const char* const kDefaultTable = "<table border=0 bordercolor=#000000 cellspacing=1 cellpadding=1 align=center>";
const char* const kDefaultCell = "<td align=center valign=middle >";

// The closing td shares the line of the picture, while the opening tag has its own. A cell is
// therefore two entries in outputLines, and the tests that index into the lines rely on that.
std::string Thumb(int i) {
  return "<img src='images/thumbnails/t" + std::to_string(i) + ".jpg' border=0 vspace=0 hspace=0></td>";
}

TEST(HtmlText, ColourSizeAndCellTexts) {
  EXPECT_EQ(AlbumRunner::HtmlColor(0), "#000000");
  // The lowest byte is red and is printed first, so the bytes come out in reverse: 0xab3412 gives
  // 12, 34, ab.
  EXPECT_EQ(AlbumRunner::HtmlColor(0x0000ff), "#ff0000");
  EXPECT_EQ(AlbumRunner::HtmlColor(0xab3412), "#1234ab");
  // An empty size is -1, which keeps "not given" apart from a real 0. A percent sign and leading
  // zeros don't change the number.
  EXPECT_EQ(AlbumRunner::ParseSizeText(""), -1);
  EXPECT_EQ(AlbumRunner::ParseSizeText("600"), 600);
  EXPECT_EQ(AlbumRunner::ParseSizeText("007%"), 7);
  EXPECT_EQ(AlbumRunner::ParseSizeText("0"), 0);
  EXPECT_EQ(AlbumRunner::CellSizeText("", 3), "");
  EXPECT_EQ(AlbumRunner::CellSizeText("600", 4), "150");
  // The division drops the remainder, 100 / 3 = 33, and the percent sign is put back. A count of 0
  // leaves the text undivided.
  EXPECT_EQ(AlbumRunner::CellSizeText("100%", 3), "33%");
  EXPECT_EQ(AlbumRunner::CellSizeText("100%", 0), "100%");
}

TEST_F(TablePage, SevenPicturesInThreeByTwo) {
  Layout(7, 3, 2);
  runner.BuildTableLines(0, 2, false);
  EXPECT_EQ(runner.outputLines, (Lines{kDefaultTable, "<tr>", kDefaultCell, Thumb(0), kDefaultCell, Thumb(1),
                                       kDefaultCell, Thumb(2), "</tr>", "<tr>", kDefaultCell, Thumb(3), kDefaultCell,
                                       Thumb(4), kDefaultCell, Thumb(5), "</tr>", "</table>"}));
  // Page 1 starts at picture 1 * 3 * 2 = 6, the last one. Its row is filled up with two empty
  // cells, and the second row is not begun.
  runner.BuildTableLines(1, 2, false);
  EXPECT_EQ(runner.outputLines, (Lines{kDefaultTable, "<tr>", kDefaultCell, Thumb(6), kDefaultCell, "</td>",
                                       kDefaultCell, "</td>", "</tr>", "</table>"}));
}

// Six pictures fill two rows of three exactly, and the page still has room for a third. The table
// then ends with one row of empty cells, unlike a last row that is only partly filled, which is
// padded and closes the table.
TEST_F(TablePage, PicturesEndingWithARowLeaveOneRowOfEmptyCells) {
  Layout(6, 3, 3);
  runner.BuildTableLines(0, 1, false);
  Lines expected{kDefaultTable};
  for (int row = 0; row < 2; ++row) {
    expected.push_back("<tr>");
    for (int column = 0; column < 3; ++column) {
      expected.push_back(kDefaultCell);
      expected.push_back(Thumb(row * 3 + column));
    }
    expected.push_back("</tr>");
  }
  expected.insert(expected.end(),
                  {"<tr>", kDefaultCell, "</td>", kDefaultCell, "</td>", kDefaultCell, "</td>", "</tr>", "</table>"});
  EXPECT_EQ(runner.outputLines, expected);
}

// Page 3 would start at picture 3 * 2 = 6 of 2, so not even a row of empty cells is made.
TEST_F(TablePage, APageBeyondThePicturesHasOnlyItsTableTags) {
  Layout(2, 2, 1);
  runner.BuildTableLines(3, 4, false);
  EXPECT_EQ(runner.outputLines, (Lines{kDefaultTable, "</table>"}));
}

TEST_F(TablePage, TableAndCellTagsFollowTheSizes) {
  struct Case {
    std::string width, height;
    bool proportional;
    std::string table, cell;
  };
  const std::string rest = "border=0 bordercolor=#000000 cellspacing=1 cellpadding=1 align=center>";
  const Case cases[] = {
      {"600", "", true, "<table width=600 " + rest, "<td width=150 align=center valign=middle >"},
      {"100%", "", true, "<table width=100% " + rest, "<td width=25% align=center valign=middle >"},
      {"", "300", true, "<table height=300 " + rest, "<td height=100 align=center valign=middle >"},
      {"80%", "90%", true, "<table width=80% height=90% " + rest,
       "<td width=20% height=30% align=center valign=middle >"},
      {"", "", true, "<table " + rest, "<td align=center valign=middle >"},
      {"600", "300", false, "<table width=600 height=300 " + rest,
       "<td width=120 height=90 align=center valign=middle >"},
  };
  // With 4 columns and 3 rows, proportional cells take their share of the table: 600 / 4 = 150,
  // 300 / 3 = 100, 90% / 3 = 30%. A side without a table size gets no cell size either, although
  // cellWidth and cellHeight are set. Only the last case, which is not proportional, uses 120 and
  // 90.
  for (const auto& c : cases) {
    Layout(1, 4, 3);
    runner.runSettings.tableWidth = c.width;
    runner.runSettings.tableHeight = c.height;
    runner.runSettings.proportionalCells = c.proportional;
    runner.runSettings.cellWidth = 120;
    runner.runSettings.cellHeight = 90;
    runner.BuildTableLines(0, 1, false);
    ASSERT_GE(runner.outputLines.size(), 3u);
    EXPECT_EQ(runner.outputLines[0], c.table);
    EXPECT_EQ(runner.outputLines[2], c.cell);
  }
}

TEST_F(TablePage, ThumbnailsLinkToTheirLargePages) {
  Layout(2, 2, 1);
  runner.runSettings.templatePath = "/t/album.html";
  runner.runSettings.linkTarget = "LargePicture";
  runner.largeImageNames = {"sea.jpeg", "sky.png"};
  runner.BuildTableLines(0, 1, true);
  // The page name joins the stem of the large picture with the extension of the template: sea.jpeg
  // and album.html give sea.html.
  EXPECT_EQ(runner.outputLines[3],
            "<a href='largepages/sea.html' target='LargePicture'><img src='images/thumbnails/t0.jpg' border=0 vspace=0 "
            "hspace=0></a></td>");
  // A thumbnail without a large picture is shown without a link.
  runner.largeImageNames = {"sea.jpeg"};
  runner.BuildTableLines(0, 1, true);
  // Entry 5 is the content of the second cell, after table, row, and two entries for the first
  // cell.
  EXPECT_EQ(runner.outputLines[5], Thumb(1));
}

TEST_F(TablePage, TextNavigationLinksToTheNeighbourPages) {
  Layout(3, 1, 1);
  runner.runSettings.navigationKind = NavigationKind::Text;
  runner.BuildTableLines(1, 3, false);
  // The navigation is a table of its own after the thumbnails, so it is read from the end: 8 lines
  // with two cells, 6 with one, 4 with none.
  const Lines navigation(runner.outputLines.end() - 8, runner.outputLines.end());
  EXPECT_EQ(navigation,
            (Lines{"<table border=0 cellspacing=1 cellpadding=5 align=center>", "<tr>",
                   "<td align=center valign=center>", "<a href='album0.htm'>Previous</a></td>",
                   "<td align=center valign=center>", "<a href='album2.htm'>Next</a></td>", "</tr>", "</table>"}));
}

TEST_F(TablePage, PictureNavigation) {
  Layout(3, 1, 1);
  auto& s = runner.runSettings;
  s.navigationKind = NavigationKind::Picture;
  // Only the file name of the button goes into the link, with its case kept: /b/Prev.GIF becomes
  // images/nav/Prev.GIF.
  s.previousImagePath = "/b/Prev.GIF";
  s.nextImagePath = "/b/next.gif";
  runner.BuildTableLines(0, 3, false);
  const Lines first(runner.outputLines.end() - 6, runner.outputLines.end());
  EXPECT_EQ(first, (Lines{"<table border=0 cellspacing=1 cellpadding=5 align=center>", "<tr>",
                          "<td align=center valign=center>",
                          "<a href='album1.htm'><img src='images/nav/next.gif' border=0 vspace=0 hspace=0></a></td>",
                          "</tr>", "</table>"}));
  runner.BuildTableLines(2, 3, false);
  EXPECT_EQ(runner.outputLines[runner.outputLines.size() - 3],
            "<a href='album1.htm'><img src='images/nav/Prev.GIF' border=0 vspace=0 hspace=0></a></td>");
  // No next button picture: no next cell, even on the first page.
  s.nextImagePath.clear();
  // A cell needs both a neighbour page and a button. The first page has no previous page and now
  // no next button, so an empty row remains.
  runner.BuildTableLines(0, 3, false);
  EXPECT_EQ(Lines(runner.outputLines.end() - 4, runner.outputLines.end()),
            (Lines{"<table border=0 cellspacing=1 cellpadding=5 align=center>", "<tr>", "</tr>", "</table>"}));
}

// One picture per page follows from 1 * 1, so page 1 shows picture 1.
TEST_F(TablePage, ColumnsOrRowsOfZeroCountAsOne) {
  Layout(2, 0, 0);
  runner.BuildTableLines(1, 2, false);
  EXPECT_EQ(runner.outputLines, (Lines{kDefaultTable, "<tr>", kDefaultCell, Thumb(1), "</tr>", "</table>"}));
}

}  // namespace
}  // namespace velmor
