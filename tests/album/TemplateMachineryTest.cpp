/*
 * Tests the single steps by which an album runner turns a template into page files, each called
 * directly and without a whole run. ReadTemplate fills the template lines, SplitAtTag divides them
 * into head and tail lines around the album tag, and WritePageFile joins head, output and tail
 * into one file. The steps hand their results on through public lists of the runner, so a test can
 * either call the step before or fill the lists itself. The other tests cover the folders, the
 * listing of exported pictures and the page count.
 */
#include <filesystem>

#include "EngineFixture.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

using test::Lines;

// Split does the first two steps in their needed order: SplitAtTag works on the lines that
// ReadTemplate has left in the runner, not on the file.
class TemplateMachinery : public test::RunnerTest {
 protected:
  void Split(const std::string& content) {
    runner.ReadTemplate(dir.write("t.htm", content));
    runner.SplitAtTag(kAlbumTag);
  }
};

// These are the values of a runner that no wizard has filled in. They differ from the wizard's own
// defaults: cell spacing is 1 here but 0 in the table records, and rows and columns are 0, which
// PageCount has to cope with.
TEST_F(TemplateMachinery, DefaultsOfTheRunSettings) {
  const AlbumRunSettings& s = runner.runSettings;
  EXPECT_EQ(s.columns, 0);
  EXPECT_EQ(s.rows, 0);
  EXPECT_EQ(s.cellSpacing, 1);
  EXPECT_EQ(s.cellPadding, 1);
  EXPECT_EQ(s.tableBorder, 0);
  EXPECT_EQ(s.tableBorderColor, 0u);
  EXPECT_EQ(s.horizontalAlignWord, "center");
  EXPECT_EQ(s.verticalAlignWord, "middle");
  EXPECT_EQ(s.previewThumbWidth, 50);
  EXPECT_EQ(s.previewThumbHeight, 50);
  EXPECT_EQ(s.previousText, "Previous");
  EXPECT_EQ(s.nextText, "Next");
  EXPECT_EQ(s.upText, "Up");
  EXPECT_EQ(s.previousImagePath, ProgramFolder() + "img/prev.gif");
  EXPECT_EQ(s.nextImagePath, ProgramFolder() + "img/next.gif");
  EXPECT_EQ(s.upImagePath, ProgramFolder() + "img/up.gif");
  EXPECT_TRUE(s.proportionalCells);
  EXPECT_EQ(s.cellWidth, 100);
  EXPECT_EQ(s.cellHeight, 100);
  EXPECT_EQ(s.navigationKind, NavigationKind::None);
  EXPECT_TRUE(s.templatePath.empty() && s.albumTitle.empty() && s.tableWidth.empty() && s.tableHeight.empty() &&
              s.linkTarget.empty());
}

// Line ends of either kind are taken off, so three line breaks in a row leave no empty entry. The
// second read shows that a missing file clears the lines of the template before it and gives no
// message.
TEST_F(TemplateMachinery, ReadTemplateDropsBlankLinesAndLeavesNothingForAMissingFile) {
  runner.ReadTemplate(dir.write("t.htm", "<html>\r\n\r\n\r\n<body>\n\n</html>"));
  EXPECT_EQ(runner.templateLines, (Lines{"<html>", "<body>", "</html>"}));
  runner.ReadTemplate(dir.file("missing.htm"));
  EXPECT_TRUE(runner.templateLines.empty());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TemplateMachinery, TagTestIgnoresCase) {
  runner.templateLines = {"<html>", "<BODY><Velmor_FA></BODY>"};
  EXPECT_TRUE(runner.TemplateHasTag(kAlbumTag));
  EXPECT_FALSE(runner.TemplateHasTag(kAlbumTitleTag));
}

TEST_F(TemplateMachinery, SplittingAtTheTag) {
  struct Case {
    std::string content;
    Lines head, tail;
  };
  const Case cases[] = {
      // The tag between two other tags: each half on a line of its own.
      {"<html>\n<body><velmor_fa></body>\n</html>", {"<html>", "<body>"}, {"</body>", "</html>"}},
      // The tag on a line of its own: an empty line before and after the table.
      {"<html>\n<velmor_fa>\n</html>", {"<html>", ""}, {"", "</html>"}},
      // Capitals split like lower case; the text keeps its case.
      {"<p>A<VELMOR_FA>B</p>", {"<p>A"}, {"B</p>"}},
      // Only the first tag of a line counts.
      {"a<velmor_fa>b<velmor_fa>c", {"a"}, {"b<velmor_fa>c"}},
      // A second tag line: its head goes to the end of the head lines.
      {"1\n2<velmor_fa>3\n4\n5<velmor_fa>6\n7", {"1", "2", "5"}, {"3", "4", "6", "7"}},
      // No tag: nothing.
      {"<html>\n</html>", {}, {}},
  };
  // One runner serves all the cases, so each split must start with empty lists. The last case
  // proves it: without a tag both lists come out empty, though the case before has filled them.
  for (const auto& c : cases) {
    Split(c.content);
    EXPECT_EQ(runner.headLines, c.head) << c.content;
    EXPECT_EQ(runner.tailLines, c.tail) << c.content;
  }
}

// Unlike the album tag, the title tag is matched in lower case only, so the capital one stays.
// Each call replaces one tag per line: the first gives "Sea" and leaves the second tag of the
// title line, which the call with an empty title then removes.
TEST_F(TemplateMachinery, AlbumTitleReplacesTheFirstLowerCaseTagOfEachLine) {
  Split("<title><album_title> - <album_title></title>\n<velmor_fa>\n<h1><ALBUM_TITLE></h1><album_title>");
  runner.ReplaceAlbumTitle("Sea");
  EXPECT_EQ(runner.headLines, (Lines{"<title>Sea - <album_title></title>", ""}));
  EXPECT_EQ(runner.tailLines, (Lines{"", "<h1><ALBUM_TITLE></h1>Sea"}));
  runner.ReplaceAlbumTitle("");
  EXPECT_EQ(runner.headLines[0], "<title>Sea - </title>");
}

TEST_F(TemplateMachinery, PageFileEndsEveryLineWithCrLfAndReplacesAnOldFile) {
  runner.headLines = {"<html>", "<body>"};
  runner.outputLines = {"<table>", "</table>"};
  runner.tailLines = {"</body>"};
  // The old file is far longer than the new page, so any rest of it would show up in the
  // comparison.
  const std::string path = dir.write("page.htm", std::string(5000, 'x'));
  EXPECT_TRUE(runner.WritePageFile(path));
  EXPECT_EQ(test::ReadText(path), "<html>\r\n<body>\r\n<table>\r\n</table>\r\n</body>\r\n");
  EXPECT_FALSE(runner.WritePageFile(dir.file("no/such/folder/page.htm")));
}

// The second call runs over folders that are there already and just adds the others, so a repeated
// album run can use the same destination.
TEST_F(TemplateMachinery, AlbumFoldersOneLevelEach) {
  runner.MakeAlbumFolders(dir.path(), false, false);
  EXPECT_TRUE(IsFolder(dir.file("images/thumbnails")));
  EXPECT_FALSE(PathExists(dir.file("images/largeimages")));
  EXPECT_FALSE(PathExists(dir.file("images/nav")));
  EXPECT_FALSE(PathExists(dir.file("largepages")));
  runner.MakeAlbumFolders(dir.path(), true, true);
  EXPECT_TRUE(IsFolder(dir.file("images/largeimages")));
  EXPECT_TRUE(IsFolder(dir.file("images/nav")));
  EXPECT_TRUE(IsFolder(dir.file("largepages")));
  // Parents are not made.
  runner.MakeAlbumFolders(dir.file("a/b"), true, true);
  EXPECT_FALSE(PathExists(dir.file("a")));
}

TEST_F(TemplateMachinery, ExportedFilesAreListedInCaseBlindOrder) {
  dir.write("images/thumbnails/b.jpg", "");
  dir.write("images/thumbnails/A.jpg", "");
  dir.write("images/thumbnails/c.jpg", "");
  dir.write("images/largeimages/x.jpg", "");
  // A name left from an earlier listing must go. With large pictures off the list ends up empty,
  // even though x.jpg lies in the folder.
  runner.largeImageNames = {"stale.jpg"};
  runner.ListExported(dir.path(), false);
  EXPECT_EQ(runner.thumbnailNames, (Lines{"A.jpg", "b.jpg", "c.jpg"}));
  EXPECT_TRUE(runner.largeImageNames.empty());
  runner.ListExported(dir.path(), true);
  EXPECT_EQ(runner.largeImageNames, (Lines{"x.jpg"}));
}

// The count is pictures divided by columns times rows, rounded up: 7 pictures at 2 x 3 = 6 a page
// need 2 pages, and no pictures need none. With 0 columns and 2 rows a page holds 1 x 2 pictures,
// so 3 pictures take 2 pages.
TEST_F(TemplateMachinery, PageCount) {
  struct Case {
    int pictures, columns, rows, pages;
  };
  const Case cases[] = {{7, 2, 3, 2},
                        {6, 2, 3, 1},
                        {0, 2, 3, 0},
                        {1, 1, 1, 1},
                        {5, 3, 1, 2},
                        // Below 1 counts as 1: no division by zero.
                        {3, 0, 2, 2},
                        {3, 2, 0, 2},
                        {3, 0, 0, 3}};
  for (const auto& c : cases) {
    // The number of thumbnail names is the number of pictures for the count, so no files are
    // needed.
    runner.thumbnailNames = test::NumberedNames("p", c.pictures);
    runner.runSettings.columns = c.columns;
    runner.runSettings.rows = c.rows;
    EXPECT_EQ(runner.PageCount(), c.pages) << c.pictures << " in " << c.columns << " x " << c.rows;
  }
}

}  // namespace
}  // namespace velmor
