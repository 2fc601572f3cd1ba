/*
 * Runs the command line program as a child process on pictures, templates and settings files built
 * in a temporary folder, then checks its exit status, its two output streams and the files it
 * left. GoogleTest makes a new fixture object for each test, so no test sees the files of another,
 * and each writes its sources before it calls Run. Settings files are written in this process
 * through CTSerialWizard and then read by the program. Status 0 goes with a finished album, 1 with
 * one that failed or is incomplete, and 2 with a misplaced --sort or a template file that cannot
 * be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "CliFixtures.h"
#include "CliRunner.h"
#include "Exiftool.h"
#include "Fifo.h"
#include "TempDir.h"
#include "album/AlbumRunner.h"
#include "album/PictureRecord.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "core/RecordingPrompter.h"
#include "wizards/AlbumFinish.h"
#include "wizards/CTSerialWizard.h"

namespace velmor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A temporary folder that also holds the template library of the runs.
class AlbumCommand : public ::testing::Test {
 protected:
  // The data folder is set to one inside the test's own temporary folder, so a name given with
  // --library-template is looked up there and not in the data of whoever runs the tests.
  CliRun Run(const std::vector<std::string>& arguments) {
    return RunCli(arguments, {{"VELMOR_DATA_DIR", dir.file("data")}});
  }
  // `count` pictures in dir/pictures, landscape and portrait, JPEG and PNG.
  std::string Pictures(int count) {
    for (int i = 0; i < count; ++i) {
      // Even numbers give a 90 x 60 JPEG and odd ones a 60 x 90 PNG, so Pictures(5) writes p0.jpg,
      // p1.png, p2.jpg, p3.png and p4.jpg. A second call with the same count writes the same names
      // again, which the tests that call it inside a loop rely on.
      const std::string name = "pictures/p" + std::to_string(i) + (i % 2 ? ".png" : ".jpg");
      WritePicture(dir.file(name), i % 2 ? 60 : 90, i % 2 ? 90 : 60);
    }
    return dir.file("pictures");
  }

  TempDir dir;
};

// Five pictures at 1 row by 3 columns need two pages: page0 shows three and page1 the other two.
// With --large each picture also gets a page of its own, hence the 2 + 5 pages counted near the
// end.
TEST_F(AlbumCommand, SimpleAlbumFromALibraryTemplateHasEveryLinkResolved) {
  const std::string pictures = Pictures(5);
  const std::string notes = dir.write("pictures/notes.txt", "not a picture");
  const CliRun run = Run({"album", "simple", "--folder", pictures, "--dest", dir.file("album"), "--library-template",
                          "Light Album", "--title", "Our Trip", "--rows", "1", "--columns", "3", "--large"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, dir.file("album/page0.html") + "\n");
  // A file that is not a picture costs one line on standard error, but the status stays 0.
  EXPECT_EQ(run.err, "velmor-cli: passed over, not a picture type Velmor reads: " + notes + "\n");
  // A thumbnail's name is the source's stem followed by its place in the album, counted from 1: p0
  // becomes p01 and p4 becomes p45. The PNG sources get JPEG thumbnails here.
  EXPECT_THAT(Names(dir.file("album/images/thumbnails")),
              ElementsAre("p01.jpg", "p12.jpg", "p23.jpg", "p34.jpg", "p45.jpg"));
  EXPECT_THAT(Names(dir.file("album/largepages")), testing::IsSupersetOf({"p01.html", "p45.html", "style.css"}));
  EXPECT_TRUE(PathExists(dir.file("album/style.css")));
  // The template's stylesheet is copied beside the pages, while its template.html must not turn up
  // among them.
  EXPECT_FALSE(PathExists(dir.file("album/template.html")));
  EXPECT_THAT(ReadText(dir.file("album/page1.html")), HasSubstr("<h1>Our Trip</h1>"));
  EXPECT_THAT(AlbumPages(dir.file("album")), SizeIs(2 + 5));
  EXPECT_THAT(UnresolvedLinks(dir.file("album")), IsEmpty());
}

// Name order and date order are exact opposites here, so an album that ignored --sort date could
// not pass. Each picture has its date from a different source, which also covers the choice
// between EXIF, file name and file time.
TEST_F(AlbumCommand, SortedByDateTakenTheAlbumKeepsCreditAndDropsLocation) {
  // Taken 2024 (EXIF), 2023 (in the name), 2022 (only the file's time): by name a, b, c.
  WritePicture(dir.file("pictures/a.jpg"), 90, 60);
  WritePicture(dir.file("pictures/b_20230105_120000.jpg"), 90, 60);
  const std::string c = WritePicture(dir.file("pictures/c.jpg"), 90, 60);
  ASSERT_TRUE(Exiftool({{"-DateTimeOriginal=2024:01:31 09:15:02", "-Artist=Ann Example", "-Copyright=(c) Ann",
                         "-GPSLatitude=52.5", "-GPSLatitudeRef=N", dir.file("pictures/a.jpg")}}));
  std::filesystem::last_write_time(c, std::filesystem::last_write_time(c) - std::chrono::hours(24 * 365 * 4));
  const CliRun run = Run({"album", "simple", "--folder", dir.file("pictures"), "--dest", dir.file("album"),
                          "--library-template", "Light Album", "--sort", "date", "--large"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The listing is by name, but the number at the end of each stem is the place by date: c is
  // first, b second and a third.
  EXPECT_THAT(Names(dir.file("album/images/thumbnails")), ElementsAre("a3.jpg", "b_20230105_1200002.jpg", "c1.jpg"));
  // The pages show them in the order they were taken, which their file names do not follow.
  const std::string page = ReadText(dir.file("album/page0.html"));
  // This has to be an assertion on its own: npos is the largest value, so "less than" would hold
  // against a missing a3.jpg. Once a3 is known to be there, the two comparisons below also prove
  // that the other two were found.
  ASSERT_NE(page.find("thumbnails/a3.jpg"), std::string::npos);
  EXPECT_LT(page.find("thumbnails/c1.jpg"), page.find("thumbnails/b_20230105_1200002.jpg"));
  EXPECT_LT(page.find("thumbnails/b_20230105_1200002.jpg"), page.find("thumbnails/a3.jpg"));
  // Each large page must link to the next picture by date, so c leads to b and b leads to a.
  EXPECT_THAT(ReadText(dir.file("album/largepages/c1.html")), HasSubstr("b_20230105_1200002.html"));
  EXPECT_THAT(ReadText(dir.file("album/largepages/b_20230105_1200002.html")), HasSubstr("a3.html"));
  for (const char* written : {"album/images/thumbnails/a3.jpg", "album/images/largeimages/a3.jpg"}) {
    const std::map<std::string, std::string> tags = ExiftoolTags(dir.file(written));
    EXPECT_EQ(tags.count("IFD0:Artist"), 1u) << written;
    EXPECT_EQ(tags.count("IFD0:Copyright"), 1u) << written;
    EXPECT_EQ(tags.count("GPS:GPSLatitude"), 0u) << written;
  }
  // Pictures named one by one already have an order, so --sort without --folder is refused with
  // status 2 instead of being ignored.
  const CliRun files =
      Run({"album", "simple", dir.file("pictures/a.jpg"), "--dest", dir.file("other"), "--sort", "date"});
  EXPECT_EQ(files.status, 2);
  EXPECT_THAT(files.err, HasSubstr("--sort orders the pictures of --folder only"));
}

// One settings file holds the records of all three wizards, so the simple and tag records are
// saved with their defaults beside the changed table ones. A failed save throws, because
// GoogleTest's ASSERT macros only work in functions that return void.
std::string WriteTableSettings(const std::string& path) {
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  table.table.rows = 2;
  table.table.columns = 2;
  table.thumbnails.pictureType = "png";
  table.navigation.navigationKind = NavigationKind::Picture;
  table.navigation.nextText = "Onward";
  RecordingPrompter prompter;
  if (!CTSerialWizard(simple, table, tag).SaveWizardSettings(path, prompter)) throw std::runtime_error("not saved");
  return path;
}

// Five pictures in the 2 x 2 table of the settings file fill two pages, four on album01 and one on
// album02. The settings file asks for picture navigation and the command line for text, and the
// command line must win.
TEST_F(AlbumCommand, TableAlbumFromAProjectAndASettingsFile) {
  Pictures(5);
  std::vector<PictureEntry> entries;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "p" + std::to_string(i) + (i % 2 ? ".png" : ".jpg");
    // The size text is put at 1x1 although the pictures are 90 x 60 or 60 x 90; the project needs
    // only their paths to be right for what is checked here.
    entries.push_back(EntryFor(dir.file("pictures/" + name), 1, 1));
  }
  const std::string project = WriteProject(dir.file("trip.vpf"), entries);
  const std::string settings = WriteTableSettings(dir.file("table.vws"));
  const std::string templatePath = dir.write("site/album.htm", "<html><body>\n<velmor_fa>\n</body></html>\n");

  const CliRun run = Run({"album", "table", "--project", project, "--dest", dir.file("album"), "--template",
                          templatePath, "--settings", settings, "--navigation", "text"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, dir.file("album/album01.htm") + "\n");
  // The record of the pictures stays in the album folder beside the pages. There is a largepages
  // folder although --large is not given.
  EXPECT_THAT(Names(dir.file("album")),
              ElementsAre(PictureRecord::kFileName, "album01.htm", "album02.htm", "images", "largepages"));
  // Picture navigation would add a nav folder here, so these two names alone show that
  // --navigation replaced the value from the settings file.
  EXPECT_THAT(Names(dir.file("album/images")), ElementsAre("largeimages", "thumbnails"));  // text navigation
  // The table album numbers with two digits after "_small_", and the png type comes from the
  // settings file, so JPEG sources change type as well.
  EXPECT_THAT(
      Names(dir.file("album/images/thumbnails")),
      ElementsAre("p0_small_01.png", "p1_small_02.png", "p2_small_03.png", "p3_small_04.png", "p4_small_05.png"));
  // Options replace single values and not the whole file: the link text of the settings file is
  // still used.
  EXPECT_THAT(ReadText(dir.file("album/album01.htm")), HasSubstr("Onward"));
  EXPECT_THAT(UnresolvedLinks(dir.file("album")), IsEmpty());
}

// Makes one album through the program and one by calling FinishTableAlbum in this process, from
// the same settings, pictures and template. Only the destination differs, so a page that contained
// its own album's path would make the comparison fail.
TEST_F(AlbumCommand, TheCommandLineAndAFinishMakeTheSameAlbumFromTheSameRecords) {
  const std::string pictures = Pictures(5);
  const std::string settings = WriteTableSettings(dir.file("table.vws"));
  const std::string templatePath = dir.write("site/album.htm", "<html><body>\n<velmor_fa>\n</body></html>\n");
  const CliRun run = Run({"album", "table", "--folder", pictures, "--dest", dir.file("cli"), "--template", templatePath,
                          "--settings", settings});
  ASSERT_EQ(run.status, 0) << run.err;

  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  RecordingPrompter prompter;
  ASSERT_EQ(CTSerialWizard(simple, table, tag).LoadWizardSettings(settings, prompter),
            CTSerialWizard::LoadResult::Loaded);
  // These four fields stand for --folder, --dest and --template of the run above; the rest comes
  // from the settings file. They must be set after the load, which fills the same records.
  table.folders.sourceKind = SourceKind::Folder;
  table.folders.sourceFolder = pictures;
  table.folders.destinationFolder = dir.file("finish");
  table.table.templatePath = templatePath;
  // The picture list can stay empty because the source kind is Folder.
  PictureList none;
  JobControl job;
  ASSERT_TRUE(FinishTableAlbum(table, {none, prompter, job, dir.file("data")}).Clean());

  const auto made = FilesWithContents(dir.file("cli"));
  // The sum is 20 files. Checking it first keeps two equally incomplete albums from passing as
  // equal.
  EXPECT_THAT(made, SizeIs(2 + 5 + 5 + 5 + 3));  // pages, thumbnails, large pictures and pages, buttons
  EXPECT_EQ(made, FilesWithContents(dir.file("finish")));
}

// The number of jobs may change how the work is shared out but not a single byte of the album, nor
// the order of the pictures.
TEST_F(AlbumCommand, OneJobAndTwoJobsMakeTheSameAlbumWithLargePictures) {
  // Photos large enough for a reduced decode of both sizes, given as files to go through the list.
  std::vector<std::string> photos;
  for (int i = 0; i < 3; ++i)
    photos.push_back(WritePicture(dir.file("photos/p" + std::to_string(i) + ".jpg"), 1400, 1000));
  // The album made with one job goes to index 0 and the one made with two jobs to index 1.
  std::map<std::string, std::string> made[2];
  for (int jobs : {1, 2}) {
    const std::string album = dir.file("album" + std::to_string(jobs));
    std::vector<std::string> arguments = {"album", "simple", "--library-template", "Light Album", "--large"};
    arguments.insert(arguments.end(), {"--jobs", std::to_string(jobs), "--dest", album});
    arguments.insert(arguments.end(), photos.begin(), photos.end());
    const CliRun run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    made[jobs - 1] = FilesWithContents(album);
  }
  // Counting in one album is enough, since the comparison below carries the result over to the
  // other.
  EXPECT_THAT(Names(dir.file("album1/images/largeimages")), SizeIs(3));
  EXPECT_EQ(made[0], made[1]);
}

// Five pictures at three to a page give page0 and page1. Only page1 fails, so page0 is kept and
// its path is still printed, while the status tells that the album is incomplete.
TEST_F(AlbumCommand, APageThatCannotBeWrittenIsNamedAndTheStatusIsOne) {
  // A folder in the page's place makes the write fail for every user, even for root, whom file
  // permissions would not stop.
  std::filesystem::create_directories(dir.file("album/page1.htm"));
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  const CliRun run = Run({"album", "simple", "--folder", Pictures(5), "--dest", dir.file("album"), "--template", plain,
                          "--rows", "1", "--columns", "3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, dir.file("album/page0.htm") + "\n");
  EXPECT_EQ(run.err, "velmor-cli: 1 pictures or pages could not be read or written:\n" + dir.file("album/page1.htm") +
                         ": Is a directory\n");
  EXPECT_TRUE(PathExists(dir.file("album/page0.htm")));
}

// Two pictures fit on one page, so the blocked page is the only one. With no first page to open,
// standard output stays empty, unlike in the test above where a later page fails.
TEST_F(AlbumCommand, AnAlbumWithoutItsFirstPageIsNotMade) {
  std::filesystem::create_directories(dir.file("album/page0.htm"));
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  const CliRun run =
      Run({"album", "simple", "--folder", Pictures(2), "--dest", dir.file("album"), "--template", plain});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");  // neither a first page nor "Album made"
  EXPECT_EQ(run.err, "velmor-cli: 1 pictures or pages could not be read or written:\n" + dir.file("album/page0.htm") +
                         ": Is a directory\n");
}

// A plain file named images stops the folder for the pictures from being made. Both kinds run
// against the same album folder, so the first run must leave that file as it was for the second to
// fail in the same way.
TEST_F(AlbumCommand, AnUnwritableDestinationIsNamedBeforeAnyPicture) {
  dir.write("album/images", "a file where the pictures' folder belongs");
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  for (const char* kind : {"simple", "table"}) {
    const CliRun run = Run({"album", kind, "--folder", Pictures(2), "--dest", dir.file("album"), "--template", plain});
    EXPECT_EQ(run.status, 1) << kind;
    EXPECT_EQ(run.out, "") << kind;
    EXPECT_EQ(run.err, "warning: The folder " + dir.file("album/images") + " cannot be written: Not a directory\n")
        << kind;
  }
  // The largepages folder is made before the failure shows, but nothing is put into it.
  EXPECT_THAT(Names(dir.file("album")), ElementsAre("images", "largepages"));  // and no picture
  EXPECT_THAT(Names(dir.file("album/largepages")), IsEmpty());
}

// The sizes are chosen so that rows times columns does not fit in 32 bits: 65536 x 65536 is 2^32,
// which wraps to 0, and 2147483647 x 2 would wrap to -2. A check on such a product could let them
// through, so the limit of 10000 has to hold for rows and columns separately.
TEST_F(AlbumCommand, RowsAndColumnsFromASettingsFileThatNoPageCanHoldEndWithStatusOne) {
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  simple.simple.rows = 2147483647;
  simple.simple.columns = 2;
  table.table.rows = table.table.columns = 65536;
  RecordingPrompter prompter;
  ASSERT_TRUE(CTSerialWizard(simple, table, tag).SaveWizardSettings(dir.file("huge.vws"), prompter));
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  const std::vector<std::pair<std::string, std::string>> cases = {{"simple", "2147483647 rows and 2 columns"},
                                                                  {"table", "65536 rows and 65536 columns"}};
  // Inside the loop, table is the expected wording of the size and hides the wizard records of the
  // same name.
  for (const auto& [kind, table] : cases) {
    const CliRun run = Run({"album", kind, "--folder", Pictures(2), "--dest", dir.file("album"), "--template", plain,
                            "--settings", dir.file("huge.vws")});
    EXPECT_EQ(run.status, 1) << kind;
    EXPECT_EQ(run.out, "") << kind;
    EXPECT_EQ(run.err,
              "warning: A table of " + table + " is more than an album page can hold (at most 10000 of each)\n");
  }
  // The refusal comes before the folder for the pictures is made.
  EXPECT_FALSE(PathExists(dir.file("album/images")));
}

// Source and destination are the same folder, so copying the template's files could overwrite a
// source picture. The picture must win: the template file is left out and reported, and the status
// is 1 although the pages are made.
TEST_F(AlbumCommand, AnAlbumIntoThePicturesOwnFolderKeepsThePicturesThatShareATemplateFilesName) {
  const std::string pictures = Pictures(2);
  WritePicture(dir.file("pictures/paper.png"), 30, 20);  // "Light Album" has a paper.png of its own
  // Read before the run, so that the comparison afterwards covers every byte and not just the
  // presence of the file.
  const std::string before = ReadText(dir.file("pictures/paper.png"));
  const CliRun run = Run(
      {"album", "simple", "--folder", pictures, "--dest", pictures, "--library-template", "Light Album", "--large"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, dir.file("pictures/page0.html") + "\n");
  EXPECT_EQ(run.err, "velmor-cli: 1 pictures or pages could not be read or written:\n" +
                         dir.file("pictures/paper.png") +
                         ": not copied: it would replace one of the album's own pictures\n");
  EXPECT_EQ(ReadText(dir.file("pictures/paper.png")), before);
  // The other files of the template are there, in the album and beside its large pages.
  EXPECT_TRUE(PathExists(dir.file("pictures/mark.png")));
  // The same template file is copied here, because no picture of that name lies in largepages.
  EXPECT_TRUE(PathExists(dir.file("pictures/largepages/paper.png")));
}

// p2.jpg is the third picture, so its thumbnail is p23.jpg, and a folder of that name blocks the
// write. One lost picture must not stop the others or the page.
TEST_F(AlbumCommand, APictureThatCannotBeWrittenIsNamedAtTheEndAndTheStatusIsOne) {
  std::filesystem::create_directories(dir.file("album/images/thumbnails/p23.jpg"));
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  const CliRun run =
      Run({"album", "simple", "--folder", Pictures(5), "--dest", dir.file("album"), "--template", plain, "--no-large"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, dir.file("album/page0.htm") + "\n");
  // The message names the source picture and not the blocked thumbnail. Only its start is
  // compared, which leaves the wording of the reason open.
  EXPECT_THAT(run.err, testing::StartsWith("velmor-cli: 1 pictures or pages could not be read or written:\n" +
                                           dir.file("pictures/p2.jpg") + ": "));
  EXPECT_TRUE(PathExists(dir.file("album/images/thumbnails/p45.jpg")));  // the run went on
}

// The template has places for two pictures, pic1 and pic2, so four pictures make tags01 and
// tags02. The link tags name big.htm, the template for the large pages, which has to lie beside
// the main one.
TEST_F(AlbumCommand, TagAlbum) {
  const std::string pictures = Pictures(4);
  const std::string templatePath = dir.write("site/tags.htm",
                                             "<html><body><pagenum> of <totalpages>\n"
                                             "<a href=\"<link1:big.htm>\"><img src=\"<pic1>\"></a>\n"
                                             "<a href=\"<link2:big.htm>\"><img src=\"<pic2>\"></a>\n"
                                             "</body></html>\n");
  // The path goes up one folder first, so it leads to the picture only from a large page one
  // folder below the album. UnresolvedLinks at the end depends on that.
  dir.write("site/big.htm", "<html><img src=\"../images/largeimages/<large>\"></html>\n");
  const CliRun run = Run({"album", "tag", "--folder", pictures, "--dest", dir.file("album"), "--template", templatePath,
                          "--navigation", "picture"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, dir.file("album/tags01.htm") + "\n");
  // Picture navigation brings its three buttons into images/nav.
  EXPECT_THAT(Names(dir.file("album/images/nav")), ElementsAre("next.gif", "prev.gif", "up.gif"));
  EXPECT_THAT(ReadText(dir.file("album/tags02.htm")), HasSubstr("2 of 2"));
  // Two album pages and one large page for each of the four pictures.
  EXPECT_THAT(AlbumPages(dir.file("album")), SizeIs(2 + 4));
  EXPECT_THAT(UnresolvedLinks(dir.file("album")), IsEmpty());
}

// Each case lacks or spoils something the album needs, and the whole of standard error must be the
// one expected message. Wording differs by kind: without --dest the simple album asks for a
// folder, while the table album says that the folder doesn't exist. Messages from the engine begin
// with "warning: ", those of the program itself with "velmor-cli: ".
TEST_F(AlbumCommand, FailuresEndWithTheEngineMessage) {
  const std::string pictures = Pictures(2);
  // This page has no tag at all, which the table and tag cases need for their "no tag" messages;
  // the simple cases that use it end on a different message.
  const std::string plain = dir.write("site/plain.htm", "<html><body>no tag</body></html>\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"album", "simple", "--folder", pictures, "--dest", dir.file("a")}, "warning: Select Html template\n"},
      {{"album", "simple", "--folder", pictures, "--template", plain}, "warning: Select destination folder\n"},
      {{"album", "simple", "--dest", dir.file("a"), "--template", plain}, "warning: Image list is empty\n"},
      {{"album", "simple", "--folder", dir.file("missing"), "--dest", dir.file("a"), "--template", plain},
       "warning: Source folder doesn't exist\n"},
      {{"album", "table", "--folder", pictures, "--dest", dir.file("b"), "--template", plain},
       "warning: No tag <velmor_fa> found. Select different template\n"},
      {{"album", "table", "--folder", pictures, "--template", plain}, "warning: Destination folder doesn't exist\n"},
      {{"album", "table", "--folder", dir.file("missing"), "--dest", dir.file("b"), "--library-template", "Minimal"},
       "warning: Selected folder is empty\n"},
      {{"album", "tag", "--dest", dir.file("c"), "--template", plain}, "warning: Picture List is empty\n"},
      {{"album", "tag", "--folder", pictures, "--dest", dir.file("c"), "--template", plain},
       "warning: No tags found\n"},
      {{"album", "simple", "--folder", pictures, "--dest", dir.file("a"), "--library-template", "Nowhere"},
       "velmor-cli: the library has no template named \"Nowhere\" (see 'velmor-cli library list')\n"},
      {{"album", "table", "--folder", pictures, "--dest", dir.file("a"), "--settings", dir.file("missing.vws")},
       "velmor-cli: cannot read the wizard settings file " + dir.file("missing.vws") +
           " (missing, unreadable or empty)\n"},
  };
  for (const auto& [arguments, message] : cases) {
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 1) << message;
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "") << message;
  }
  // Seven of the cases name this folder as destination, and none of them may leave it behind.
  EXPECT_FALSE(PathExists(dir.file("a")));
}

// Links wait where the first page and the stylesheet belong, both leading to a file outside the
// album. The run must put new files in place of the links, since writing to the existing names
// would change the outside file.
TEST_F(AlbumCommand, NothingIsWrittenThroughLinksInTheAlbum) {
  const std::string outside = dir.write("outside/keep.htm", "keep");
  ::mkdir(dir.file("album").c_str(), 0777);
  ASSERT_EQ(::symlink(outside.c_str(), dir.file("album/page0.html").c_str()), 0);
  ASSERT_EQ(::symlink(outside.c_str(), dir.file("album/style.css").c_str()), 0);
  const CliRun run = Run(
      {"album", "simple", "--folder", Pictures(2), "--dest", dir.file("album"), "--library-template", "Light Album"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadText(outside), "keep");
  for (const char* name : {"album/page0.html", "album/style.css"}) {
    // Both checks are needed: is_symlink looks at the link itself, while ReadText would follow it
    // and show the text of the outside file.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file(name))) << name;
    EXPECT_NE(ReadText(dir.file(name)), "keep") << name;
  }
}

// A link in place of a single file is replaced, but a linked folder would send every picture
// elsewhere, so the run is refused. Nothing may reach the link's target, and not even largepages
// is made in the album.
TEST_F(AlbumCommand, AnAlbumFolderThatLinksElsewhereIsRefused) {
  ::mkdir(dir.file("elsewhere").c_str(), 0777);
  ::mkdir(dir.file("album").c_str(), 0777);
  ASSERT_EQ(::symlink(dir.file("elsewhere").c_str(), dir.file("album/images").c_str()), 0);
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  const CliRun run =
      Run({"album", "simple", "--folder", Pictures(2), "--dest", dir.file("album"), "--template", plain});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string("warning: ") + kLinkedFolderMessage + dir.file("album/images") + "\n");
  EXPECT_THAT(Names(dir.file("elsewhere")), IsEmpty());
  EXPECT_THAT(Names(dir.file("album")), ElementsAre("images"));
}

// The pipe is the hard case: opening a FIFO for reading normally waits until something writes to
// it, so a program that simply opened the template would hang here. The status is 2 for each kind,
// and the album folder is not created.
TEST_F(AlbumCommand, ATemplateThatCannotBeReadIsRefusedBeforeAnythingIsWritten) {
  const std::string pictures = Pictures(2);
  ::mkdir(dir.file("site").c_str(), 0777);
  ASSERT_TRUE(MakeFifo(dir.file("site/pipe.htm")));
  ::mkdir(dir.file("site/folder.htm").c_str(), 0777);
  for (const char* kind : {"simple", "table", "tag"}) {
    for (const std::string name : {"missing.htm", "pipe.htm", "folder.htm"}) {
      const std::string path = dir.file("site/" + name);
      const CliRun run = Run({"album", kind, "--folder", pictures, "--dest", dir.file("album"), "--template", path});
      EXPECT_EQ(run.status, 2) << kind << " " << name;
      EXPECT_EQ(run.err, "velmor-cli: cannot read the template " + path + " (missing, unreadable or not a file)\n");
    }
  }
  EXPECT_FALSE(PathExists(dir.file("album")));
}

// The destination here comes from the settings file alone, as --dest is not given. The first run
// has /dev/null as its input, and the question counts as answered Cancel, so it ends with status
// 1. With --yes the same arguments make the album.
TEST_F(AlbumCommand, ASettingsFileDestinationIsAskedAbout) {
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  simple.simple.destinationFolder = dir.file("far/album");
  RecordingPrompter prompter;
  const std::string settings = dir.file("received.vws");
  ASSERT_TRUE(CTSerialWizard(simple, table, tag).SaveWizardSettings(settings, prompter));
  const std::string plain = dir.write("site/plain.htm", "<html><body><velmor_fa></body></html>\n");
  const std::vector<std::string> arguments = {"album",      "simple", "--folder",   Pictures(2),
                                              "--template", plain,    "--settings", settings};

  const CliRun asked = Run(arguments);
  EXPECT_EQ(asked.status, 1);
  EXPECT_THAT(asked.err, HasSubstr(dir.file("far/album")));
  EXPECT_THAT(asked.err, HasSubstr("answered Cancel"));
  // Not even the parent folder may be made before the question is agreed to.
  EXPECT_FALSE(PathExists(dir.file("far")));

  std::vector<std::string> agreed = arguments;
  agreed.push_back("--yes");
  const CliRun run = Run(agreed);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, dir.file("far/album/page0.htm") + "\n");
}

// Made again into its folder, an album of each kind writes only the pictures of a changed source
// (its thumbnail and large picture); --full writes every picture.
TEST_F(AlbumCommand, MadeAgainAnAlbumWritesOnlyTheChangedPicturesUnlessFull) {
  const std::string pictures = Pictures(4);
  const std::string tableTemplate = dir.write("site/album.htm", "<html><body><velmor_fa></body></html>\n");
  const std::string tagTemplate = dir.write("site/tags.htm", "<html><body><pic1> <pic2></body></html>\n");
  for (const std::string kind : {"simple", "table", "tag"}) {
    SCOPED_TRACE(kind);
    // Each kind has its own album folder, so its first run has nothing to build on, but all three
    // share the source pictures.
    const std::string album = dir.file("album-" + kind);
    std::vector<std::string> arguments = {"album",  kind,  "--folder",   pictures,
                                          "--dest", album, "--template", kind == "tag" ? tagTemplate : tableTemplate,
                                          "--large"};
    // Each picture of the album by its inode: a written picture is a new file.
    const auto files = [&] {
      std::map<std::string, ino_t> inodes;
      for (const char* folder : {"images/thumbnails", "images/largeimages"}) {
        for (const std::string& name : Names(JoinPath(album, folder))) {
          struct stat info {};
          ::stat(JoinPath(album, std::string(folder) + "/" + name).c_str(), &info);
          inodes[std::string(folder) + "/" + name] = info.st_ino;
        }
      }
      return inodes;
    };
    // Counts the pictures that are new or have another inode than in `before`. It lists the album
    // at the moment of the call, so `before` has to be taken ahead of a run and this called after
    // it. A picture that vanished would not be counted.
    const auto written = [&](const std::map<std::string, ino_t>& before) {
      const auto after = files();
      return static_cast<int>(std::count_if(after.begin(), after.end(), [&](const auto& file) {
        return !before.contains(file.first) || before.at(file.first) != file.second;
      }));
    };
    ASSERT_EQ(Run(arguments).status, 0);
    auto before = files();
    // Four thumbnails and four large pictures.
    ASSERT_THAT(before, SizeIs(8));
    const CliRun again = Run(arguments);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(written(before), 0);

    const std::filesystem::path touched = JoinPath(pictures, "p2.jpg");
    // Only the file's time moves and its bytes stay the same, so the time alone must mark the
    // picture as changed.
    std::filesystem::last_write_time(touched, std::filesystem::last_write_time(touched) + std::chrono::seconds(3));
    before = files();
    ASSERT_EQ(Run(arguments).status, 0);
    // The thumbnail and the large picture of p2; the other six files keep their inodes.
    EXPECT_EQ(written(before), 2);

    arguments.push_back("--full");
    before = files();
    ASSERT_EQ(Run(arguments).status, 0);
    // With --full all eight are written again although no source changed since the last run.
    EXPECT_EQ(written(before), 8);
  }
}

// Only the end of the output is compared, so other lines may come before the path of the page. The
// demo makes its own six pictures, and each needs a large version in the album.
TEST_F(AlbumCommand, DemoMakesAnAlbumToOpen) {
  const CliRun run = Run({"demo", dir.file("demo")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, testing::EndsWith(dir.file("demo/album/page0.html") + "\n"));
  EXPECT_THAT(Names(dir.file("demo/pictures")), SizeIs(6));
  EXPECT_THAT(Names(dir.file("demo/album/images/largeimages")), SizeIs(6));
  EXPECT_THAT(UnresolvedLinks(dir.file("demo/album")), IsEmpty());
}

}  // namespace
}  // namespace velmor::test
