/*
 * Checks what ReadPhotoFacts finds in real picture files. Small pictures are encoded into a
 * temporary folder, exiftool puts the tags of each case into them, and the facts read back are
 * compared with the expected strings. The files must be written and tagged before the first read,
 * so WritePhotos runs at the start of both tests. The second test reuses a tagged photo, cuts it
 * short, and adds paths that hold no usable picture.
 */
#include "imaging/PhotoFacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exiftool.h"
#include "Fifo.h"
#include "PhoneFormats.h"
#include "TempDir.h"
#include "TestPictures.h"
#include "core/FileIo.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"

namespace velmor {
namespace {

// EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value; a
// failed encode is recorded and the bytes are returned anyway.
std::vector<uint8_t> Encoded(int format) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(test::MakeColorPattern(8, 6).Encode(bytes, format));
  return bytes;
}

// A small file of each type the photos come in, without metadata.
std::string Picture(const test::TempDir& dir, const std::string& name) {
  // The ending of the name picks the coder. A name with none of the four endings leaves this
  // empty, and an empty file is written.
  std::vector<uint8_t> bytes;
  if (name.ends_with(".jpg")) bytes = Encoded(kFormatJpeg);
  if (name.ends_with(".png")) bytes = Encoded(kFormatPng);
  if (name.ends_with(".tif")) bytes = Encoded(kFormatTiff);
  if (name.ends_with(".webp")) bytes = test::WriteWebp(test::RampPicture(8, 6), true);
  return dir.write(name, bytes);
}

struct FactsCase {
  std::string file;
  std::vector<std::string> tags;  // written by exiftool
  PhotoFacts expected;
};

// The pictures of `cases` in `dir`, each with its tags.
void WritePhotos(const test::TempDir& dir, const std::vector<FactsCase>& cases) {
  // One command for each picture, its tags first and its path last, all handed to a single
  // Exiftool call.
  std::vector<std::vector<std::string>> commands;
  for (const FactsCase& c : cases) {
    commands.push_back(c.tags);
    commands.back().push_back(Picture(dir, c.file));
  }
  // A failure here leaves only this function; the calling test still runs on to its reads.
  ASSERT_TRUE(test::Exiftool(commands));
}

TEST(PhotoFacts, ReadsCaptionDateCameraAndCreditFromEachPlace) {
  const std::vector<std::string> credit = {"-Artist=Ann Example", "-Copyright=(c) 2024 Ann Example",
                                           "-DateTimeOriginal=2024:01:31 09:15:02"};
  const auto with = [&](std::vector<std::string> tags) {
    tags.insert(tags.end(), credit.begin(), credit.end());
    return tags;
  };
  // The competing tags fix the order of the caption sources: EXIF before XMP, XMP before IPTC,
  // with a camera's padded placeholder text passed over. The camera name joins make and model
  // (Apple iPhone 12) unless the model already starts with the brand (Canon EOS R6, NIKON Z 6).
  const std::vector<FactsCase> cases = {
      {"exif.jpg",
       with({"-EXIF:ImageDescription=Harbour at dawn", "-XMP-dc:Description=not this", "-Make=Canon",
             "-Model=Canon EOS R6"}),
       {"Harbour at dawn", "2024:01:31 09:15:02", "Canon EOS R6", "Ann Example", "(c) 2024 Ann Example"}},
      {"xmp.jpg",
       with(
           {"-XMP-dc:Description=Grüße vom See", "-IPTC:Caption-Abstract=not this", "-Make=Apple", "-Model=iPhone 12"}),
       {"Grüße vom See", "2024:01:31 09:15:02", "Apple iPhone 12", "Ann Example", "(c) 2024 Ann Example"}},
      {"iptc.jpg",
       {"-IPTC:Caption-Abstract=Market day", "-Make=NIKON CORPORATION", "-Model=NIKON Z 6"},
       {"Market day", "", "NIKON Z 6", "", ""}},
      {"placeholder.jpg",
       {"-EXIF:ImageDescription=OLYMPUS DIGITAL CAMERA         ", "-XMP-dc:Description=Owl"},
       {"Owl", "", "", "", ""}},
      {"plain.jpg", {"-Software=nothing else"}, {}},
      {"photo.png",
       with({"-EXIF:ImageDescription=Garden"}),
       {"Garden", "2024:01:31 09:15:02", "", "Ann Example", "(c) 2024 Ann Example"}},
      {"photo.webp",
       with({"-XMP-dc:Description=Sky"}),
       {"Sky", "2024:01:31 09:15:02", "", "Ann Example", "(c) 2024 Ann Example"}},
      {"photo.tif",
       with({"-Make=FUJIFILM", "-Model=X-T4"}),
       {"", "2024:01:31 09:15:02", "FUJIFILM X-T4", "Ann Example", "(c) 2024 Ann Example"}},
  };
  test::TempDir dir;
  WritePhotos(dir, cases);
  for (const FactsCase& c : cases) {
    const PhotoFacts facts = ReadPhotoFacts(dir.file(c.file));
    EXPECT_EQ(facts.caption, c.expected.caption) << c.file;
    EXPECT_EQ(facts.dateTaken, c.expected.dateTaken) << c.file;
    EXPECT_EQ(facts.camera, c.expected.camera) << c.file;
    EXPECT_EQ(facts.artist, c.expected.artist) << c.file;
    EXPECT_EQ(facts.copyright, c.expected.copyright) << c.file;
  }
}

TEST(PhotoFacts, DamagedMissingAndSpecialFilesGiveEmptyFacts) {
  test::TempDir dir;
  WritePhotos(dir, {{"whole.jpg", {"-Artist=Ann", "-XMP-dc:Description=Sea"}, {}}});
  std::vector<uint8_t> cut;
  ASSERT_TRUE(ReadFileBytes(dir.file("whole.jpg"), cut));
  cut.resize(cut.size() / 3);
  std::vector<uint8_t> noise(4000);
  // The low byte of a fixed formula, so the garbage is the same on each run.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  // Bytes 4 and 5 keep their noise values, 19 and 150, and stand where the segment length belongs:
  // 19 * 256 + 150 = 5014, more than the 4000 bytes there are.
  noise[0] = 0xFF, noise[1] = 0xD8, noise[2] = 0xFF, noise[3] = 0xE1;  // a JPEG start, then garbage
  // The last two paths are a file that was never written and the folder itself.
  for (const std::string& path : {dir.write("cut.jpg", cut), dir.write("noise.jpg", noise),
                                  dir.write("empty.jpg", std::string()), dir.file("missing.jpg"), dir.path()}) {
    const PhotoFacts facts = ReadPhotoFacts(path);
    EXPECT_EQ(facts.caption + facts.dateTaken + facts.camera + facts.copyright, "") << path;
  }
  const std::string fifo = dir.file("pipe.jpg");
  ASSERT_TRUE(test::MakeFifo(fifo));
  // Opening a pipe for reading normally waits for a writer, and none is started here, so a plain
  // open would hang the test.
  EXPECT_TRUE(test::FinishesWithoutBlocking(fifo, [&] { EXPECT_EQ(ReadPhotoFacts(fifo).artist, ""); }));
}

}  // namespace
}  // namespace velmor
