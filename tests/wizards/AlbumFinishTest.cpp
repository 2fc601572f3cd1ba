/*
 * Runs a whole table-album Finish against real files in a temporary folder and checks what ends up
 * on disk, in the returned outcome and at the prompter. The fixture lays down the source pictures
 * and one set of records; a test changes those records, calls Finish() and then looks at the album
 * folder. Progress goes through the job control to a hook that a test may set, which is how a
 * cancel can be raised in the middle of a run.
 */
#include "wizards/AlbumFinish.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../album/PictureFiles.h"
#include "TempDir.h"
#include "album/AlbumRunner.h"
#include "core/FolderListing.h"
#include "core/RecordingPrompter.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

// A Table Based Finish over three pictures of a source folder, one per page.
class TableFinish : public ::testing::Test {
 protected:
  // An ASSERT that fails here stops the set-up and googletest then skips the test body, so no test
  // runs without its three pictures. With one row and one column, three pictures give three pages.
  void SetUp() override {
    for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg"}) {
      ASSERT_TRUE(test::WritePicture(dir.file(std::string("src/") + name), 80, 60));
    }
    records.folders.sourceKind = SourceKind::Folder;
    records.folders.sourceFolder = dir.file("src");
    records.folders.destinationFolder = dir.file("out/album");  // made by the Finish
    records.table.rows = 1;
    records.table.columns = 1;
    records.largeImages.useLargeImages = 0;
    UseTemplate(dir.write("tpl/album.htm", "<html><body><velmor_fa></body></html>\n"));
  }
  // Page names come from the template's file name: album.htm gives album01.htm, album02.htm and
  // album03.htm, while template.htm gives template01.htm. Calling this again in a test therefore
  // changes the names to expect.
  void UseTemplate(const std::string& path) { records.table.templatePath = path; }
  AlbumOutcome Finish() { return FinishTableAlbum(records, {pictures, prompter, job, dir.file("data")}); }
  std::string Album(const std::string& name) const { return dir.file("out/album/" + name); }

  test::TempDir dir;
  RecordingPrompter prompter;
  PictureList pictures;
  TableWizardRecords records;
  std::function<void(const JobProgress&)> onProgress;
  // The hook is looked up at each report, so a test can set it after the job is built. The check
  // is needed because calling an empty std::function throws.
  JobControl job{[this](const JobProgress& progress) {
    if (onProgress) onProgress(progress);
  }};
};

TEST_F(TableFinish, ALibraryTemplateBringsItsFilesIntoTheAlbumAndItsLargePages) {
  const std::string library = dir.file("data/Library/Sea");
  UseTemplate(dir.write("data/Library/Sea/template.htm", "<html><body><velmor_fa></body></html>\n"));
  dir.write("data/Library/Sea/style.css", "body {}\n");
  dir.write("data/Library/Sea/tmpprv.htm", "a preview\n");
  dir.write("data/Library/Sea/preview.png", "the library's own picture");
  dir.write("data/Library/Sea/largepreview.htm", "<p><velmor_fa></p>\n");
  records.table.templateFromLibrary = 1;
  records.table.libraryTemplateName = "Sea";
  records.largeImages.useLargeImages = 1;
  records.largePage.sameAsThumbnailTemplate = 1;

  const AlbumOutcome outcome = Finish();
  EXPECT_TRUE(outcome.Clean());
  // Three thumbnails plus three large pictures, and three album pages plus three large pages.
  EXPECT_EQ(outcome.picturesWritten, 3 + 3);
  EXPECT_EQ(outcome.pagesWritten, 3 + 3);
  EXPECT_EQ(outcome.firstPage, Album("template01.htm"));
  EXPECT_EQ(AlbumFailureReport(outcome), "");
  EXPECT_TRUE(PathExists(Album("style.css")));
  EXPECT_TRUE(PathExists(Album("largepages/style.css")));
  EXPECT_FALSE(PathExists(Album("template.htm")));
  // This looks in the library folder, not the album: the run removes tmpprv.htm from the library
  // itself.
  EXPECT_FALSE(PathExists(library + "/tmpprv.htm"));
  // The library's own preview picture and large-page template stay behind, even when the
  // large pages were made from the album template.
  for (const char* own : {"preview.png", "largepreview.htm"}) {
    EXPECT_FALSE(PathExists(Album(own))) << own;
    EXPECT_FALSE(PathExists(Album(std::string("largepages/") + own))) << own;
  }
}

TEST_F(TableFinish, TheLargePageTemplateTheLargePagesWereMadeFromStaysInTheLibrary) {
  UseTemplate(dir.write("data/Library/Sea/template.htm", "<html><body><velmor_fa></body></html>\n"));
  records.largePage.templatePath = dir.write("data/Library/Sea/largepreview.htm", "<p><velmor_fa></p>\n");
  dir.write("data/Library/Sea/style.css", "body {}\n");
  records.table.templateFromLibrary = 1;
  records.table.libraryTemplateName = "Sea";
  records.largeImages.useLargeImages = 1;
  records.largePage.sameAsThumbnailTemplate = 0;

  const AlbumOutcome outcome = Finish();
  EXPECT_TRUE(outcome.Clean()) << AlbumFailureReport(outcome);
  // With a start position of 0, rfind can only match at the very beginning. A page that opens with
  // "<p>" came from largepreview.htm, since the album template opens with "<html>".
  EXPECT_EQ(test::ReadText(Album("largepages/p1_big_01.htm")).rfind("<p>\r\n<img", 0), 0u);
  EXPECT_FALSE(PathExists(Album("largepreview.htm")));
  EXPECT_FALSE(PathExists(Album("largepages/largepreview.htm")));
  EXPECT_TRUE(PathExists(Album("largepages/style.css")));
}

TEST_F(TableFinish, APageThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  // A folder already standing under the second page's name makes writing that page fail, while
  // pages one and three can still be written.
  std::filesystem::create_directories(Album("album02.htm"));
  const AlbumOutcome outcome = Finish();
  EXPECT_TRUE(outcome.made);
  EXPECT_FALSE(outcome.Clean());
  EXPECT_EQ(outcome.pagesWritten, 2);
  EXPECT_TRUE(PathExists(Album("album03.htm")));
  EXPECT_EQ(outcome.failures, (std::vector<ItemFailure>{{Album("album02.htm"), "Is a directory"}}));
  EXPECT_EQ(AlbumFailureReport(outcome),
            "1 pictures or pages could not be read or written:\n" + Album("album02.htm") + ": Is a directory");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TableFinish, ACancelStopsTheRunBetweenPagesAndCopiesNothing) {
  // The library needs a file worth copying, or the later check that style.css is absent would
  // prove nothing.
  dir.write("data/Library/Sea/style.css", "body {}\n");
  records.table.templateFromLibrary = 1;
  records.table.libraryTemplateName = "Sea";
  onProgress = [this](const JobProgress& progress) {
    // The cancel arrives while album02.htm is being reported. That page is still completed, so two
    // pages exist and album03.htm is the one item not reached.
    if (progress.item == "album02.htm") job.Cancel();
  };
  const AlbumOutcome outcome = Finish();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_FALSE(outcome.made);
  EXPECT_EQ(outcome.pagesWritten, 2);
  EXPECT_TRUE(PathExists(Album("album02.htm")));
  EXPECT_FALSE(PathExists(Album("album03.htm")));
  EXPECT_FALSE(PathExists(Album("style.css")));
  EXPECT_EQ(job.Progress().done, job.Progress().total - 1);
  EXPECT_TRUE(prompter.messages.empty());
  // What is left: the pictures and pages written, not the items started.
  EXPECT_EQ(AlbumUnfinishedMessage(outcome),
            "The album in " + dir.file("out/album") + " is unfinished: 3 pictures written, 2 pages");
}

}  // namespace
}  // namespace velmor
