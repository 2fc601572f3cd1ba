/*
 * Runs RunTableAlbum on real files in a temporary folder and checks the album it leaves behind.
 * The fixture holds wizard records, a picture list, a job and the last outcome; a test changes the
 * records, calls Run, and then looks at the written pages, folders, messages and failures. The
 * checks cover the made album and its links, refused input with the point at which the run stops,
 * and pictures that fail. Records and album folder stay as they are between runs of one test, so a
 * second run meets the files of the first.
 */
#include <chrono>
#include <regex>

#include "EngineFixture.h"
#include "PictureFiles.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/PathText.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

using test::Lines;

class TableRun : public test::EngineTest {
 protected:
  // The smallest set-up that makes an album: an existing destination and a template with the album
  // tag. The tag is in capitals here and in small letters in other templates, as its case doesn't
  // matter. The columns keep their default, which the tests take to be 2.
  void SetUp() override {
    records.folders.destinationFolder = dir.file("album");
    std::filesystem::create_directories(records.folders.destinationFolder);
    records.table.rows = 2;
    records.table.templatePath =
        dir.write("tpl/album.htm", "<html><title><album_title></title>\n<body><VELMOR_FA></body>\n</html>");
    records.table.albumTitle = "Sea";
  }
  // The Table run over the records as they stand; true when the album was made.
  bool Run(const PictureList& from) {
    // The outcome is kept so that a test can look at first page, failures and counts after a run,
    // also after a refused one.
    outcome = RunTableAlbum(records, from, prompter, job);
    return outcome.made;
  }
  bool Run() { return Run(pictures); }
  Lines Pages() { return test::PagesIn(dir.file("album")); }
  // Numbering starts at p1 on every call, so a second call would write the same files again. The
  // ASSERT macros return from this helper only; the calling test goes on after a failure here.
  void AddPictures(int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string path = dir.file("src/p" + std::to_string(i) + ".jpg");
      ASSERT_TRUE(test::WritePicture(path, 80, 60));
      ASSERT_TRUE(pictures.AddFile(path));
    }
  }
  std::string Album(const std::string& name) { return test::ReadText(dir.file("album/" + name)); }
  // Gives files and folders alike, in the order of ListFolder, which the tests expect to be by
  // name.
  Lines Listed(const std::string& folder) {
    Lines names;
    for (const auto& entry : ListFolder(dir.file("album/" + folder))) names.push_back(entry.name);
    return names;
  }
  void UseNavigation(NavigationKind kind) { records.navigation.navigationKind = kind; }

  TableWizardRecords records;
  PictureList pictures;
  JobControl job;
  AlbumOutcome outcome;
};

// Five pictures at four to a page put the fifth alone on page 2, beside one empty cell. File names
// are made of the source name, _small_ or _big_, and a running number of two digits.
TEST_F(TableRun, GoldenAlbumOfFivePicturesInTwoByTwo) {
  AddPictures(5);
  ASSERT_TRUE(Run());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(Listed("images/thumbnails"),
            (Lines{"p1_small_01.jpg", "p2_small_02.jpg", "p3_small_03.jpg", "p4_small_04.jpg", "p5_small_05.jpg"}));
  EXPECT_EQ(Listed("images/largeimages").back(), "p5_big_05.jpg");
  EXPECT_EQ(Pages(), (Lines{"album01.htm", "album02.htm"}));
  EXPECT_EQ(outcome.firstPage, dir.file("album/album01.htm"));
  // The folder for navigation buttons is made only when picture navigation needs it, and
  // navigation is off here.
  EXPECT_FALSE(PathExists(dir.file("album/images/nav")));

  // The template has plain line feeds and its album tag between body tags on one line. The page
  // has CR LF throughout, and the text before and after the tag gets lines of its own.
  const std::string head = "<html><title>Sea</title>\r\n<body>\r\n";
  const std::string table = "<table border=1 bordercolor=#000000 cellspacing=0 cellpadding=0 align=center>\r\n";
  const std::string cell = "<td align=center valign=middle >\r\n";
  const std::string tail = "</body>\r\n</html>\r\n";
  EXPECT_EQ(Album("album02.htm"),
            head + table + "<tr>\r\n" + cell +
                "<a href='largepages/p5_big_05.htm' target='_self'><img "
                "src='images/thumbnails/p5_small_05.jpg' border=0 vspace=0 hspace=0></a></td>\r\n" +
                cell + "</td>\r\n</tr>\r\n</table>\r\n" + tail);
  // Navigation on large pages is off by default: head, picture, tail.
  EXPECT_EQ(Album("largepages/p2_big_02.htm"),
            head + "<img src='../images/largeimages/p2_big_02.jpg'></td>\r\n" + tail);
}

TEST_F(TableRun, TextNavigationBetweenThreePages) {
  AddPictures(5);
  // One row of two columns makes three pages of five pictures, so page 2 has a neighbour on both
  // sides.
  records.table.rows = 1;
  UseNavigation(NavigationKind::Text);
  ASSERT_TRUE(Run());
  const std::string middle = Album("album02.htm");
  EXPECT_NE(middle.find("<a href='album01.htm'>Previous</a></td>"), std::string::npos);
  EXPECT_NE(middle.find("<a href='album03.htm'>Next</a></td>"), std::string::npos);
}

TEST_F(TableRun, PictureNavigationCopiesTheButtons) {
  AddPictures(1);
  UseNavigation(NavigationKind::Picture);
  records.largeImages.useLargeImages = 0;
  ASSERT_TRUE(Run());
  // All three buttons are copied, the up button too, even though no large pages are made in this
  // run.
  EXPECT_EQ(Listed("images/nav"), (Lines{"next.gif", "prev.gif", "up.gif"}));
  EXPECT_FALSE(PathExists(dir.file("album/largepages")));
  EXPECT_FALSE(PathExists(dir.file("album/images/largeimages")));
  EXPECT_NE(Album("album01.htm").find("<img src='images/thumbnails/p1_small_01.jpg' border=0 vspace=0 hspace=0></td>"),
            std::string::npos);
}

TEST_F(TableRun, RefusalsAndTheirMessages) {
  // No destination: a message and no folder.
  records.folders.destinationFolder.clear();
  // The picture list is empty as well at this point, yet only the destination is reported: it is
  // checked first and ends the run.
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompter.Texts(), (Lines{"Destination folder doesn't exist"}));

  // A template without the tag, or none at all: the folders are made, nothing exported.
  AddPictures(1);
  records.folders.destinationFolder = dir.file("album");
  // A template without the tag and a missing template give the same message. The empty thumbnail
  // folder shows the order: folders are made first, then the template is checked, and pictures are
  // exported only after that.
  for (const std::string& path : {dir.write("tpl/notag.htm", "<html></html>"), dir.file("tpl/missing.htm")}) {
    prompter.messages.clear();
    records.table.templatePath = path;
    EXPECT_FALSE(Run());
    EXPECT_EQ(prompter.Texts(), (Lines{"No tag <velmor_fa> found. Select different template"}));
    EXPECT_TRUE(IsFolder(dir.file("album/images/thumbnails")));
    EXPECT_TRUE(Listed("images/thumbnails").empty());
  }

  records.table.templatePath = dir.file("tpl/album.htm");
  prompter.messages.clear();
  records.folders.sourceKind = SourceKind::Folder;
  // A folder that doesn't exist is refused with this message, whereas an existing folder without
  // pictures is accepted, as the next test shows.
  records.folders.sourceFolder = dir.file("missing");
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompter.Texts(), (Lines{"Selected folder is empty"}));

  prompter.messages.clear();
  records.folders.sourceKind = SourceKind::PictureList;
  PictureList none;
  EXPECT_FALSE(Run(none));
  EXPECT_EQ(prompter.Texts(), (Lines{"Picture List is empty"}));
}

TEST_F(TableRun, FolderWithoutPicturesMakesAnAlbumOfWhatIsThere) {
  std::filesystem::create_directories(dir.file("src"));
  // The text file is passed over without a message or failure, so the run succeeds with no page
  // and an empty firstPage.
  dir.write("src/notes.txt", "");
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = dir.file("src");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(Pages().empty());
  EXPECT_TRUE(outcome.firstPage.empty());
  // A thumbnail of an earlier run takes part.
  ASSERT_TRUE(test::WritePicture(dir.file("album/images/thumbnails/old.jpg"), 10, 10));
  // Pages are built from what the thumbnail folder holds after the export, not from the source
  // alone. That is why a run that exports nothing still makes a page for old.jpg.
  ASSERT_TRUE(Run());
  EXPECT_EQ(Pages(), (Lines{"album01.htm"}));
  // No large picture belongs to it: the thumbnail is shown without a link.
  EXPECT_NE(Album("album01.htm").find("<img src='images/thumbnails/old.jpg' border=0 vspace=0 hspace=0></td>"),
            std::string::npos);
}

TEST_F(TableRun, DeletesAStalePreviewPage) {
  AddPictures(1);
  dir.write("album/tmpprv.htm", "old preview");
  ASSERT_TRUE(Run());
  EXPECT_FALSE(PathExists(dir.file("album/tmpprv.htm")));
}

// Large pages here take their own template and a new window as target. Picture 2 of 3 is checked
// because it has a neighbour on both sides.
TEST_F(TableRun, LargePagesOfAnotherTemplateAndTarget) {
  AddPictures(3);
  records.largePage.sameAsThumbnailTemplate = 0;
  records.largePage.templatePath = dir.write("tpl/large.htm", "<div><velmor_fa></div>");
  records.largePage.target = LinkTarget::TargetBlank;
  records.largePage.largePageNavigation = 1;
  UseNavigation(NavigationKind::Text);
  ASSERT_TRUE(Run());
  const std::string page = Album("largepages/p2_big_02.htm");
  // rfind with position 0 can match only at the start, so this tests that the page begins with the
  // text. The br separates the picture from the navigation below it.
  EXPECT_EQ(page.rfind("<div>\r\n<img src='../images/largeimages/p2_big_02.jpg'></td>\r\n<br>", 0), 0u);
  // The neighbour is in the same folder as this page, so the link has no folder part.
  EXPECT_NE(page.find("<a href='p1_big_01.htm'>Previous</a></td>"), std::string::npos);
  EXPECT_NE(page.find("<a href='p3_big_03.htm'>Next</a></td>"), std::string::npos);
  EXPECT_EQ(page.find("Up</a>"), std::string::npos);  // a new window has no way up
}

// Every href and src of every page of the album names a file that exists.
TEST_F(TableRun, EndToEndEveryLinkFindsItsFile) {
  for (int i = 1; i <= 7; ++i) {
    ASSERT_TRUE(test::WritePicture(dir.file("photos/Photo " + std::to_string(i) + ".jpg"), 120 + i, 90));
  }
  dir.write("photos/readme.txt", "");
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = dir.file("photos");
  records.table.columns = 3;
  records.table.rows = 1;
  records.largePage.largePageNavigation = 1;
  UseNavigation(NavigationKind::Picture);
  ASSERT_TRUE(Run());
  ASSERT_EQ(Pages().size(), 3u);

  // Captures the text between single quotes after href or src, which is how the pages write both.
  const std::regex link(R"((?:href|src)='([^']*)')");
  int checked = 0;
  for (const std::string folder : {"album", "album/largepages"}) {
    for (const auto& entry : ListFolder(dir.file(folder))) {
      if (entry.isFolder || ExtensionOf(entry.name) != "htm") continue;
      const std::string text = test::ReadText(dir.file(folder + "/" + entry.name));
      for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
        const std::string target = (*it)[1];
        // A link counts from the folder of its page, so ../images on a large page leads back into
        // the album. The text is used as a path just as it stands, with no decoding.
        EXPECT_TRUE(PathExists(dir.file(folder + "/" + target))) << entry.name << " -> " << target;
        ++checked;
      }
    }
  }
  // 3 album pages: 7 thumbnails with links, 4 page links; 7 large pages: 7 pictures,
  // 6 + 6 side links and 7 up links, each link with its button.
  EXPECT_EQ(checked, 7 * 2 + 4 * 2 + 7 + (6 + 6 + 7) * 2);
}

TEST_F(TableRun, APictureThatFailsInBothPassesIsNamedOnce) {
  AddPictures(2);
  dir.write("src/broken.jpg", "not a picture");
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = dir.file("src");
  ASSERT_TRUE(Run());
  // The broken file is reached for the thumbnail and again for the large picture, but is listed
  // once. The run goes on: 2 thumbnails and 2 large pictures are written, and the album has its
  // first page.
  ASSERT_EQ(outcome.failures.size(), 1u);
  EXPECT_EQ(outcome.failures[0].item, dir.file("src/broken.jpg"));
  EXPECT_EQ(outcome.picturesWritten, 2 + 2);
  EXPECT_EQ(outcome.firstPage, dir.file("album/album01.htm"));
}

TEST_F(TableRun, AnUnwritableAlbumFolderIsToldBeforeAnyPicture) {
  AddPictures(1);
  std::filesystem::remove_all(dir.file("album"));
  // A plain file takes the place of the images folder, so creating folders below it fails. The
  // message ends with the system's own reason.
  dir.write("album/images", "in the way");
  EXPECT_FALSE(Run());
  EXPECT_EQ(prompter.Texts(),
            (Lines{"The folder " + dir.file("album/images") + " cannot be written: Not a directory"}));
  // A total of 0 shows that the run stopped before any picture was counted as work.
  EXPECT_EQ(job.Progress().total, 0);
  EXPECT_FALSE(outcome.made);
}

TEST_F(TableRun, RowsAndColumnsNoPageCanHoldAreRefusedBeforeAnything) {
  AddPictures(1);
  // With the destination gone, a check of the folder would give another message. Getting the table
  // message shows that the size is checked before the folder is looked at.
  std::filesystem::remove_all(dir.file("album"));
  // The products of the first two pairs don't fit in 32 bits: 65536 * 65536 is 2^32, which would
  // wrap to 0. The third is one column over the limit with a single row, so each side has to be
  // checked by itself and not just the product.
  const std::pair<int32_t, int32_t> sizes[] = {{65536, 65536}, {2147483647, 2}, {1, kMostTableCells + 1}};
  for (const auto& [rows, columns] : sizes) {
    prompter.messages.clear();
    records.table.rows = rows;
    records.table.columns = columns;
    EXPECT_FALSE(Run()) << rows << " x " << columns;
    EXPECT_EQ(prompter.Texts(), Lines{OversizedTableMessage(rows, columns)});
    EXPECT_FALSE(PathExists(dir.file("album/images")));
  }
  EXPECT_EQ(OversizedTableMessage(65536, 2),
            "A table of 65536 rows and 2 columns is more than an album page can hold (at most 10000 of each)");
  // The largest table a page can hold makes one page of one picture.
  std::filesystem::create_directories(dir.file("album"));
  records.table.rows = records.table.columns = kMostTableCells;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Pages(), Lines{"album01.htm"});
}

TEST_F(TableRun, TheProgramsOwnTemporariesArePassedOverAndStaleOnesRemoved) {
  ASSERT_TRUE(test::WritePicture(dir.file("photos/a.jpg"), 40, 30));
  // This is a valid picture, so it must be passed over for its name and not because reading it
  // fails.
  ASSERT_TRUE(test::WritePicture(dir.file("photos/.velmor-Ab12Cd"), 40, 30));  // left by a killed run
  records.folders.sourceKind = SourceKind::Folder;
  records.folders.sourceFolder = dir.file("photos");
  const auto now = std::filesystem::file_time_type::clock::now();
  const std::string stale = dir.file("album/images/thumbnails/.velmor-x1Y2z3");
  const std::string fresh = dir.file("album/images/thumbnails/.velmor-q7W8e9");  // another run's, still working
  ASSERT_TRUE(test::WritePicture(stale, 10, 10));
  ASSERT_TRUE(test::WritePicture(fresh, 10, 10));
  // An hour before and an hour after now put the two files clearly on either side of the run. The
  // older one is removed; the newer one must stay, since another run may still be writing it.
  std::filesystem::last_write_time(stale, now - std::chrono::hours(1));
  std::filesystem::last_write_time(fresh, now + std::chrono::hours(1));
  ASSERT_TRUE(Run());
  // The spared temporary stays in the folder but gets no place on the page, and the one in the
  // source uses up no number: a.jpg is 01.
  EXPECT_EQ(Listed("images/thumbnails"), (Lines{".velmor-q7W8e9", "a_small_01.jpg"}));
  EXPECT_EQ(Listed("largepages"), Lines{"a_big_01.htm"});
  EXPECT_EQ(Album("album01.htm").find(".velmor"), std::string::npos);
  EXPECT_EQ(outcome.picturesWritten, 2);
}

TEST_F(TableRun, PageNamesThatLeaveTheAlbumAreNotWrittenAndReported) {
  AddPictures(1);
  // The custom name and the page number make ../escaped01.htm, which would land beside the album
  // folder instead of in it.
  records.folders.pageNaming.slots[CTRenamer::kMiddle] = {kSlotCustomName, 1, 1, 1, "../escaped", 0};
  // The result is not checked here; what counts is that no file appears outside and that the page
  // is reported with its reason.
  Run();
  EXPECT_FALSE(std::filesystem::exists(dir.file("escaped01.htm")));
  EXPECT_EQ(job.Failures(), (std::vector<ItemFailure>{{"../escaped01.htm", kPageNameReason}}));
}

// The modern markup: sizes of the files, alt text from the caption (escaped) or the photo's
// title, lazy loading below the first row, and the high-density copies beside the pictures.
TEST_F(TableRun, ModernMarkupWithHighDensityCopies) {
  // The caption holds characters that HTML reserves, so the alt texts below show the escaping. The
  // photo is added before the others and gets number 01.
  ASSERT_TRUE(test::WritePhoto(dir.file("src/sea.jpg"), 80, 60, {"Sea & <sky>", "2024:06:01 10:00:00", "Kamera 5"}));
  ASSERT_TRUE(pictures.AddFile(dir.file("src/sea.jpg")));
  AddPictures(3);
  records.table.modernMarkup = 1;
  records.thumbnails.highDensity = 1;
  records.largePage.largePageNavigation = 1;
  UseNavigation(NavigationKind::Picture);
  ASSERT_TRUE(Run());
  EXPECT_EQ(Listed("images/thumbnails"),
            (Lines{"p1_small_02.jpg", "p1_small_02@2x.jpg", "p2_small_03.jpg", "p2_small_03@2x.jpg", "p3_small_04.jpg",
                   "p3_small_04@2x.jpg", "sea_small_01.jpg", "sea_small_01@2x.jpg"}));
  // 80 x 60 becomes 66 x 49, and the copy is twice that on each side, 132 x 98, even though the
  // source is smaller.
  EXPECT_EQ(test::SizeOfPicture(dir.file("album/images/thumbnails/p2_small_03.jpg")), (test::FileSize{66, 49}));
  EXPECT_EQ(test::SizeOfPicture(dir.file("album/images/thumbnails/p2_small_03@2x.jpg")), (test::FileSize{132, 98}));
  // High density is turned on in the thumbnail records, and the large picture has no second copy.
  EXPECT_FALSE(PathExists(dir.file("album/images/largeimages/sea_big_01@2x.jpg")));
  EXPECT_EQ(Pages(), (Lines{"album01.htm"}));  // the copies are not pictures of the album

  const std::string page = Album("album01.htm");
  EXPECT_NE(page.find("<img src='images/thumbnails/p1_small_02.jpg' border=0 vspace=0 hspace=0 width=66 height=49 "
                      "alt=\"p1\" srcset=\"images/thumbnails/p1_small_02.jpg 1x, "
                      "images/thumbnails/p1_small_02@2x.jpg 2x\"></a></td>"),
            std::string::npos)
      << page;
  // Numbers follow the picture list, but places on the page follow the file names: p1 and p2 fill
  // the first row, p3 and sea the second. So sea is number 01 and still loads lazily.
  EXPECT_NE(page.find("<img src='images/thumbnails/sea_small_01.jpg' border=0 vspace=0 hspace=0 width=66 height=49 "
                      "alt=\"Sea &amp; &lt;sky&gt;\" srcset=\"images/thumbnails/sea_small_01.jpg 1x, "
                      "images/thumbnails/sea_small_01@2x.jpg 2x\" loading=\"lazy\">"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("p2_small_03@2x.jpg 2x\" loading"), std::string::npos);  // the first row loads at once

  const std::string large = Album("largepages/sea_big_01.htm");
  EXPECT_NE(large.find("<img src='../images/largeimages/sea_big_01.jpg' width=560 height=420 "
                       "alt=\"Sea &amp; &lt;sky&gt;\"></td>"),
            std::string::npos)
      << large;
  // By file name sea is the last picture, so its large page has a previous button. The link goes
  // up one folder because large pages are in largepages.
  EXPECT_NE(large.find("<img src='../images/nav/prev.gif' border=0 vspace=0 hspace=0 width="), std::string::npos);
  EXPECT_NE(large.find(" alt=\"Previous\">"), std::string::npos);
}

// Picture tags in the album template and in the large-page template of a Table run.
TEST_F(TableRun, PictureTagsOfTheTemplates) {
  ASSERT_TRUE(
      test::WritePhoto(dir.file("src/p1.jpg"), 80, 60, {"Dune \"at\" dusk", "2024:06:01 10:00:00", "Kamera 5"}));
  ASSERT_TRUE(pictures.AddFile(dir.file("src/p1.jpg")));
  // A page has two places but the album one picture, which gives the three results below: tags of
  // place 1 are filled, those of place 2 become empty, and <picwidth3> is beyond the page and
  // stays as written.
  records.table.rows = 1;
  records.table.columns = 2;
  records.table.templatePath =
      dir.write("tpl/album.htm",
                "<p><PicCaption1>|<picdate1>|<piccamera1>|<picalt1>|<picwidth1>x<picheight1></p>\n"
                "<p>[<piccaption2>][<picsrcset1>][<picwidth3>]</p>\n<velmor_fa>");
  records.largePage.sameAsThumbnailTemplate = 0;
  records.largePage.templatePath = dir.write("tpl/large.htm",
                                             "<velmor_fa>\n<p><largecaption>|<largedate>|<largecamera>|<largealt></p>\n"
                                             "<p><largewidth>x<largeheight> <largesrcset> <large></p>");
  ASSERT_TRUE(Run());
  const std::string page = Album("album01.htm");
  // The quotes of the caption are escaped in the caption and in the alt text alike. Without a
  // high-density copy the srcset names only the 1x file.
  EXPECT_EQ(page.rfind("<p>Dune &quot;at&quot; dusk|2024:06:01 10:00:00|Kamera 5|Dune &quot;at&quot; dusk|66x49</p>\r\n"
                       "<p>[][images/thumbnails/p1_small_01.jpg 1x][<picwidth3>]</p>\r\n",
                       0),
            0u)
      << page;
  // In this template the picture comes in through <velmor_fa>, and <large> stays as text, while
  // the other large tags are filled.
  EXPECT_NE(Album("largepages/p1_big_01.htm")
                .find("<p>Dune &quot;at&quot; dusk|2024:06:01 10:00:00|Kamera 5|Dune &quot;at&quot; dusk</p>\r\n"
                      "<p>560x420 ../images/largeimages/p1_big_01.jpg 1x <large></p>"),
            std::string::npos);
}

}  // namespace
}  // namespace velmor
