/*
 * Runs the whole Simple album from pictures to finished pages and compares the pages with their
 * expected text, byte for byte in the main cases. The fixture prepares a record with one template
 * for both kinds of page; a test adjusts the record, adds pictures and calls Run, which keeps the
 * outcome for later checks. Further tests cover the split into pages, refusals with their
 * messages, and what the run leaves alone in the destination.
 */
#include "EngineFixture.h"
#include "PictureFiles.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

using test::Lines;

// The blank line after the head and the title used twice are both put to the test: the pages lose
// the first and have the second filled in at each place.
const char* const kTemplate =
    "<html>\n<head><title><album_title></title></head>\n\n<body>\n<h1><album_title></h1>\n<velmor_fa>\n</body>\n</"
    "html>\n";

class SimpleRun : public test::EngineTest {
 protected:
  void SetUp() override {
    simple.destinationFolder = dir.file("album");
    std::filesystem::create_directories(simple.destinationFolder);
    // Two columns and one row put two pictures on a page.
    simple.columns = 2;
    simple.rows = 1;
    simple.largeTemplatePath = dir.write("tpl/album.htm", kTemplate);
    simple.templatePath = simple.largeTemplatePath;
    simple.albumTitle = "Trip";
  }
  // The Simple run over the record as it stands; true when the album was made.
  bool Run() {
    // The record is copied at each call, so a test may change `simple` between runs; each run also
    // gets a job control of its own.
    JobControl job;
    outcome = RunSimpleAlbum(SimpleWizardRecords{simple}, pictures, prompter, job);
    return outcome.made;
  }
  void AddPictures(const Lines& names) {
    for (const auto& name : names) {
      ASSERT_TRUE(test::WritePicture(dir.file("src/" + name), 60, 40));
      ASSERT_TRUE(pictures.AddFile(dir.file("src/" + name)));
    }
  }
  std::string Album(const std::string& name) { return test::ReadText(dir.file("album/" + name)); }
  Lines Listed(const std::string& folder) {
    Lines names;
    for (const auto& entry : ListFolder(dir.file("album/" + folder))) names.push_back(entry.name);
    return names;
  }

  SimpleSettings simple;
  PictureList pictures;
  AlbumOutcome outcome;
};

// The empty line at the end is what precedes the table tag on its line, which is nothing; kTail
// starts with the matching empty rest after the tag. The blank line of the template is gone.
std::string Head() { return "<html>\r\n<head><title>Trip</title></head>\r\n<body>\r\n<h1>Trip</h1>\r\n\r\n"; }
const char* const kTail = "\r\n</body>\r\n</html>\r\n";
// Differs from kNavCell by the space before the closing bracket. The comparison is exact, so the
// two cannot be swapped.
const char* const kCell = "<td align=center valign=center >\r\n";
const char* const kNavCell = "<td align=center valign=center>\r\n";

TEST_F(SimpleRun, GoldenAlbumWithLargePages) {
  AddPictures({"a.jpg", "b.jpg", "c.jpg"});
  simple.useLargePreview = 1;
  ASSERT_TRUE(Run());
  EXPECT_TRUE(prompter.messages.empty());

  // Thumbnails count from 0 and large pictures from 1. The links on the pages have to bridge this:
  // the thumbnail a0.jpg leads to largepages/a1.htm.
  EXPECT_EQ(Listed("images/thumbnails"), (Lines{"a0.jpg", "b1.jpg", "c2.jpg"}));
  EXPECT_EQ(Listed("images/largeimages"), (Lines{"a1.jpg", "b2.jpg", "c3.jpg"}));
  // Three buttons appear although the test names no button pictures.
  EXPECT_EQ(Listed("images/nav"), (Lines{"next.gif", "prev.gif", "up.gif"}));
  // Three pictures at two to a page need two pages, numbered from 0.
  EXPECT_EQ(test::PagesIn(dir.file("album")), (Lines{"page0.htm", "page1.htm"}));
  EXPECT_EQ(outcome.firstPage, dir.file("album/page0.htm"));

  const std::string table = "<table border=1 bordercolor=#000000 cellspacing=2 cellpadding=5 align=center>\r\n";
  const std::string navTable = "<table border=0 cellspacing=1 cellpadding=5 align=center>\r\n<tr>\r\n";
  // The first page has only a next button; no empty cell is kept for a previous one.
  EXPECT_EQ(Album("page0.htm"),
            Head() + table + "<tr>\r\n" + kCell +
                "<a href='largepages/a1.htm' target='_self'><img src='images/thumbnails/a0.jpg' border=0 vspace=0 "
                "hspace=0></a></td>\r\n" +
                kCell +
                "<a href='largepages/b2.htm' target='_self'><img src='images/thumbnails/b1.jpg' border=0 vspace=0 "
                "hspace=0></a></td>\r\n" +
                "</tr>\r\n</table>\r\n" + navTable + kNavCell +
                "<a href='page1.htm'><img src='images/nav/next.gif' border=0 vspace=0 hspace=0></a></td>\r\n" +
                "</tr>\r\n</table>\r\n" + kTail);
  // The third picture fills the first cell, and the second is opened and closed empty so that the
  // row keeps its two columns.
  EXPECT_EQ(Album("page1.htm"),
            Head() + table + "<tr>\r\n" + kCell +
                "<a href='largepages/c3.htm' target='_self'><img src='images/thumbnails/c2.jpg' border=0 vspace=0 "
                "hspace=0></a></td>\r\n" +
                kCell + "</td>\r\n</tr>\r\n</table>\r\n" + navTable + kNavCell +
                "<a href='page0.htm'><img src='images/nav/prev.gif' border=0 vspace=0 hspace=0></a></td>\r\n" +
                "</tr>\r\n</table>\r\n" + kTail);

  const std::string largeNav = "<br>\r\n<table align=center cellpadding=3 cellspacing=1 borderwidth=0>\r\n<tr>\r\n";
  // Large pages lie one folder down, so links to pictures and album pages start with ../, while a
  // neighbour such as b2.htm needs no path.
  EXPECT_EQ(Album("largepages/a1.htm"),
            Head() + "<img src='../images/largeimages/a1.jpg'></td>\r\n" + largeNav + kNavCell +
                "<a href='../page0.htm'><img src='../images/nav/up.gif' border=0 vspace=0 hspace=0></a></td>\r\n" +
                kNavCell +
                "<a href='b2.htm'><img src='../images/nav/next.gif' border=0 vspace=0 hspace=0></a></td>\r\n" +
                "</tr>\r\n</table>\r\n" + kTail);
  // Up leads to the page that shows the thumbnail: c is at position 2, and 2 / 2 gives page1.htm.
  // As the last picture it has no next button.
  EXPECT_EQ(Album("largepages/c3.htm"),
            Head() + "<img src='../images/largeimages/c3.jpg'></td>\r\n" + largeNav + kNavCell +
                "<a href='b2.htm'><img src='../images/nav/prev.gif' border=0 vspace=0 hspace=0></a></td>\r\n" +
                kNavCell +
                "<a href='../page1.htm'><img src='../images/nav/up.gif' border=0 vspace=0 hspace=0></a></td>\r\n" +
                "</tr>\r\n</table>\r\n" + kTail);
}

TEST_F(SimpleRun, FivePicturesInThreeColumnsOneRow) {
  AddPictures({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg"});
  simple.columns = 3;
  simple.useLargePreview = 1;
  ASSERT_TRUE(Run());
  // The number is joined straight to the stem, so p1 with number 0 reads p10.jpg and p5 with
  // number 4 reads p54.jpg.
  EXPECT_EQ(Listed("images/thumbnails"), (Lines{"p10.jpg", "p21.jpg", "p32.jpg", "p43.jpg", "p54.jpg"}));
  EXPECT_EQ(Listed("images/largeimages"), (Lines{"p11.jpg", "p22.jpg", "p33.jpg", "p44.jpg", "p55.jpg"}));
  // With three to a page, five pictures split into 3 and 2; the first page can only go forward and
  // the last only back.
  EXPECT_NE(Album("page0.htm").find("next.gif"), std::string::npos);
  EXPECT_EQ(Album("page0.htm").find("prev.gif"), std::string::npos);
  EXPECT_NE(Album("page1.htm").find("prev.gif"), std::string::npos);
  EXPECT_EQ(Album("page1.htm").find("next.gif"), std::string::npos);
}

TEST_F(SimpleRun, WithoutLargePicturesThumbnailsAreNotLinks) {
  AddPictures({"a.jpg"});
  ASSERT_TRUE(Run());
  // Without large pictures their folders are not even created, but the one for buttons is, though
  // a single page links to none.
  EXPECT_FALSE(PathExists(dir.file("album/images/largeimages")));
  EXPECT_FALSE(PathExists(dir.file("album/largepages")));
  EXPECT_TRUE(IsFolder(dir.file("album/images/nav")));
  // One page: a navigation table without cells.
  EXPECT_EQ(Album("page0.htm"),
            Head() + "<table border=1 bordercolor=#000000 cellspacing=2 cellpadding=5 align=center>\r\n<tr>\r\n" +
                kCell + "<img src='images/thumbnails/a0.jpg' border=0 vspace=0 hspace=0></td>\r\n" + kCell +
                "</td>\r\n</tr>\r\n</table>\r\n<table border=0 cellspacing=1 cellpadding=5 align=center>\r\n<tr>\r\n"
                "</tr>\r\n</table>\r\n" +
                kTail);
}

TEST_F(SimpleRun, TemplateWithoutTagGivesOnlyTheGeneratedLines) {
  AddPictures({"a.jpg"});
  // Has the title tag but not the one for the table, so there is no place for the generated lines
  // to go.
  simple.templatePath = dir.write("tpl/plain.htm", "<html><album_title></html>");
  ASSERT_TRUE(Run());
  const std::string page = Album("page0.htm");
  // Searching backwards from position 0 can match only at the very start, so this says that the
  // page begins with the table.
  EXPECT_EQ(page.rfind("<table border=1", 0), 0u);
  EXPECT_EQ(page.find("<html>"), std::string::npos);
}

TEST_F(SimpleRun, RefusalsAndTheirMessages) {
  struct Case {
    SourceKind kind;
    std::string folder;
    std::string message;
  };
  dir.write("texts/a.txt", "");
  std::filesystem::create_directories(dir.file("empty"));
  // A missing folder and one that exists without pictures are told apart by their messages; a text
  // file counts no more than an empty folder does. The first case relies on no picture having been
  // added yet.
  const Case cases[] = {
      {SourceKind::PictureList, "", "Picture list is empty"},
      {SourceKind::Folder, dir.file("missing"), "Selected folder is empty"},
      {SourceKind::Folder, dir.file("empty"), "Source folder doesn't contain any supported format"},
      {SourceKind::Folder, dir.file("texts"), "Source folder doesn't contain any supported format"},
  };
  for (const auto& c : cases) {
    prompter.messages.clear();
    simple.sourceKind = c.kind;
    simple.sourceFolder = c.folder;
    EXPECT_FALSE(Run());
    EXPECT_EQ(prompter.Texts(), (Lines{c.message}));
    EXPECT_FALSE(PathExists(dir.file("album/page0.htm")));
  }
  // An empty destination makes nothing anywhere.
  prompter.messages.clear();
  // The list must hold a picture by now, or the refusal could come from an empty list instead of
  // the destination.
  AddPictures({"a.jpg"});
  // The loop left the source set to a folder, so it has to be turned back to the list.
  simple.sourceKind = SourceKind::PictureList;
  simple.destinationFolder.clear();
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompter.Texts(), (Lines{"Destination folder doesn't exist"}));
}

TEST_F(SimpleRun, LeavesAPreviewPageInTheDestination) {
  AddPictures({"a.jpg"});
  // The file is there before the run, which must neither remove it nor fail because of it.
  dir.write("album/tmpprv.htm", "x");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(PathExists(dir.file("album/tmpprv.htm")));
}

}  // namespace
}  // namespace velmor
