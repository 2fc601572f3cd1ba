/*
 * Checks the template library's index, from its exact byte layout to loading it from a data folder
 * and refusing damaged copies. Libraries are built in memory with AddEntry, turned into bytes
 * through an Archive or written with SaveLibraryIndex, then read back by another library or picked
 * apart by offset. Names, files and previews are parallel lists, so several tests check that they
 * stay equal in length after a removal or a failed load. Loading looks for lbr.dat in the data
 * folder, so a test that needs a particular index writes that file first.
 */
#include "library/CTTempLibrary.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/Archive.h"
#include "core/FileIo.h"

namespace velmor {
namespace {

// Each pixel carries its own position: red is the shade, green is x and blue is y. Rows stored in
// the wrong order or swapped channels therefore change the bytes, which a plain colour would hide.
// Coordinates run from 0 to 79, so the casts to a byte lose nothing.
CTTempPrevData Preview(uint8_t shade, bool title, bool large) {
  CTTempPrevData preview;
  preview.hasAlbumTitle = title;
  preview.hasLargePreview = large;
  preview.picture.Create(CTTempPrevData::kSide, CTTempPrevData::kSide);
  for (int y = 0; y < CTTempPrevData::kSide; ++y) {
    for (int x = 0; x < CTTempPrevData::kSide; ++x) {
      preview.picture.SetPixelColor(x, y, PixelColor{shade, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 255});
    }
  }
  return preview;
}

// The entries differ in shade, flags and name, and the middle one also in its page extension, so
// an entry that lands in the wrong slot is noticed.
CTTempLibrary ThreeTemplates(const std::string& dataFolder) {
  CTTempLibrary library(dataFolder);
  library.AddEntry(Preview(10, true, false), "Light", "template.html");
  library.AddEntry(Preview(20, false, true), "Dark Gallery", "template.htm");
  library.AddEntry(Preview(30, true, true), "Minimal", "template.html");
  return library;
}

std::vector<uint8_t> Stored(const CTTempLibrary& library) {
  Archive archive = Archive::ForStoring();
  library.Store(archive);
  return archive.Bytes();
}

// Reads a little-endian number and needs four bytes from `at` on. The top byte is widened to
// unsigned before its shift, because as a plain int a value of 128 or more would be shifted into
// the sign bit.
uint32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

TEST(CTTempLibrary, IndexLayout) {
  CTTempLibrary library("/unused/");
  library.AddEntry(Preview(200, true, false), "A", "template.htm");
  const std::vector<uint8_t> bytes = Stored(library);
  // Files: 2-byte sequence count, then the text; names: 32-bit count, then the text.
  const std::vector<uint8_t> head = {1,   0,   12,  't', 'e', 'm', 'p', 'l', 'a', 't', 'e',
                                     '.', 'h', 't', 'm', 1,   0,   0,   0,   1,   'A'};
  ASSERT_GT(bytes.size(), head.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);
  // The head is 21 bytes long: 2 + 1 + 12 for the file list and 4 + 1 + 1 for the name list. With
  // the three numbers that follow, the pixels start at offset 33.
  size_t at = head.size();
  EXPECT_EQ(Int32At(bytes, at), 1u);       // previews count
  EXPECT_EQ(Int32At(bytes, at + 4), 80u);  // width
  EXPECT_EQ(Int32At(bytes, at + 8), 80u);  // height
  at += 12;
  // Pixel (1, 0): red, green, blue, alpha.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + at + 4, bytes.begin() + at + 8),
            (std::vector<uint8_t>{200, 1, 0, 255}));
  // Pixel (0, 2) starts the third row.
  const size_t row2 = at + 2 * 80 * 4;
  // A row takes 80 * 4 = 320 bytes, so the third one starts at 33 + 640 = 673. Green 0 and blue 2
  // show that rows are stored from y = 0 upwards.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + row2, bytes.begin() + row2 + 4),
            (std::vector<uint8_t>{200, 0, 2, 255}));
  at += 80 * 80 * 4;
  // The pixels end at 33 + 25600 = 25633, and just the title flag and the large preview flag
  // follow, one byte each.
  ASSERT_EQ(bytes.size(), at + 2);
  EXPECT_EQ(bytes[at], 1);
  EXPECT_EQ(bytes[at + 1], 0);
}

TEST(CTTempLibrary, ThreeTemplatesRoundTripByteForByte) {
  test::TempDir dir;
  const CTTempLibrary written = ThreeTemplates(dir.path() + "/data/");
  std::string error;
  // Nothing in the test creates the data folder, so saving has to succeed when it does not exist
  // yet.
  ASSERT_TRUE(written.SaveLibraryIndex(error)) << error;

  CTTempLibrary read(dir.path() + "/data/");
  ASSERT_TRUE(read.LoadLibraryIndex(error)) << error;
  EXPECT_EQ(read.templateNames, written.templateNames);
  EXPECT_EQ(read.templateFiles, written.templateFiles);
  ASSERT_EQ(read.previews.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read.previews[i].hasAlbumTitle, written.previews[i].hasAlbumTitle) << i;
    EXPECT_EQ(read.previews[i].hasLargePreview, written.previews[i].hasLargePreview) << i;
    EXPECT_EQ(read.previews[i].picture.ToRgba(), written.previews[i].picture.ToRgba()) << i;
  }
  std::vector<uint8_t> onDisk;
  ASSERT_TRUE(ReadFileBytes(written.IndexPath(), onDisk));
  // Storing the loaded library again must give the bytes on disk, which also covers anything the
  // field comparisons above leave out.
  EXPECT_EQ(Stored(read), onDisk);
}

TEST(CTTempLibrary, MissingOrEmptyIndexGivesAnEmptyLibrary) {
  test::TempDir dir;
  CTTempLibrary library(dir.path() + "/");
  std::string error;
  EXPECT_TRUE(library.LoadLibraryIndex(error));
  dir.write("lbr.dat", "");
  // An index of zero bytes counts as no index at all, whereas one of a single byte is refused as
  // damaged in DamagedIndexIsRefused.
  EXPECT_TRUE(library.LoadLibraryIndex(error));
  EXPECT_EQ(library.Count(), 0);
  EXPECT_TRUE(error.empty());
}

TEST(CTTempLibrary, ADataFolderThatIsNoFolderIsAnError) {
  test::TempDir dir;
  const std::string file = dir.write("velmor", "not a folder");
  // One path names the file itself as the folder, the other a folder below it. Neither may pass
  // for a data folder that merely has no index yet, since that case loads as an empty library.
  for (const std::string& folder : {file + "/", file + "/below/"}) {
    CTTempLibrary library(folder);
    std::string error;
    EXPECT_FALSE(library.LoadLibraryIndex(error)) << folder;
    EXPECT_NE(error.find("cannot be used"), std::string::npos) << error;
  }
}

TEST(CTTempLibrary, TrailingBytesAreNotRead) {
  test::TempDir dir;
  std::vector<uint8_t> bytes = Stored(ThreeTemplates(""));
  bytes.insert(bytes.end(), {1, 2, 3});
  dir.write("lbr.dat", bytes);
  // The folder is given without a closing slash here and with one in other tests; lbr.dat has to
  // be found both ways.
  CTTempLibrary library(dir.path());
  std::string error;
  ASSERT_TRUE(library.LoadLibraryIndex(error)) << error;
  EXPECT_EQ(library.Count(), 3);
}

// A damaged index is reported and leaves the lists as they were, equal in length.
TEST(CTTempLibrary, DamagedIndexIsRefused) {
  const std::vector<uint8_t> good = Stored(ThreeTemplates(""));
  CTTempLibrary oneName("");
  // AddEntry and Store accept this name, so the resulting index is well formed and is refused on
  // loading for the name alone, which would lead out of the library folder.
  oneName.AddEntry(Preview(1, false, false), "../outside", "template.html");

  std::vector<std::vector<uint8_t>> damaged;
  // The cuts fall in different parts: 1 splits the first count, 2 leaves the count alone, 20 ends
  // inside the second file name and 60 inside the second template name. Half of the 76908 bytes
  // ends in the second picture's pixels, and the last cut drops one flag byte.
  for (size_t size : {size_t{1}, size_t{2}, size_t{20}, size_t{60}, good.size() / 2, good.size() - 1}) {
    damaged.emplace_back(good.begin(), good.begin() + size);  // cut short
  }
  // A names count of 2^31 - 1 after the files sequence.
  std::vector<uint8_t> hugeCount = {0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  damaged.push_back(hugeCount);
  // A negative names count.
  damaged.push_back({0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  // One file, no names, no previews: lists of different lengths.
  damaged.push_back({1, 0, 1, 'x', 0, 0, 0, 0, 0, 0, 0, 0});
  // An 80 x 80 picture without its pixels, and a picture over the size budget.
  damaged.push_back({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 80, 0, 0, 0, 80, 0, 0, 0, 0, 0});
  // Width and height are both 65536 here. Their product is 2^32, which would wrap to 0 in 32-bit
  // arithmetic and slip past a size check made that way.
  damaged.push_back({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  damaged.push_back(Stored(oneName));

  for (size_t i = 0; i < damaged.size(); ++i) {
    test::TempDir dir;
    dir.write("lbr.dat", damaged[i]);
    CTTempLibrary library(dir.path());
    // An entry is present before the load, so a reader that filled the lists while still parsing
    // would be caught by the checks below.
    library.AddEntry(Preview(5, false, false), "Kept", "template.htm");
    std::string error;
    EXPECT_FALSE(library.LoadLibraryIndex(error)) << i;
    EXPECT_FALSE(error.empty()) << i;
    EXPECT_EQ(library.templateNames, std::vector<std::string>{"Kept"}) << i;
    EXPECT_EQ(library.templateFiles.size(), 1u) << i;
    EXPECT_EQ(library.previews.size(), 1u) << i;
  }
}

TEST(CTTempLibrary, RemoveEntryKeepsTheListsTogether) {
  CTTempLibrary library = ThreeTemplates("");
  EXPECT_FALSE(library.RemoveEntry(3));
  EXPECT_FALSE(library.RemoveEntry(-1));
  ASSERT_TRUE(library.RemoveEntry(1));
  EXPECT_EQ(library.templateNames, (std::vector<std::string>{"Light", "Minimal"}));
  EXPECT_EQ(library.templateFiles, (std::vector<std::string>{"template.html", "template.html"}));
  EXPECT_TRUE(library.previews[1].hasLargePreview);
  // Shade 30 belongs to the third template, so its preview moved up together with its name.
  EXPECT_EQ(library.previews[1].picture.GetPixelColor(0, 0).red, 30);
}

TEST(CTTempLibrary, PagePaths) {
  CTTempLibrary library = ThreeTemplates("/data/");
  EXPECT_EQ(library.TemplatePagePath(0), "/data/Library/Light/template.html");
  // Light has no large preview, so its large page falls back to the template page. Dark Gallery
  // has one, and its file takes the template's own extension, .htm.
  EXPECT_EQ(library.LargePagePath(0), "/data/Library/Light/template.html");
  EXPECT_EQ(library.LargePagePath(1), "/data/Library/Dark Gallery/largepreview.htm");
  EXPECT_EQ(library.TemplatePagePath(3), "");
}

TEST(CTTempLibrary, SafeTemplateNames) {
  for (const char* name : {"Html Template", "dark-gallery", "a.b", "..."})
    EXPECT_TRUE(IsSafeTemplateName(name)) << name;
  // The last name is built with an explicit length because a plain literal would end at the zero
  // byte and arrive as the acceptable name "x".
  for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("/abs"), std::string("../up"), std::string("x\0y", 3)}) {
    EXPECT_FALSE(IsSafeTemplateName(name)) << name;
  }
}

}  // namespace
}  // namespace velmor
