/*
 * Runs the thumbnails command on pictures made for each test and checks the files it writes by
 * loading them again, besides the messages and the exit status. Pictures reach the command in
 * three ways: from a folder, from a project or as named files. A batch goes on past a picture it
 * cannot read, names it and ends with status 1, while a file of another type in a folder is just
 * passed over. The sizes are chosen so that width, height, rotation and border can be told apart
 * in the result. The last tests cover parallel jobs and batches that have to be refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "CliFixtures.h"
#include "CliRunner.h"
#include "ExifJpeg.h"
#include "Exiftool.h"
#include "PhoneFormats.h"
#include "TempDir.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"

namespace velmor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads the file as the given format, so a thumbnail written in another format than its name says
// is noticed. A failed load is recorded but does not stop the test; the picture is returned as it
// is, and the size checks of the caller then run on it.
CxImage Load(const std::string& path, int format) {
  CxImage picture;
  EXPECT_TRUE(picture.Load(path, format)) << path;
  return picture;
}

TEST(ThumbnailsCommand, FromAFolderWithEveryOption) {
  // The two sources have opposite shapes, 80x60 and 60x80, so getting 40x30 from both shows that
  // stretch ignores the proportions. The order is by name without regard to case: a.jpg gets 7 and
  // B.PNG gets 8, each padded to three digits.
  TempDir dir;
  WritePicture(dir.file("pictures/a.jpg"), 80, 60);
  WritePicture(dir.file("pictures/B.PNG"), 60, 80);
  dir.write("pictures/notes.txt", "not a picture");
  const CliRun run = RunCli({"thumbnails",
                             "--dest",
                             dir.file("out/thumbs"),
                             "--folder",
                             dir.file("pictures"),
                             "--type",
                             "png",
                             "--width",
                             "40",
                             "--height",
                             "30",
                             "--fit",
                             "stretch",
                             "--border",
                             "2",
                             "--border-color",
                             "#ff0000",
                             "--end",
                             "counter",
                             "--end-digits",
                             "3",
                             "--end-from",
                             "7"});
  // Every picture was made; the file passed over is named, and why.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "velmor-cli: passed over, not a picture type Velmor reads: " + dir.file("pictures/notes.txt") + "\n");
  EXPECT_EQ(run.out, "2 thumbnails written to " + dir.file("out/thumbs") + "\n");
  // The destination folder and its parent did not exist before the run; the command makes both.
  EXPECT_THAT(Names(dir.file("out/thumbs")), ElementsAre("a007.png", "B008.png"));
  for (const char* name : {"a007.png", "B008.png"}) {
    const CxImage thumbnail = Load(dir.file("out/thumbs/") + name, kFormatPng);
    EXPECT_EQ(thumbnail.GetWidth(), 40);
    EXPECT_EQ(thumbnail.GetHeight(), 30);
    // The border of 2 lies inside the 40x30, so pixel (1, 1) is on its inner edge and must be pure
    // red, while the middle at (20, 15) must show the picture. PNG is lossless, which is why an
    // exact color can be expected.
    EXPECT_EQ(thumbnail.GetPixelColor(1, 1), (PixelColor{255, 0, 0, 255}));
    EXPECT_NE(thumbnail.GetPixelColor(20, 15), (PixelColor{255, 0, 0, 255}));
  }
}

// Formats that Velmor reads but does not write keep their names and become JPEG files; WebP
// stays WebP.
TEST(ThumbnailsCommand, PhonePicturesKeptAsTheyAreBecomeJpeg) {
  TempDir dir;
  const RgbaPicture photo = RampPicture(80, 60);
  dir.write("phone/IMG_0001.HEIC", WriteHeif(photo));
  dir.write("phone/IMG_0002.avif", WriteHeif(photo, HeifExtras().Avif()));
  dir.write("phone/shared.webp", WriteWebp(photo, false));
  // No --type is given, so each thumbnail is to keep its picture's format where Velmor can write
  // it.
  const CliRun run = RunCli(
      {"thumbnails", "--folder", dir.file("phone"), "--dest", dir.file("thumbs"), "--width", "40", "--height", "30"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "3 thumbnails written to " + dir.file("thumbs") + "\n");
  EXPECT_THAT(Names(dir.file("thumbs")), ElementsAre("IMG_0001.jpg", "IMG_0002.jpg", "shared.webp"));
  // Loading with the expected format checks the content, not just the extension: the HEIC and AVIF
  // sources must have become real JPEG data.
  for (const auto& [name, format] : {std::pair{"IMG_0001.jpg", kFormatJpeg}, std::pair{"IMG_0002.jpg", kFormatJpeg},
                                     std::pair{"shared.webp", kFormatWebp}}) {
    const CxImage thumbnail = Load(dir.file("thumbs/") + name, format);
    EXPECT_EQ(thumbnail.GetWidth(), 40) << name;
    EXPECT_EQ(thumbnail.GetHeight(), 30) << name;
  }
}

// A damaged phone picture is named and makes no file.
TEST(ThumbnailsCommand, DamagedPhonePicturesAreNamedAndWriteNothing) {
  TempDir dir;
  const std::vector<uint8_t> heic = WriteHeif(RampPicture(80, 60));
  // The first half of a valid file, so the type is still recognised and the failure comes from the
  // data that is cut off.
  const std::string cut = dir.write("cut.heic", std::vector<uint8_t>(heic.begin(), heic.begin() + heic.size() / 2));
  const CliRun run = RunCli({"thumbnails", "--dest", dir.file("thumbs"), cut});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("not a picture Velmor can read: " + cut));
  // ElementsAre without arguments asks for an empty list, so not even a partly written file may
  // stay behind.
  EXPECT_THAT(Names(dir.file("thumbs")), ElementsAre());
}

// --type webp writes WebP at WebP's own default quality unless --quality says otherwise.
TEST(ThumbnailsCommand, WebpThumbnailsTakeTheirQuality) {
  TempDir dir;
  const std::string photo = WritePicture(dir.file("photo.png"), 240, 180);
  // File size by quality. The empty key stands for the run without --quality.
  std::map<std::string, uintmax_t> sizes;
  // Taken from the format table and not written out here, so the test still holds when the default
  // changes.
  const std::string standard = std::to_string(QualityOfSaveType("webp").standard);
  for (const std::string& quality : {std::string(), std::string("5"), standard, std::string("100")}) {
    // Each quality gets a folder of its own, such as thumbs5, and thumbs for the run without the
    // option, so no run meets the files of another.
    const std::string out = dir.file("thumbs" + quality);
    std::vector<std::string> arguments = {"thumbnails", "--dest", out,        "--type", "webp",
                                          "--width",    "120",    "--height", "90",     photo};
    if (!quality.empty()) arguments.insert(arguments.end(), {"--quality", quality});
    const CliRun run = RunCli(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_THAT(Names(out), ElementsAre("photo.webp"));
    EXPECT_EQ(Load(out + "/photo.webp", kFormatWebp).GetWidth(), 120);
    sizes[quality] = std::filesystem::file_size(out + "/photo.webp");
  }
  // The sizes stand in for the quality: 5 must be smaller than the default, the default must equal
  // its number given outright, and 100 must be larger. Equal sizes in the second check show that
  // leaving the option out changes nothing.
  EXPECT_LT(sizes["5"], sizes[""]);
  EXPECT_EQ(sizes[""], sizes[standard]);
  EXPECT_LT(sizes[""], sizes["100"]);
}

TEST(ThumbnailsCommand, FromAProjectWithItsAdjustments) {
  TempDir dir;
  // The extension is in capitals on purpose; the thumbnail is expected as Wide.jpg.
  PictureEntry landscape = EntryFor(WritePicture(dir.file("Wide.JPG"), 80, 40), 80, 40);
  landscape.rotation = 90;
  const std::string project = WriteProject(dir.file("trip.vpf"), {landscape});
  const CliRun run = RunCli({"thumbnails", "--project", project, "--dest", dir.file("thumbs"), "--fit", "width",
                             "--width", "20", "--quality", "90"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1 thumbnail written to " + dir.file("thumbs") + "\n");
  // Resized to 20 x 10 first, then turned: a portrait whose height derives from the 20.
  const CxImage thumbnail = Load(dir.file("thumbs/Wide.jpg"), kFormatJpeg);
  EXPECT_EQ(thumbnail.GetWidth(), 10);
  EXPECT_EQ(thumbnail.GetHeight(), 20);
}

TEST(ThumbnailsCommand, CameraPhotosAreTurnedUprightUnlessSwitchedOff) {
  TempDir dir;
  std::vector<uint8_t> stored;
  ASSERT_TRUE(ReadFileBytes(WritePicture(dir.file("stored.jpg"), 80, 40), stored));
  // Orientation 6 in Exif means that the picture has to be turned by 90 degrees clockwise to stand
  // upright, so the stored 80x40 is to be seen as 40x80.
  const std::vector<uint8_t> tagged = WithApp1(stored, ExifWithOrientation(6));
  const std::string photo = dir.write("phone.jpg", tagged);
  const struct {
    std::vector<std::string> extra;
    // Fitting to a width of 20 shows when the turn takes place. Upright first, 40x80 becomes
    // 20x40; with the turn switched off, the stored 80x40 becomes 20x10. This differs from a
    // project's own rotation, which is applied after resizing.
    int width, height;
  } cases[] = {{{}, 20, 40}, {{"--no-auto-orient"}, 20, 10}};
  for (const auto& c : cases) {
    // The expected height, 40 or 10, doubles as the name of the folder, which keeps the two runs
    // apart.
    const std::string out = dir.file("thumbs" + std::to_string(c.height));
    std::vector<std::string> arguments = {"thumbnails", "--dest", out, "--fit", "width", "--width", "20", photo};
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    const CliRun run = RunCli(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const CxImage thumbnail = Load(out + "/phone.jpg", kFormatJpeg);
    EXPECT_EQ(thumbnail.GetWidth(), c.width);
    EXPECT_EQ(thumbnail.GetHeight(), c.height);
  }
}

TEST(ThumbnailsCommand, MetadataNoneWritesThePictureAlone) {
  TempDir dir;
  WritePicture(dir.file("pictures/a.jpg"), 80, 60);
  // Puts the two tags into the source picture, since a missing tag in the thumbnail proves
  // something only if the source had it.
  ASSERT_TRUE(Exiftool({{"-Artist=Ann Example", "-ImageDescription=Sea", dir.file("pictures/a.jpg")}}));
  for (const char* keep : {"credit", "none"}) {
    const CliRun run =
        RunCli({"thumbnails", "--dest", dir.file(keep), "--folder", dir.file("pictures"), "--metadata", keep});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::map<std::string, std::string> tags = ExiftoolTags(dir.file(std::string(keep) + "/a.jpg"));
    // The text is compared through std::string because keep is a plain char pointer, and comparing
    // two of those would compare addresses. With "credit" both tags must survive, with "none"
    // neither.
    EXPECT_EQ(tags.count("IFD0:Artist"), keep == std::string("credit") ? 1u : 0u) << keep;
    EXPECT_EQ(tags.count("IFD0:ImageDescription"), keep == std::string("credit") ? 1u : 0u) << keep;
  }
  EXPECT_THAT(RunCli({"thumbnails", "--dest", dir.path(), "--folder", dir.file("pictures"), "--metadata", "gps"}).err,
              HasSubstr("--metadata takes one of 'credit', 'all', 'none', not 'gps'"));
}

TEST(ThumbnailsCommand, Failures) {
  TempDir dir;
  dir.write("empty/readme.txt", "no pictures here");
  const CliRun empty = RunCli({"thumbnails", "--dest", dir.file("thumbs"), "--folder", dir.file("empty")});
  EXPECT_EQ(empty.status, 1);
  // Both lines are expected in this order: first the file passed over, then the error that no
  // picture remains.
  EXPECT_EQ(empty.err, "velmor-cli: passed over, not a picture type Velmor reads: " + dir.file("empty/readme.txt") +
                           "\nerror: Picture list is empty!\n");
  EXPECT_EQ(empty.out, "");

  const std::string picture = WritePicture(dir.file("a.png"), 10, 10);
  // An empty --dest counts as given, so the arguments are accepted and the run itself fails with
  // status 1. Leaving the option out would be an argument error with status 2.
  const CliRun noDestination = RunCli({"thumbnails", "--dest", "", picture});
  EXPECT_EQ(noDestination.status, 1);
  EXPECT_EQ(noDestination.err, "error: Choose Destination Folder and try again.\n");

  const std::string broken = dir.write("broken.jpg", "not a JPEG");
  // The broken picture comes first, so the good one behind it shows that the batch goes on.
  // Standard output counts only what was written, and the status is still 1.
  const CliRun partly = RunCli({"thumbnails", "--dest", dir.file("partly"), broken, picture});
  EXPECT_EQ(partly.status, 1);
  EXPECT_THAT(partly.err, HasSubstr("not a picture Velmor can read: " + broken));
  EXPECT_EQ(partly.out, "1 thumbnail written to " + dir.file("partly") + "\n");
  EXPECT_THAT(Names(dir.file("partly")), ElementsAre("a.png"));

  const CliRun damagedProject = RunCli({"thumbnails", "--dest", dir.file("p"), "--project", dir.write("x.vpf", "xx")});
  EXPECT_EQ(damagedProject.status, 1);
  EXPECT_THAT(damagedProject.err, HasSubstr("error: The project file ends early or holds malformed data"));
}

TEST(ThumbnailsCommand, OneJobAndTwoJobsWriteTheSameFiles) {
  TempDir dir;
  // Photos large enough to be decoded reduced, a file that is no picture among them.
  std::vector<std::string> files;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) files.push_back(WritePicture(dir.file(name), 900, 640));
  // Placed at index 2, between good pictures, so that its failure falls in the middle of the work;
  // files[2] is used below to name it in the expected message.
  files.insert(files.begin() + 2, dir.write("broken.jpg", "not a JPEG"));
  std::map<std::string, std::string> made[2];
  for (int jobs : {1, 2}) {
    const std::string out = dir.file("thumbs" + std::to_string(jobs));
    std::vector<std::string> arguments = {"thumbnails", "--fit", "proportional", "--width", "120", "--height", "90"};
    // With a counter in the names, the result depends on the place of each picture in the batch.
    // Two jobs may finish in another order, yet every picture must get the same number as with
    // one.
    arguments.insert(arguments.end(), {"--end", "counter", "--jobs", std::to_string(jobs), "--dest", out});
    arguments.insert(arguments.end(), files.begin(), files.end());
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "velmor-cli: not a picture Velmor can read: " + files[2] + "\n");
    // Index 0 holds the files of the run with one job and index 1 those of the run with two, names
    // and contents alike.
    made[jobs - 1] = FilesWithContents(out);
  }
  // Four of the five inputs are pictures. Checking the number first keeps the comparison below
  // from passing on two empty folders.
  EXPECT_THAT(made[0], testing::SizeIs(4));
  EXPECT_EQ(made[0], made[1]);
}

TEST(ThumbnailsCommand, JobsBelowOneAreRefused) {
  TempDir dir;
  for (const char* jobs : {"0", "-2", "many"}) {
    // The picture named here is not written anywhere, so status 2 shows that the number of jobs is
    // checked before the pictures are looked at.
    const CliRun run = RunCli({"thumbnails", "--dest", dir.file("thumbs"), "--jobs", jobs, dir.file("a.jpg")});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr(std::string("--jobs needs a whole number from 1 to 1024, not '") + jobs + "'"));
  }
}

// Batches that would lose pictures or write elsewhere end with status 1 and say why.
TEST(ThumbnailsCommand, HarmfulBatchesAreRefusedOrReported) {
  TempDir dir;
  const std::string pictures = dir.file("pictures");
  WritePicture(dir.file("pictures/a.jpg"), 80, 60);
  // Each case starts from the same single picture. In the second, the text "../../x" and counter 1
  // give ../../x1.jpg, which from out/deep would land in the temporary folder itself. The last
  // asks for 65535 x 65535, more than four billion pixels, and must end with a message instead of
  // a crash.
  const struct {
    std::vector<std::string> options;
    std::string error;
  } cases[] = {
      {{"--dest", pictures}, "the file would replace one of the batch's own pictures"},
      {{"--dest", dir.file("out/deep"), "--middle", "custom", "--middle-text", "../../x", "--end", "counter"},
       "the name is not a single file name: ../../x1.jpg"},
      {{"--dest", dir.file("out"), "--middle", "custom", "--middle-text", "same"},
       "One or more files may be overwriten!"},
      {{"--dest", dir.file("out"), "--width", "65535", "--height", "65535"},
       "the picture cannot be made at 65535 x 65535"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"thumbnails", "--folder", pictures};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1) << c.error;
    EXPECT_THAT(run.err, HasSubstr(c.error));
    // Checked after each case: the source folder holds its one picture and nothing new.
    EXPECT_THAT(Names(pictures), ElementsAre("a.jpg"));
    // Still 80 wide, so the picture was not replaced by its own thumbnail.
    EXPECT_EQ(Load(dir.file("pictures/a.jpg"), kFormatJpeg).GetWidth(), 80);
  }
  // The place where the second case would have written, two levels above out/deep.
  EXPECT_FALSE(std::filesystem::exists(dir.file("x1.jpg")));
}

}  // namespace
}  // namespace velmor::test
