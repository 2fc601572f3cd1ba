/*
 * Checks which metadata ends up in a picture written by PictureBatch for the choices Credit, All
 * and None. The fixture makes JPEG sources in one temporary folder and tags them with exiftool;
 * Write then sends one source through a batch of a single item into a second folder. The tests
 * read the result back with exiftool as a map from "Group:Name" to value, and look both for tags
 * that must have survived and for groups that must be gone. Exiftool has to be installed, or the
 * assertion in SetUp fails.
 */
#include "imaging/WrittenMetadata.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Exiftool.h"
#include "PictureFixtures.h"
#include "TempDir.h"
#include "core/FileIo.h"
#include "core/PathText.h"
#include "pictures/PictureBatch.h"

namespace velmor {
namespace {

using Tags = std::map<std::string, std::string>;

// The colon closes the group name: "GPS" matches "GPS:GPSLatitude", while "XMP" would not match
// "XMP-dc:Description". Callers therefore have to pass the full specific group.
bool HasGroup(const Tags& tags, const std::string& group) {
  for (const auto& [name, value] : tags) {
    if (name.starts_with(group + ":")) return true;
  }
  return false;
}

// A missing tag and a tag with an empty value both give "", so comparing with "" is how a test
// asks for absence.
std::string ValueOf(const Tags& tags, const std::string& name) {
  const auto found = tags.find(name);
  return found == tags.end() ? std::string() : found->second;
}

// A camera photo turned by its orientation tag, with credit, caption and date, a location,
// the camera, an embedded thumbnail, XMP and IPTC; and the same pixels without any metadata.
class WrittenMetadataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plain = test::WritePicture(source, "plain.jpg", 40, 20);
    photo = test::WritePicture(source, "photo.jpg", 40, 20);
    // The thumbnail has to be on disk before exiftool runs, as "-ThumbnailImage<=" reads its bytes
    // from that file.
    const std::string thumbnail = test::WritePicture(source, "thumb.jpg", 8, 4);
    // The "#" in "-Orientation#=6" makes exiftool take 6 as the raw tag value instead of looking
    // for a description of that name.
    ASSERT_TRUE(
        test::Exiftool({{"-Artist=Ann Example", "-Copyright=(c) 2024 Ann Example", "-ImageDescription=Harbour at dawn",
                         "-DateTimeOriginal=2024:01:31 09:15:02", "-GPSLatitude=52.5", "-GPSLatitudeRef=N",
                         "-GPSLongitude=13.4", "-GPSLongitudeRef=E", "-Make=Canon", "-Model=Canon EOS R6",
                         "-Orientation#=6", "-ThumbnailImage<=" + thumbnail, "-XMP-dc:Description=Harbour at dawn",
                         "-IPTC:Caption-Abstract=Harbour", photo}}));
  }

  // The picture the batch writes from `path` as `type` keeping `metadata`, and its bytes.
  std::string Write(const std::string& path, const std::string& type, MetadataChoice metadata,
                    std::vector<uint8_t>* bytes = nullptr) {
    PictureRecipe recipe;
    recipe.pictureType = type;
    // 10 is below both the 40 pixels of the stored width and the 20 pixels the photo is wide once
    // turned upright, so the result is 10 wide by shrinking in either case.
    recipe.width = 10;
    recipe.resizeMode = ResizeMode::FixWidth;
    recipe.metadata = metadata;
    // The choice is part of the name because one test writes the same source with Credit and with
    // None into the same folder, and the two results need separate files.
    const std::string name = TitleOf(path) + "-" + MetadataChoiceWord(metadata);
    const PictureBatch batch =
        PictureBatch::Plan({{path, name, "jpg", kFormatJpeg, nullptr, 0}}, recipe, {nullptr, 0, {}}, target.path());
    // An empty string from MakeItem means success. EXPECT is used here because gtest's ASSERT
    // macros return without a value, which a function returning a string cannot do.
    EXPECT_EQ(batch.MakeItem(0), "");
    const std::string written = batch.Items()[0].target;
    if (bytes) {
      EXPECT_TRUE(ReadFileBytes(written, *bytes));
    }
    return written;
  }

  test::TempDir source;
  test::TempDir target;
  std::string plain;
  std::string photo;
};

TEST_F(WrittenMetadataTest, CreditKeepsArtistCopyrightCaptionAndDateAndDropsTheRest) {
  for (const char* type : {"jpg", "png"}) {
    const std::string written = Write(photo, type, MetadataChoice::Credit);
    CxImage picture;
    // Loading the file shows that it still decodes as a picture with the metadata blocks in it,
    // which the tags alone would not prove.
    EXPECT_TRUE(picture.Load(written, FormatOfFileName(written))) << type;
    EXPECT_EQ(picture.GetWidth(), 10) << type;
    const Tags tags = test::ExiftoolTags(written);
    EXPECT_EQ(ValueOf(tags, "IFD0:Artist"), "Ann Example") << type;
    EXPECT_EQ(ValueOf(tags, "IFD0:Copyright"), "(c) 2024 Ann Example") << type;
    EXPECT_EQ(ValueOf(tags, "IFD0:ImageDescription"), "Harbour at dawn") << type;
    EXPECT_EQ(ValueOf(tags, "ExifIFD:DateTimeOriginal"), "2024:01:31 09:15:02") << type;
    // The source said 6, but the written pixels are already upright. If the 6 were kept, a viewer
    // would turn the picture a second time.
    EXPECT_EQ(ValueOf(tags, "IFD0:Orientation"), "1") << type;
    // IFD1 is the EXIF directory that describes the embedded thumbnail, so its absence means that
    // the thumbnail was dropped.
    for (const char* group : {"GPS", "IFD1", "XMP-dc", "IPTC"}) EXPECT_FALSE(HasGroup(tags, group)) << type << group;
    EXPECT_EQ(ValueOf(tags, "IFD0:Make"), "") << type;
  }
}

// Photo libraries often write the credit only into XMP or IPTC: it goes out as EXIF all the
// same, and the rest of those blocks (a location among them) stays behind.
TEST_F(WrittenMetadataTest, CreditKeptOnlyInXmpOrIptcGoesOutAsExif) {
  const std::string xmp = test::WritePicture(source, "xmp.jpg", 40, 30);
  const std::string iptc = test::WritePicture(source, "iptc.jpg", 40, 30);
  ASSERT_TRUE(test::Exiftool(
      {{"-XMP-dc:Creator=Bo Example", "-XMP-dc:Rights=(c) Bo", "-XMP-dc:Description=Dunes",
        "-XMP-exif:GPSLatitude=52.5", "-XMP-exif:GPSLatitudeRef=N", xmp},
       {"-IPTC:By-line=Cy Example", "-IPTC:CopyrightNotice=(c) Cy", "-IPTC:Caption-Abstract=Old town", iptc}}));
  const std::vector<std::array<std::string, 4>> cases = {{xmp, "Bo Example", "(c) Bo", "Dunes"},
                                                         {iptc, "Cy Example", "(c) Cy", "Old town"}};
  for (const auto& [path, artist, copyright, caption] : cases) {
    const Tags tags = test::ExiftoolTags(Write(path, "jpg", MetadataChoice::Credit));
    EXPECT_EQ(ValueOf(tags, "IFD0:Artist"), artist) << path;
    EXPECT_EQ(ValueOf(tags, "IFD0:Copyright"), copyright) << path;
    EXPECT_EQ(ValueOf(tags, "IFD0:ImageDescription"), caption) << path;
    // GPS is checked along with XMP-exif so that the latitude, given only as XMP, does not come
    // out converted to EXIF like the credit does.
    for (const char* group : {"XMP-dc", "XMP-exif", "IPTC", "GPS"})
      EXPECT_FALSE(HasGroup(tags, group)) << path << group;
  }
}

TEST_F(WrittenMetadataTest, AllKeepsLocationAndCameraButNotTheTurnOrTheThumbnail) {
  for (const char* type : {"jpg", "png"}) {
    const Tags tags = test::ExiftoolTags(Write(photo, type, MetadataChoice::All));
    EXPECT_EQ(ValueOf(tags, "IFD0:Artist"), "Ann Example") << type;
    // The latitude compares as exact text because the tags are read unconverted and 52.5 degrees
    // is exactly 52 degrees 30 minutes in EXIF's fractions.
    EXPECT_EQ(ValueOf(tags, "GPS:GPSLatitude"), "52.5") << type;
    EXPECT_EQ(ValueOf(tags, "IFD0:Model"), "Canon EOS R6") << type;
    EXPECT_EQ(ValueOf(tags, "XMP-dc:Description"), "Harbour at dawn") << type;
    EXPECT_EQ(ValueOf(tags, "IPTC:Caption-Abstract"), "Harbour") << type;
    EXPECT_EQ(ValueOf(tags, "IFD0:Orientation"), "1") << type;
    EXPECT_FALSE(HasGroup(tags, "IFD1")) << type;
  }
}

TEST_F(WrittenMetadataTest, NoneAndPhotosWithoutMetadataGiveThePictureAlone) {
  for (const char* type : {"jpg", "png"}) {
    std::vector<uint8_t> fromPlain, fromPlainNone, fromPhotoNone;
    Write(plain, type, MetadataChoice::Credit, &fromPlain);
    Write(plain, type, MetadataChoice::None, &fromPlainNone);
    // The photo is stored turned: its pixels come out as the plain file's turned upright,
    // so only the absence of metadata is compared there.
    const Tags tags = test::ExiftoolTags(Write(photo, type, MetadataChoice::None, &fromPhotoNone));
    // Equal bytes show that asking for Credit adds nothing, not even an empty block, when the
    // source has no metadata to keep.
    EXPECT_EQ(fromPlain, fromPlainNone) << type;
    for (const char* group : {"IFD0", "ExifIFD", "GPS", "IFD1", "XMP-dc", "IPTC"})
      EXPECT_FALSE(HasGroup(tags, group)) << type << group;
  }
}

}  // namespace
}  // namespace velmor
