/*
 * Checks how AlbumRunner replaces the tags of a user's own template, both on album pages and on
 * large pages. Tests set templateLines and the name lists, call SubstitutePageTags or
 * SubstituteLargeTags, and compare outputLines. The two are tied together by largePageTemplates:
 * link tags on album pages enter a template name for their picture, and navigation on large pages
 * goes only to pictures that have one. Tables of cases reuse one runner, so what a case leaves in
 * that list is there for the next.
 */
#include "EngineFixture.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

using test::Lines;
using test::NumberedNames;

// The count is the highest n for which all of <pic1> to <picn> occur; the first gap ends it.
// <pic10> is not taken for <pic1>, so the fifth case stops at 1.
TEST(TagLanguageCount, CountsPictureTagsInUnbrokenOrder) {
  struct Case {
    Lines lines;
    int expected;
  };
  const Case cases[] = {
      {{"<pic1>", "<pic2>", "<pic3>"}, 3},
      {{"<pic1>", "<pic3>"}, 1},   // <pic3> needs <pic2>
      {{"<pic2>", "<pic3>"}, 0},   // no <pic1>
      {{"a <PIC2> b <Pic1>"}, 2},  // any case, anywhere, one line
      {{"<pic1>", "<pic10>", "<pic11>"}, 1},
      {{}, 0},
  };
  RecordingPrompter prompter;
  AlbumRunner runner(prompter, AlbumRunSettings::Defaults());
  for (const Case& c : cases) {
    runner.templateLines = c.lines;
    EXPECT_EQ(runner.CountPictureTags(), c.expected) << ::testing::PrintToString(c.lines);
  }
}

// An album of 7 thumbnails and large pictures on 3 pages, from the template album.htm.
class TagLanguage : public test::RunnerTest {
 protected:
  // largePageTemplates has one entry for each large picture, at the same index. An empty entry
  // means that no link has named a template for it yet.
  void SetUp() override {
    runner.runSettings.templatePath = "/t/album.htm";
    runner.thumbnailNames = NumberedNames("t", 7);
    runner.largeImageNames = NumberedNames("l", 7);
    runner.largePageTemplates = Lines(7);
    runner.pageNames = {"p01.htm", "p02.htm", "p03.htm"};
  }
};

// Place n on a page stands for picture pageIndex * perPage + n - 1: <link1> on page 1 with 3 per
// page is 1 * 3 + 0, l3. A picture number is looked for below the line that held the number before
// it, which explains the first two cases. A link tag ends at the first ">", so "A<link3:x>B>C"
// leaves "AB>C".
TEST_F(TagLanguage, AlbumPageTags) {
  struct Case {
    const char* name;
    Lines lines;
    int pageIndex;
    int perPage;
    bool largePages;
    Lines expected;
    size_t messages;
  };
  const Case cases[] = {
      {"two picture tags on one line: only the first is found",
       {"<pic1> <pic2>"},
       0,
       2,
       true,
       {"images/thumbnails/t0.jpg <pic2>"},
       0},
      {"a picture tag before a lower number stays",
       {"<pic2>", "x", "<pic1>"},
       0,
       2,
       true,
       {"<pic2>", "x", "images/thumbnails/t0.jpg"},
       0},
      {"any case except page numbers",
       {"<PIC1>", "<NavNext>", "<PageNum> <pagenum>", "<TOTALPAGES> <totalpages>"},
       0,
       1,
       true,
       {"images/thumbnails/t0.jpg", "p02.htm", "<PageNum> 1", "<TOTALPAGES> 3"},
       0},
      {"the last page runs out of pictures",
       {"<pic1>", "<pic2>", "<pic3>"},
       2,
       3,
       true,
       {"images/thumbnails/t6.jpg", "", ""},
       0},
      {"no previous page on the first", {"[<navprev>|<navnext>]"}, 0, 3, true, {"[|p02.htm]"}, 0},
      {"no next page on the last", {"[<navprev>|<navnext>]"}, 2, 3, true, {"[p02.htm|]"}, 0},
      {"first occurrence per line",
       {"<navnext><NAVNEXT>", "<pagenum>-<pagenum>", "<totalpages><totalpages>"},
       0,
       3,
       true,
       {"p02.htm<NAVNEXT>", "1-<pagenum>", "3<totalpages>"},
       0},
      {"a link to the second picture", {"<a href='<link2:big.htm>'>"}, 0, 3, true, {"<a href='largepages/l1.htm'>"}, 0},
      {"a link in capitals", {"<LINK1:Big.Htm>"}, 1, 3, true, {"largepages/l3.htm"}, 0},
      {"a link past the last picture goes", {"A<link3:x>B>C"}, 2, 3, true, {"AB>C"}, 0},
      {"a link without its end is left, once per tag and line",
       {"<link1:big.htm", "<link1:big.htm <link1:x", "<link2:x"},
       0,
       2,
       true,
       {"<link1:big.htm", "<link1:big.htm <link1:x", "<link2:x"},
       3},
      {"links stay while large pictures are off", {"<link1:big.htm>"}, 0, 1, false, {"<link1:big.htm>"}, 0},
      {"link numbers beyond the pictures per page stay", {"<link2:big.htm>"}, 0, 1, true, {"<link2:big.htm>"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    runner.templateLines = c.lines;
    runner.SubstitutePageTags(3, c.pageIndex, c.perPage, false, c.largePages);
    EXPECT_EQ(runner.outputLines, c.expected);
    // An unfinished link is reported once for its tag on each line. The second line of that case
    // has <link1 twice but adds one message, which makes three in all.
    ASSERT_EQ(prompter.messages.size(), c.messages);
    for (const auto& message : prompter.messages) EXPECT_EQ(message.text, " Error on page,  '>' expected");
  }
}

TEST_F(TagLanguage, LinksNameTheLargePageTemplates) {
  runner.templateLines = {"<link2:Big.htm>", "<link1:one.htm> <link2:second.htm>", "<link3:x"};
  runner.SubstitutePageTags(3, 0, 3, false, true);
  // The text between the prefix and ">" is kept as written; a later link to the same
  // picture names its template anew.
  EXPECT_EQ(runner.largePageTemplates, (Lines{"one.htm", "second.htm", "", "", "", "", ""}));
  // Two link tags on one line are both replaced. The address is built from the large picture's
  // name; the name in the tag goes only into largePageTemplates.
  EXPECT_EQ(runner.outputLines, (Lines{"largepages/l1.htm", "largepages/l0.htm largepages/l1.htm", "<link3:x"}));
}

TEST_F(TagLanguage, ThumbnailWithoutLargePictureLosesItsLink) {
  // Thumbnails outnumber large pictures here, so the third one has no entry in either list. Its
  // link is replaced by nothing, and largePageTemplates must not grow.
  runner.largeImageNames = NumberedNames("l", 2);
  runner.largePageTemplates = Lines(2);
  runner.templateLines = {"<pic1> <link1:a.htm>", "<pic2> <link2:a.htm>", "<pic3> <link3:a.htm>"};
  runner.SubstitutePageTags(3, 0, 3, false, true);
  EXPECT_EQ(runner.outputLines, (Lines{"images/thumbnails/t0.jpg largepages/l0.htm",
                                       "images/thumbnails/t1.jpg largepages/l1.htm", "images/thumbnails/t2.jpg "}));
  EXPECT_EQ(runner.largePageTemplates, (Lines{"a.htm", "a.htm"}));
}

TEST_F(TagLanguage, PreviewShowsTheSamplePictureAndPageOneOfOne) {
  runner.templateLines = {"<pic1><pic2>",           "<PIC2>",          "<navprev> <navnext>",
                          "<pagenum>/<totalpages>", "<link1:big.htm>", "<link2:big"};
  // The flag for large pages is on, but a preview leaves links and page navigation as written,
  // reports no unfinished link and enters no template. Picture tags show the sample whatever their
  // number.
  runner.SubstitutePageTags(1, 0, 10, true, true);
  const std::string sample = ProgramFolder() + "img/prv.jpg";
  EXPECT_EQ(runner.outputLines,
            (Lines{sample + "<pic2>", sample, "<navprev> <navnext>", "1/1", "<link1:big.htm>", "<link2:big"}));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(runner.largePageTemplates, Lines(7));
}

TEST_F(TagLanguage, LargePageTags) {
  runner.largeImageNames = {"a.jpg", "b.jpeg", "c.jpg", "d.png"};
  runner.largePageTemplates = {"", "big.htm", "", "big.htm"};
  runner.templateLines = {"<img src='../images/largeimages/<LARGE>'> <large>", "[<navprev>|<NavNext>]",
                          "<pic1> <pagenum> <link1:x.htm>"};
  struct Case {
    int picture;
    Lines expected;
  };
  // Only b and d have a template, so the next page after b is d and c is skipped. Picture a has
  // none itself, and the search from it still finds b. Album tags such as <pic1> are not touched
  // on a large page.
  const Case cases[] = {
      {1, {"<img src='../images/largeimages/b.jpeg'> <large>", "[|d.htm]", "<pic1> <pagenum> <link1:x.htm>"}},
      {3, {"<img src='../images/largeimages/d.png'> <large>", "[b.htm|]", "<pic1> <pagenum> <link1:x.htm>"}},
      {0, {"<img src='../images/largeimages/a.jpg'> <large>", "[|b.htm]", "<pic1> <pagenum> <link1:x.htm>"}},
  };
  for (const Case& c : cases) {
    runner.SubstituteLargeTags(c.picture, 4);
    EXPECT_EQ(runner.outputLines, c.expected) << "picture " << c.picture;
  }
}

TEST_F(TagLanguage, FindLinkedNeighbour) {
  runner.largePageTemplates = {"", "big.htm", "", "big.htm", ""};
  struct Case {
    int picture;
    bool forward;
    int expected;
  };
  // The search starts beside the given picture and never returns the picture itself: from 1
  // forward it finds 3. The result is -1 when no template is left in that direction.
  const Case cases[] = {{0, true, 1},  {1, true, 3},   {3, true, -1},  {4, false, 3},
                        {3, false, 1}, {1, false, -1}, {0, false, -1}, {2, true, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(runner.FindLinkedNeighbour(c.picture, c.forward), c.expected)
        << "picture " << c.picture << (c.forward ? " forward" : " backward");
  }
  // With an empty list even a picture index past its end must give -1 and not read an entry.
  runner.largePageTemplates.clear();
  EXPECT_EQ(runner.FindLinkedNeighbour(0, true), -1);
  EXPECT_EQ(runner.FindLinkedNeighbour(2, false), -1);
}

}  // namespace
}  // namespace velmor
