/*
 * Pins down the text of the large pages a runner writes. Each test adjusts the settings or the run
 * prepared in SetUp, calls WriteLargePage for a picture's index and checks the page read back from
 * the album's "largepages" folder. Whole pages are compared where layout matters, single links
 * where only a rule does.
 */
#include "EngineFixture.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

using test::Lines;

class LargePage : public test::RunnerTest {
 protected:
  void SetUp() override {
    auto& s = runner.runSettings;
    // The tag stands alone on its line, so the expected pages have an empty line before and after
    // the generated part.
    s.templatePath = dir.write("tpl/album.htm", "<html><title><album_title></title>\n<velmor_fa>\n</html>");
    s.albumTitle = "Trip";
    // Two columns by three rows put six pictures on an album page, which the up link test counts
    // on.
    s.columns = 2;
    s.rows = 3;
    s.previousImagePath = "/b/prev.gif";
    s.nextImagePath = "/b/next.gif";
    s.upImagePath = "/b/up.GIF";
    runner.largeImageNames = {"p1.jpg", "p2.jpg", "p3.jpg"};
    runner.pageNames = {"album01.htm"};
    // Written for the sake of its folder, where the pages go.
    dir.write("album/largepages/.keep", "");
    run.templatePath = s.templatePath;
    run.destination = dir.file("album");
  }
  std::string Page(const std::string& name) { return test::ReadText(dir.file("album/largepages/" + name)); }

  LargePageRun run;
};

// Stops inside the image address, so that each test adds its own picture name.
const char* const kHead = "<html><title>Trip</title>\r\n\r\n<img src='../images/largeimages/";
const char* const kNavigationStart =
    "<br>\r\n<table align=center cellpadding=3 cellspacing=1 borderwidth=0>\r\n<tr>\r\n";
const char* const kEnd = "</tr>\r\n</table>\r\n\r\n</html>\r\n";
const char* const kCell = "<td align=center valign=center>\r\n";

TEST_F(LargePage, TextNavigationWithUpLink) {
  run.showNavigation = true;
  run.navigationKind = NavigationKind::Text;
  run.targetAllowsUp = true;
  for (size_t i = 0; i < 3; ++i) runner.WriteLargePage(i, 3, run);
  EXPECT_EQ(Page("p2.htm"), std::string(kHead) + "p2.jpg'></td>\r\n" + kNavigationStart + kCell +
                                "<a href='p1.htm'>Previous</a></td>\r\n" + kCell +
                                "<a href='../album01.htm'>Up</a></td>\r\n" + kCell +
                                "<a href='p3.htm'>Next</a></td>\r\n" + kEnd);
  // The first picture has nothing before it, so its row starts with the up cell.
  EXPECT_EQ(Page("p1.htm"), std::string(kHead) + "p1.jpg'></td>\r\n" + kNavigationStart + kCell +
                                "<a href='../album01.htm'>Up</a></td>\r\n" + kCell +
                                "<a href='p2.htm'>Next</a></td>\r\n" + kEnd);
}

TEST_F(LargePage, PictureNavigationAndTheUpLinkRules) {
  run.showNavigation = true;
  run.navigationKind = NavigationKind::Picture;
  run.targetAllowsUp = true;
  // Index 2 of 3 is the last picture: no next cell is expected.
  runner.WriteLargePage(2, 3, run);
  EXPECT_EQ(Page("p3.htm"),
            std::string(kHead) + "p3.jpg'></td>\r\n" + kNavigationStart + kCell +
                "<a href='p2.htm'><img src='../images/nav/prev.gif' border=0 vspace=0 hspace=0></a></td>\r\n" + kCell +
                "<a href='../album01.htm'><img src='../images/nav/up.GIF' border=0 vspace=0 "
                "hspace=0></a></td>\r\n" +
                kEnd);
  // No up button picture, or a target in another window: no up cell.
  runner.runSettings.upImagePath.clear();
  runner.WriteLargePage(1, 3, run);
  EXPECT_EQ(Page("p2.htm").find("album01.htm"), std::string::npos);
  // The button is back, so only the target can suppress the up cell now.
  runner.runSettings.upImagePath = "/b/up.gif";
  run.targetAllowsUp = false;
  runner.WriteLargePage(1, 3, run);
  EXPECT_EQ(Page("p2.htm").find("album01.htm"), std::string::npos);
  // Shows that the rest of the navigation is still there; an empty page would pass the check
  // above.
  EXPECT_NE(Page("p2.htm").find("p3.htm"), std::string::npos);
}

TEST_F(LargePage, WithoutNavigationThePageIsHeadPictureAndTail) {
  runner.WriteLargePage(0, 3, run);
  EXPECT_EQ(Page("p1.htm"), std::string(kHead) + "p1.jpg'></td>\r\n\r\n</html>\r\n");
}

TEST_F(LargePage, TemplateWithoutTagGivesOnlyTheGeneratedLines) {
  run.templatePath = dir.write("tpl/plain.htm", "<html>\n</html>");
  runner.WriteLargePage(0, 3, run);
  EXPECT_EQ(Page("p1.htm"), "<img src='../images/largeimages/p1.jpg'></td>\r\n");
  runner.runSettings.templatePath.clear();  // the album template names the pages' extension
  // A new name, since p1.htm already exists from the first half.
  runner.largeImageNames = {"x.jpg"};
  runner.WriteLargePage(0, 1, run);
  EXPECT_FALSE(PathExists(dir.file("album/largepages/x.htm")));
}

TEST_F(LargePage, UpLinkNamesThePageThatHoldsThePicture) {
  runner.largeImageNames = test::NumberedNames("p", 12);
  runner.pageNames = {"a.htm", "b.htm"};
  run.showNavigation = true;
  run.navigationKind = NavigationKind::Text;
  run.targetAllowsUp = true;
  // Names count from p0, so index 7 is p7.jpg; 7 / 6 = 1 makes its page the second, b.htm.
  runner.WriteLargePage(7, 12, run);
  EXPECT_NE(Page("p7.htm").find("<a href='../b.htm'>Up</a></td>"), std::string::npos);
  // More large pictures than the pages hold: the up link leads to the last page.
  runner.WriteLargePage(11, 12, run);
  EXPECT_NE(Page("p11.htm").find("<a href='../b.htm'>Up</a></td>"), std::string::npos);
  // No album page at all: no up cell.
  runner.pageNames.clear();
  // Overwrites the p7.htm that had an up link, so a page left unwritten would fail the check.
  runner.WriteLargePage(7, 12, run);
  EXPECT_EQ(Page("p7.htm").find("Up</a>"), std::string::npos);
}

TEST_F(LargePage, PageNameTakesTheAlbumTemplatesExtension) {
  runner.runSettings.templatePath = dir.write("tpl/album.html", "<velmor_fa>");
  runner.largeImageNames = {"sea.jpeg"};
  // The run's own template still ends in ".htm", so the ending can only come from the album
  // template in the settings.
  EXPECT_EQ(runner.LargePageName(0), "sea.html");
  runner.WriteLargePage(0, 1, run);
  EXPECT_TRUE(PathExists(dir.file("album/largepages/sea.html")));
}

}  // namespace
}  // namespace velmor
