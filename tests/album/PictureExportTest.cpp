/*
 * Runs single export passes over real picture files in a temporary folder and checks the names,
 * sizes and messages that come out. Pictures are written below src first, then reach the runner
 * either through the picture list or as a folder. The source carries a Simple flag of its own,
 * apart from the values of the pass, so a test has to pair the two itself. The output folder is
 * created before a pass that is expected to write, and results are read back from disk.
 */
#include "EngineFixture.h"
#include "PictureFiles.h"
#include "album/PictureExport.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

using test::Lines;

class PictureExport : public test::RunnerTest {
 protected:
  // Names come back in the order ListFolder gives them and are compared as sequences, so the
  // expected lists depend on that order too.
  Lines Exported(const std::string& folder = "out") {
    Lines names;
    for (const auto& entry : ListFolder(dir.file(folder))) names.push_back(entry.name);
    return names;
  }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the test is marked
  // as failed but runs on.
  void AddToList(const std::string& name, int width = 40, int height = 30) {
    const std::string path = dir.file("src/" + name);
    ASSERT_TRUE(test::WritePicture(path, width, height));
    ASSERT_TRUE(pictures.AddFile(path));
  }
  // Both kinds of source point at the fixture's own list, so a change to an entry made before the
  // pass is seen by it.
  PictureSource ListSource(bool simple) { return {SourceKind::PictureList, "", &pictures, simple}; }
  PictureSource FolderSource(bool simple) { return {SourceKind::Folder, dir.file("src"), &pictures, simple}; }

  PictureList pictures;
};

TEST_F(PictureExport, SimpleRunNumbering) {
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) AddToList(name);
  std::filesystem::create_directories(dir.file("out"));
  // With false, numbers are appended from 0: the first picture a.jpg becomes a0.jpg and the third,
  // c.jpg, becomes c2.jpg.
  ExportPassValues thumbnails = SimpleThumbnailPass(dir.file("out"), false);
  ASSERT_TRUE(runner.ExportPass(ListSource(true), thumbnails));
  EXPECT_EQ(Exported(), (Lines{"a0.jpg", "b1.jpg", "c2.jpg"}));

  std::filesystem::create_directories(dir.file("large"));
  // The large pass counts from 1 over the same list, so one picture has two numbers: a0.jpg as
  // thumbnail and a1.jpg as large picture.
  ExportPassValues large = SimpleLargePass(dir.file("large"));
  ASSERT_TRUE(runner.ExportPass(ListSource(true), large));
  EXPECT_EQ(Exported("large"), (Lines{"a1.jpg", "b2.jpg", "c3.jpg"}));

  std::filesystem::create_directories(dir.file("fromfolder"));
  // True moves the thumbnail count to start at 1 and raises the JPEG quality from 60 to 70.
  ExportPassValues folderThumbnails = SimpleThumbnailPass(dir.file("fromfolder"), true);
  ASSERT_TRUE(runner.ExportPass(FolderSource(true), folderThumbnails));
  EXPECT_EQ(Exported("fromfolder"), (Lines{"a1.jpg", "b2.jpg", "c3.jpg"}));
  EXPECT_EQ(folderThumbnails.jpegQuality, 70);
  EXPECT_EQ(thumbnails.jpegQuality, 60);
}

TEST_F(PictureExport, SimpleSizesAndBlackBorder) {
  AddToList("wide.jpg", 3000, 2000);
  std::filesystem::create_directories(dir.file("out"));
  // Both passes can write into one folder because their numbers differ: the thumbnail is wide0.jpg
  // and the large picture wide1.jpg.
  ExportPassValues thumbnails = SimpleThumbnailPass(dir.file("out"), false);
  ExportPassValues large = SimpleLargePass(dir.file("out"));
  ASSERT_TRUE(runner.ExportPass(ListSource(true), thumbnails));
  ASSERT_TRUE(runner.ExportPass(ListSource(true), large));
  EXPECT_EQ(test::SizeOfPicture(dir.file("out/wide0.jpg")), (test::FileSize{225, 150}));
  // The 3:2 shape is kept in whole pixels: 674 * 2000 / 3000 is 449.3, which gives 449.
  EXPECT_EQ(test::SizeOfPicture(dir.file("out/wide1.jpg")), (test::FileSize{674, 449}));
  CxImage thumbnail;
  ASSERT_TRUE(thumbnail.Load(dir.file("out/wide0.jpg"), kFormatJpeg));
  // WritePicture sets blue to 90 in every pixel, so without the border this corner would be
  // expected to exceed the limit of 60 through blue alone.
  const PixelColor corner = thumbnail.GetPixelColor(0, 0);
  EXPECT_LT(corner.red + corner.green + corner.blue, 60);  // JPEG keeps the black frame nearly black
}

TEST_F(PictureExport, RecordPassNamesAndAdjustsListPictures) {
  AddToList("Photo.JPG", 400, 300);
  pictures.entries[0].rotation = 90;
  ThumbnailSettings settings;
  settings.pictureType = "Same as orginal";
  settings.width = 120;
  settings.resizeMode = ResizeMode::FixWidth;
  std::filesystem::create_directories(dir.file("out"));
  ExportPassValues pass = RecordPass(settings, dir.file("out"));
  ASSERT_TRUE(runner.ExportPass(ListSource(false), pass));
  // The stem keeps its capital letter, while the extension .JPG comes out in lower case.
  EXPECT_EQ(Exported(), (Lines{"Photo_small_01.jpg"}));
  // Resized to 120 x 89 first, then turned: the box width becomes the height.
  EXPECT_EQ(test::SizeOfPicture(dir.file("out/Photo_small_01.jpg")), (test::FileSize{89, 120}));
  // The pattern's counters are as they were.
  EXPECT_EQ(settings.fileNaming.slots[CTRenamer::kEnd].counterStart, 1);
}

TEST_F(PictureExport, FolderSourceCountsOnlyPicturesAndPassesOverUnreadableOnes) {
  test::WritePicture(dir.file("src/a.jpg"), 20, 20);
  dir.write("src/b.txt", "not a picture");
  // The name alone earns a number: b.txt gets none, c.jpg takes 02 although it cannot be loaded,
  // and so d.png becomes 03. The pass still succeeds.
  dir.write("src/c.jpg", "broken");
  test::WritePicture(dir.file("src/d.png"), 20, 20, kFormatPng);
  std::filesystem::create_directories(dir.file("src/sub.jpg"));
  ThumbnailSettings settings;
  std::filesystem::create_directories(dir.file("out"));
  ExportPassValues pass = RecordPass(settings, dir.file("out"));
  ASSERT_TRUE(runner.ExportPass(FolderSource(false), pass));
  // c.jpg and the folder sub.jpg count for the index but write nothing.
  EXPECT_EQ(Exported(), (Lines{"a_small_01.jpg", "d_small_03.jpg"}));

  // What remains is a, c and d: the broken c.jpg is still listed. Here the index counts from 0, so
  // d has 2, while its file name above carries 03.
  const auto listed = ListSourcePictures(FolderSource(true));
  ASSERT_EQ(listed.size(), 3u);  // the Simple run passes over every folder
  EXPECT_EQ(listed[2].title, "d");
  EXPECT_EQ(listed[2].index, 2);
}

TEST_F(PictureExport, SourceChecksAndTheirMessages) {
  ExportPassValues pass = SimpleLargePass(dir.file("out"));
  struct Case {
    PictureSource source;
    std::string message;
  };
  // The Simple flag decides the wording for an empty list, down to the capital in "List"; for a
  // missing folder both runs say the same.
  const Case cases[] = {
      {{SourceKind::Folder, dir.file("missing"), &pictures, false}, "Selected folder is empty"},
      {{SourceKind::Folder, dir.file("missing"), &pictures, true}, "Selected folder is empty"},
      {ListSource(false), "Picture List is empty"},
      {ListSource(true), "Picture list is empty"},
  };
  for (const auto& c : cases) {
    // Messages pile up in the prompter, so they are cleared to compare with this case alone.
    prompter.messages.clear();
    EXPECT_FALSE(runner.ExportPass(c.source, pass));
    EXPECT_EQ(prompter.Texts(), (Lines{c.message}));
  }
  // An existing folder without supported files: refused by the Simple run only.
  dir.write("src/x.txt", "");
  prompter.messages.clear();
  // Having nothing to export is a success here, and it passes without a message.
  EXPECT_TRUE(runner.ExportPass(FolderSource(false), pass));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_FALSE(runner.ExportPass(FolderSource(true), pass));
  EXPECT_EQ(prompter.Texts(), (Lines{"Source folder doesn't contain any supported format"}));
}

TEST_F(PictureExport, APatternGivingEveryPictureOneNameIsAskedAboutFirst) {
  for (const char* name : {"a.jpg", "b.jpg"}) AddToList(name);
  ThumbnailSettings settings;
  // The one slot in use holds a fixed text and no counter, so a.jpg and b.jpg would both be named
  // "same".
  settings.fileNaming.slots = {NamingSlot{kSlotCustomName, 1, 1, 1, "same", 0}, NamingSlot{}, NamingSlot{}};
  std::filesystem::create_directories(dir.file("out"));
  ExportPassValues pass = RecordPass(settings, dir.file("out"));
  // The queued answer is a refusal; the pass then returns false before it has written a file.
  prompter.answers = {false};
  EXPECT_FALSE(runner.ExportPass(ListSource(false), pass));
  EXPECT_EQ(prompter.Texts(), (Lines{"One or more files may be overwriten!"}));
  EXPECT_TRUE(Exported().empty());
}

TEST_F(PictureExport, ButtonCopies) {
  std::filesystem::create_directories(dir.file("album/images/nav"));
  ASSERT_TRUE(test::WritePicture(dir.file("b/Prev.GIF"), 10, 10, kFormatGif));
  dir.write("b/next.txt", "");
  // Only the album's root is passed; the copy lands in images/nav below it, which the test has
  // made beforehand. The three calls that follow, with a text file, an empty path and a missing
  // file, must add nothing there.
  AlbumRunner::CopyButtonPicture(dir.file("b/Prev.GIF"), dir.file("album"));
  AlbumRunner::CopyButtonPicture(dir.file("b/next.txt"), dir.file("album"));
  AlbumRunner::CopyButtonPicture("", dir.file("album"));
  AlbumRunner::CopyButtonPicture(dir.file("b/missing.gif"), dir.file("album"));
  // The copy keeps the extension as written, the way the pages link to it.
  EXPECT_EQ(Exported("album/images/nav"), (Lines{"Prev.GIF"}));
  EXPECT_EQ(test::SizeOfPicture(dir.file("album/images/nav/Prev.GIF"), kFormatGif), (test::FileSize{10, 10}));
}

}  // namespace
}  // namespace velmor
