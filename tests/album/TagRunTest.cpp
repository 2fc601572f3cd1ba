/*
 * Runs the tag-based album wizard from start to end on real files and compares the pages, pictures
 * and messages that come out. A test fills the wizard records, the picture list and a template
 * text, calls Run and reads the album folder back. Records, list and outcome live in the fixture,
 * so a test that runs more than once carries them over unless it resets them. Previews take
 * another path: engine.ShowPreview gets run settings made from the same records and writes beside
 * the template, not into the album.
 */
#include <filesystem>
#include <functional>
#include <regex>

#include "EngineFixture.h"
#include "PictureFiles.h"
#include "album/PictureRecord.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

using test::Lines;

// Keeps one small project below dir: pictures in src, templates in tpl and the result in album.
// The helpers take names relative to these places, so the tests can compare short names and not
// full paths.
class TagRun : public test::EngineTest {
 protected:
  // A run without a destination is refused, so the album folder is made here. Large pictures are
  // off until a test turns them on. A test that assigns fresh TagWizardRecords loses both settings
  // and has to set them again.
  void SetUp() override {
    records.folders.destinationFolder = dir.file("album");
    std::filesystem::create_directories(records.folders.destinationFolder);
    records.largeImages.useLargeImages = 0;
  }
  // Writes over the template of an earlier call, so a loop can try several texts. The tpl folder
  // matters as well: the names in link tags are looked up there, and tests put their large-page
  // templates beside this one.
  void UseTemplate(const std::string& text) { records.tagTemplate.templatePath = dir.write("tpl/template.htm", text); }
  // The Tag run over the records as they stand; true when the album was made.
  bool Run() {
    // Each run gets a new JobControl and replaces outcome, so checks on outcome see the last run
    // alone.
    JobControl job;
    outcome = RunTagAlbum(records, pictures, prompter, job);
    return outcome.made;
  }
  Lines Pages() { return test::PagesIn(dir.file("album")); }
  // Files are numbered from 0 but the album's counters start at 1, so the third picture, p2.jpg,
  // becomes p2_small_03.jpg. A failing ASSERT leaves this helper only, not the calling test, as a
  // fatal failure in gtest just returns from the function it stands in.
  void AddPictures(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string path = dir.file("src/p" + std::to_string(i) + ".jpg");
      ASSERT_TRUE(test::WritePicture(path, 16, 12));
      ASSERT_TRUE(pictures.AddFile(path));
    }
  }
  std::string Album(const std::string& name) { return test::ReadText(dir.file("album/" + name)); }
  // Folders are listed along with files, so "images" appears beside the pages. Comparing the whole
  // list also catches an entry that should not have been written.
  Lines Listed(const std::string& folder) {
    Lines names;
    for (const auto& entry : ListFolder(dir.file(folder))) names.push_back(entry.name);
    return names;
  }

  TagWizardRecords records;
  PictureList pictures;
  AlbumOutcome outcome;
};

// Each case starts from records that would give an album and then breaks one thing, so the single
// message expected can have only that cause.
TEST_F(TagRun, RefusalsEndTheRunWithTheirMessage) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* message;
  };
  // The functions are stored here but called in the loop, after the reset, so what they change is
  // still in place when Run starts.
  const Case cases[] = {
      {"no destination", [&] { records.folders.destinationFolder.clear(); }, "Destination folder doesn't exist"},
      {"a source folder that does not exist",
       [&] {
         records.folders.sourceKind = SourceKind::Folder;
         records.folders.sourceFolder = dir.file("nowhere");
       },
       "Selected folder is empty"},
      {"an empty picture list", [&] { pictures.Clear(); }, "Picture List is empty"},
      {"a template without picture tags", [&] { UseTemplate("<html><pic2>\n<link1:a.htm>\n</html>"); },
       "No tags found"},
      {"a template that cannot be read", [&] { records.tagTemplate.templatePath = dir.file("tpl/gone.htm"); },
       "No tags found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh records drop what the case before has set, such as the folder source or the cleared
    // destination. The prompter gathers messages over several runs, so it is emptied too;
    // otherwise the comparison with one line would fail from the second case on.
    records = TagWizardRecords();
    records.folders.destinationFolder = dir.file("album");
    records.largeImages.useLargeImages = 1;
    pictures.Clear();
    AddPictures(1);
    UseTemplate("<pic1>");
    prompter.messages.clear();
    c.setUp();
    EXPECT_FALSE(Run());
    EXPECT_EQ(prompter.Texts(), Lines{c.message});
  }
  // The pictures and the template are checked before anything is made.
  EXPECT_TRUE(Listed("album").empty());
}

// Neither text has a pic1 tag, and the second shows that pic2 alone is not enough. Large pictures
// and picture navigation are on, so their folders would show up in the album if the run made
// anything before refusing the template.
TEST_F(TagRun, ARefusedTemplateLeavesNothingBehind) {
  AddPictures(2);
  records.largeImages.useLargeImages = 1;
  records.navigation.navigationKind = NavigationKind::Picture;
  for (const char* text : {"<html>no tags</html>", "<pic2> without the first"}) {
    std::filesystem::remove_all(dir.file("album"));
    std::filesystem::create_directories(dir.file("album"));
    prompter.messages.clear();
    UseTemplate(text);
    EXPECT_FALSE(Run()) << text;
    EXPECT_EQ(prompter.Texts(), Lines{"No tags found"});
    EXPECT_TRUE(Listed("album").empty()) << text;
    EXPECT_EQ(outcome.picturesWritten, 0);
    EXPECT_TRUE(outcome.firstPage.empty());
  }
}

// Four picture tags put four pictures on a page, so ten pictures fill pages of 4, 4 and 2. The
// empty line in the template is dropped, as page 1 shows; the two empty lines on page 3 come from
// pic3 and pic4, which have no picture left. On page 1 navprev is empty, which leaves two spaces
// after "1/3".
TEST_F(TagRun, TenPicturesAndFourTagsGiveThreePages) {
  AddPictures(10);
  UseTemplate("<html>\n<pic1>\n<pic2>\n\n<pic3>\n<pic4>\n<pagenum>/<totalpages> <navprev> <navnext>\n</html>");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(Pages(), (Lines{"template01.htm", "template02.htm", "template03.htm"}));
  EXPECT_EQ(Album("template01.htm"),
            "<html>\r\nimages/thumbnails/p0_small_01.jpg\r\nimages/thumbnails/p1_small_02.jpg\r\n"
            "images/thumbnails/p2_small_03.jpg\r\nimages/thumbnails/p3_small_04.jpg\r\n1/3  template02.htm\r\n"
            "</html>\r\n");
  // The space at the end of the "3/3" line stood before navnext, which is empty on the last page.
  EXPECT_EQ(Album("template03.htm"),
            "<html>\r\nimages/thumbnails/p8_small_09.jpg\r\nimages/thumbnails/p9_small_10.jpg\r\n\r\n\r\n"
            "3/3 template02.htm \r\n</html>\r\n");
  // Large pictures off: no large pictures or pages; the record of the pictures written.
  EXPECT_EQ(Listed("album"),
            (Lines{PictureRecord::kFileName, "images", "template01.htm", "template02.htm", "template03.htm"}));
}

// A source with nothing but a text file still counts as a made album, with its folders and record
// but no page. Only an empty picture source is an error.
TEST_F(TagRun, UnsupportedFilesGiveNoPagesUntilAnEarlierThumbnailIsThere) {
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = dir.file("src");
  dir.write("src/notes.txt", "text");
  UseTemplate("<pic1>");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(Listed("album"), (Lines{PictureRecord::kFileName, "images"}));

  // A thumbnail of an earlier run, first in the listing, is picture 0 of the album.
  ASSERT_TRUE(test::WritePicture(dir.file("src/b.jpg"), 16, 12));
  // The second run exports b.jpg alone, so its counter is 01. The pages are filled from the
  // listing of the thumbnails folder, though, where a_old.jpg comes first: it takes page 1 and
  // pushes b_small_01.jpg to page 2.
  ASSERT_TRUE(test::WritePicture(dir.file("album/images/thumbnails/a_old.jpg"), 16, 12));
  ASSERT_TRUE(Run());
  EXPECT_EQ(Listed("album/images/thumbnails"), (Lines{"a_old.jpg", "b_small_01.jpg"}));
  EXPECT_EQ(Album("template01.htm"), "images/thumbnails/a_old.jpg\r\n");
  EXPECT_EQ(Album("template02.htm"), "images/thumbnails/b_small_01.jpg\r\n");
}

// One picture tag and two pictures give two pages, and each reports the unclosed tag, hence two
// equal messages. The tag stays in the page as written, while pic1 on the line before is still
// filled in.
TEST_F(TagRun, MissingLinkEndIsToldOncePerPageAndTheRunGoesOn) {
  AddPictures(2);
  records.largeImages.useLargeImages = 1;
  UseTemplate("<pic1>\nsee <link1:big.htm");
  ASSERT_TRUE(Run());
  EXPECT_EQ(prompter.Texts(), Lines(2, " Error on page,  '>' expected"));
  EXPECT_EQ(Album("template02.htm"), "images/thumbnails/p1_small_02.jpg\r\nsee <link1:big.htm\r\n");
  // No album page links to a picture: no large pages, but the large pictures are there.
  EXPECT_TRUE(Listed("album/largepages").empty());
  EXPECT_EQ(Listed("album/images/largeimages"), (Lines{"p0_big_01.jpg", "p1_big_02.jpg"}));
}

// The files outside.htm and sub/inner.htm do exist and hold text, so an empty page for them means
// that the name was turned down, not that the file was missing. Only the plain name big.htm, found
// beside the template, fills its page.
TEST_F(TagRun, LargePageTemplatesComeOnlyFromTheTemplateFolder) {
  AddPictures(6);
  records.largeImages.useLargeImages = 1;
  UseTemplate(
      "<pic1><link1:big.htm>\n<pic2><link2:../outside.htm>\n<pic3><link3:sub/inner.htm>\n<pic4><link4:..>\n"
      "<pic5><link5:.>\n<pic6><link6:missing.htm>");
  dir.write("tpl/big.htm", "big <large>");
  dir.write("outside.htm", "outside <large>");
  dir.write("tpl/sub/inner.htm", "inner <large>");
  ASSERT_TRUE(Run());
  EXPECT_EQ(Album("largepages/p0_big_01.htm"), "big p0_big_01.jpg\r\n");
  // Names that would lead elsewhere, and a template that cannot be read, give empty pages.
  for (int i = 1; i < 6; ++i) {
    // For i = 1 this gives largepages/p1_big_02.htm. The zero is part of the text, so the pattern
    // holds for picture numbers up to 9.
    const std::string page = "largepages/p" + std::to_string(i) + "_big_0" + std::to_string(i + 1) + ".htm";
    EXPECT_TRUE(PathExists(dir.file("album/" + page))) << page;
    EXPECT_EQ(Album(page), "") << page;
  }
}

// Every href and src of an album page resolves to a file of the album. An empty link, as
// <navprev> gives on the first page, refers to the page itself.
void ExpectLinksResolve(const std::string& page) {
  const std::string text = test::ReadText(page);
  // Only values in single quotes are matched, so templates used with this check must quote that
  // way. The count at the end catches a page in which the pattern finds nothing.
  const std::regex link("(href|src)='([^']*)'");
  int links = 0;
  // The count goes up in the loop header, so empty links, which are skipped by continue, are
  // counted as well.
  for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it, ++links) {
    const std::string target = (*it)[2];
    if (target.empty()) continue;
    // Targets are taken from the folder of the page, as a browser does: from largepages,
    // "../images" leads back to the album folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(page).parent_path() / target))
        << page << " links to " << target;
  }
  EXPECT_GT(links, 0) << page;
}

// Five pictures at two tags a page give three pages. The last one holds p4 alone, so its second
// picture and link become empty. Album pages name a large page with its folder, as in
// largepages/p4_big_05.htm, while large pages link to each other by bare file name because they
// share one folder.
TEST_F(TagRun, AlbumFromPictureFilesWithLinkedLargePages) {
  AddPictures(5);
  records.largeImages.useLargeImages = 1;
  records.navigation.navigationKind = NavigationKind::Picture;
  records.navigation.previousImagePath = dir.file("buttons/prev.gif");
  records.navigation.nextImagePath = dir.file("buttons/next.gif");
  // The buttons lie outside the album, but the template refers to images/nav, so the link check
  // passes only if the run has copied them there under their own names.
  ASSERT_TRUE(test::WritePicture(records.navigation.previousImagePath, 8, 8, kFormatGif));
  ASSERT_TRUE(test::WritePicture(records.navigation.nextImagePath, 8, 8, kFormatGif));
  UseTemplate(
      "<html><body>\n"
      "<a href='<NavPrev>'><img src='images/nav/prev.gif'></a> <a href='<navnext>'><img "
      "src='images/nav/next.gif'></a>\n"
      "<a href='<link1:big.htm>'><img src='<pic1>'></a>\n"
      "<a href='<LINK2:big.htm>'><img src='<PIC2>'></a>\n"
      "page <pagenum> of <totalpages>\n"
      "</body></html>");
  dir.write("tpl/big.htm",
            "<img src='../images/largeimages/<large>'>\n<a href='<navprev>'>previous</a> <a href='<navnext>'>next</a>\n"
            "<a href='../template01.htm'>album</a>");
  // A preview before the run lies beside the template; a stale one lies in the album.
  engine.ShowPreview(TagRunSettings(records));
  dir.write("album/tmpprv.htm", "stale");

  ASSERT_TRUE(Run());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(Pages(), (Lines{"template01.htm", "template02.htm", "template03.htm"}));
  EXPECT_EQ(Listed("album/largepages"),
            (Lines{"p0_big_01.htm", "p1_big_02.htm", "p2_big_03.htm", "p3_big_04.htm", "p4_big_05.htm"}));
  EXPECT_EQ(Album("template03.htm"),
            "<html><body>\r\n"
            "<a href='template02.htm'><img src='images/nav/prev.gif'></a> <a href=''><img "
            "src='images/nav/next.gif'></a>\r\n"
            "<a href='largepages/p4_big_05.htm'><img src='images/thumbnails/p4_small_05.jpg'></a>\r\n"
            "<a href=''><img src=''></a>\r\n"
            "page 3 of 3\r\n</body></html>\r\n");
  EXPECT_EQ(Album("largepages/p0_big_01.htm"),
            "<img src='../images/largeimages/p0_big_01.jpg'>\r\n<a href=''>previous</a> <a "
            "href='p1_big_02.htm'>next</a>\r\n<a href='../template01.htm'>album</a>\r\n");
  for (const std::string& page : Pages()) ExpectLinksResolve(dir.file("album/" + page));
  for (const std::string& page : Listed("album/largepages")) ExpectLinksResolve(dir.file("album/largepages/" + page));

  // The run removes the stale preview from the album and leaves the one beside the template alone.
  EXPECT_FALSE(PathExists(dir.file("album/tmpprv.htm")));
  EXPECT_TRUE(PathExists(dir.file("tpl/tmpprv.htm")));
}

TEST_F(TagRun, PreviewIsWrittenBesideTheTemplateAndShown) {
  engine.ShowPreview(TagRunSettings(records));  // no template yet: nothing
  EXPECT_TRUE(browser.navigations.empty());

  // Of the two picture tags on the first line only the first becomes the sample picture, while
  // PIC2 on a line of its own is replaced. The page numbers give 1/1; navigation and link tags
  // stay as written.
  UseTemplate("<pic1> <pic2>\n<PIC2>\n<navnext> <pagenum>/<totalpages> <link1:big.htm>");
  engine.ShowPreview(TagRunSettings(records));
  const std::string sample = ProgramFolder() + "img/prv.jpg";
  EXPECT_EQ(test::ReadText(dir.file("tpl/tmpprv.htm")),
            sample + " <pic2>\r\n" + sample + "\r\n<navnext> 1/1 <link1:big.htm>\r\n");
  EXPECT_EQ(browser.navigations, Lines{dir.file("tpl/tmpprv.htm")});
}

// The picture tags of a tag page go by the picture tags' numbers, those of a large page by
// its picture; a number beyond the page's pictures stays as written, a picture the last page
// lacks gives empty text; the srcset names the high-density copy only where there is one. In
// the preview every number is the sample picture.
TEST_F(TagRun, PictureTagsOfPagesAndLargePages) {
  // The caption holds a "<" to show that it is escaped in the alt text and in running text alike.
  ASSERT_TRUE(test::WritePhoto(dir.file("src/p0.jpg"), 16, 12, {"Fox <3", "2023:01:02 03:04:05", "Kamera 5"}));
  ASSERT_TRUE(pictures.AddFile(dir.file("src/p0.jpg")));
  records.largeImages.useLargeImages = 1;
  records.thumbnails.highDensity = 1;
  UseTemplate(
      "<a href='<link1:big.htm>'><img src='<pic1>' width=<picwidth1> height=<PICHEIGHT1> alt='<picalt1>' "
      "srcset='<picsrcset1>'></a>\n"
      "<img src='<pic2>' alt='<picalt2>'> <piccaption1>|<picdate1>|<piccamera1>|<piccaption3>\n");
  dir.write("tpl/big.htm",
            "<img src='../images/largeimages/<large>' width=<largewidth> height=<largeheight> "
            "alt='<largealt>' srcset='<largesrcset>'>\n<p><largecaption> <largedate> <largecamera></p>");
  ASSERT_TRUE(Run());
  // The size is read from the written thumbnail, so the check follows the default thumbnail
  // settings without repeating them.
  const test::FileSize thumbnail = test::SizeOfPicture(dir.file("album/images/thumbnails/p0_small_01.jpg"));
  EXPECT_EQ(Album("template01.htm"),
            "<a href='largepages/p0_big_01.htm'><img src='images/thumbnails/p0_small_01.jpg' width=" +
                std::to_string(thumbnail.width) + " height=" + std::to_string(thumbnail.height) +
                " alt='Fox &lt;3' srcset='images/thumbnails/p0_small_01.jpg 1x, "
                "images/thumbnails/p0_small_01@2x.jpg 2x'></a>\r\n"
                "<img src='' alt=''> Fox &lt;3|2023:01:02 03:04:05|Kamera 5|<piccaption3>\r\n");
  // The 16 x 12 photo is enlarged 35 times in both directions, to 560 x 420, and so keeps its 4:3
  // shape.
  EXPECT_EQ(Album("largepages/p0_big_01.htm"),
            "<img src='../images/largeimages/p0_big_01.jpg' width=560 height=420 alt='Fox &lt;3' "
            "srcset='../images/largeimages/p0_big_01.jpg 1x'>\r\n"
            "<p>Fox &lt;3 2023:01:02 03:04:05 Kamera 5</p>\r\n");

  engine.ShowPreview(TagRunSettings(records));
  const std::string sample = ProgramFolder() + "img/prv.jpg";
  const test::FileSize sampleSize = test::SizeOfPicture(sample);
  // Just this part of the preview is compared: the sample's real size, its file name without
  // extension as alt text, and a srcset with one entry although the records still ask for
  // high-density thumbnails.
  EXPECT_NE(test::ReadText(dir.file("tpl/tmpprv.htm"))
                .find("width=" + std::to_string(sampleSize.width) + " height=" + std::to_string(sampleSize.height) +
                      " alt='prv' srcset='" + sample + " 1x'"),
            std::string::npos);
}

}  // namespace
}  // namespace velmor
