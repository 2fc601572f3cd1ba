/*
 * Checks the wizard settings file from both sides: the exact bytes a save writes, and what a load
 * does to records that already hold values. Most tests fill one set of records, save it through
 * Saved(), sometimes alter or shorten the bytes, and load the file into a second set. The Scramble
 * helpers give stored fields values that differ from the defaults, and the ExpectStoredSame
 * helpers compare what the twelve records hold. Settings kept after those records, and fields
 * absent from the file, are checked by hand in the tests.
 */
#include "wizards/CTSerialWizard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"
#include "core/Archive.h"
#include "core/FileIo.h"
#include "core/RecordingPrompter.h"

namespace velmor {
namespace {

// Every record of the three wizards, as the main window owns them.
struct Wizards {
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  // Works on the three members above rather than on values of its own: tests change the records
  // after construction, and the next save writes the changes. It is declared last so that the
  // records exist before it is built.
  CTSerialWizard serial{simple, table, tag};
};

// The mark goes into the folder, the custom text and the sample, so a pattern loaded into the
// wrong record shows up in several fields. Pattern("page1") gives the folder "/patterns/page1" and
// the sample "page10005.ext". The three slots differ in type and numbers, so swapped slots are
// noticed too.
CTRenamer Pattern(const std::string& mark) {
  CTRenamer pattern;
  pattern.folder = "/patterns/" + mark;
  pattern.slots[0] = {kSlotCustomName, 5, 2, 3, mark, 4};
  pattern.slots[1] = {kSlotCounter, 9, 3, 4, "", 8};
  pattern.slots[2] = {kSlotOriginalName, 1, 1, 1, "", 0};
  pattern.sample = mark + "0005.ext";
  return pattern;
}

// Values unlike every default, different for each record (`k`).
void Scramble(SimpleSettings& r, int k) {
  r.sourceKind = SourceKind::Folder;
  r.sourceFolder = "/simple/src" + std::to_string(k);
  r.destinationFolder = "/simple/dst";
  r.templatePath = "/simple/t.html";
  r.rows = 7 + k;
  r.columns = 4 + k;
  r.tableBorderColor = 0x123456;
  r.useLargePreview = 1;
  r.largeTemplatePath = "/simple/large.html";
  r.libraryTemplateName = "Simple Lib";
  r.modernMarkup = 1;
}

// The source and destination folders are left alone here, because for this record type they are
// not restored from the file.
void Scramble(FolderSettings& r, int k) {
  r.pageNaming = Pattern("page" + std::to_string(k));
  r.sourceKind = SourceKind::Folder;
  r.pageNameSample = "PageSample" + std::to_string(k);
  // Flips the flag whatever its default is: 0 becomes 1 and 1 becomes 0. This relies on the
  // default being one of those two values.
  r.tagMode = static_cast<uint8_t>(1 - r.tagMode);
}

void Scramble(TableSettings& r, int k) {
  r.hiddenNaming = Pattern("hidden" + std::to_string(k));
  r.templatePath = "/table/t.html";
  r.rows = 11;
  r.columns = 12;
  r.cellSpacing = 13;
  r.cellPadding = 14;
  r.tableBorder = 15;
  r.tableBorderColor = 0xABCDEF;
  r.horizontalAlign = HorizontalAlign::AlignRight;
  r.verticalAlign = VerticalAlign::AlignBottom;
  r.proportionalCells = 0;
  r.cellWidth = 120;
  r.cellHeight = 90;
  r.tableWidth = "80%";
  r.tableHeight = "600";
  r.templateFromLibrary = 1;
  r.libraryTemplateName = "Table Lib";
  r.modernMarkup = 1;
}

// A template because it serves both the thumbnail and the large-picture records through the field
// names they share. useLargeImages and hideLargeImageChoice are not set, since the load leaves
// them as they were. With k = 3 the width is 204, the height 205 and the quality 80.
template <typename Pictures>
void ScramblePictures(Pictures& r, int k) {
  r.fileNaming = Pattern("file" + std::to_string(k));
  r.pictureType = "png" + std::to_string(k);
  r.width = 201 + k;
  r.height = 202 + k;
  r.resizeMode = ResizeMode::FixWidth;
  r.jpegQuality = 77 + k;
  r.fileNameSample = "FileSample" + std::to_string(k);
  r.useBorder = 1;
  r.borderWidth = 3 + k;
  r.borderColor = 0x0000FF + static_cast<Colour>(k);
  r.tagMode = static_cast<uint8_t>(1 - r.tagMode);
  r.highDensity = 1;
}

// The number is unused, as only one record of this type is scrambled; the parameter keeps the call
// the same as for the other records.
void Scramble(LargePageSettings& r, int) {
  r.templatePath = "/large/page.html";
  r.sameAsThumbnailTemplate = 1 - r.sameAsThumbnailTemplate;
  r.target = LinkTarget::TargetNamedWindow;
  r.windowName = "Viewer";
  r.largePageNavigation = 1;
  r.reservedText1 = "Reserved one";
  r.reservedText2 = "Reserved two";
}

void Scramble(NavigationSettings& r, int k) {
  r.navigationKind = NavigationKind::Text;
  r.previousText = "Back" + std::to_string(k);
  r.nextText = "Forward";
  r.nextImagePath = "/nav/next.gif";
  r.previousImagePath = "/nav/prev.gif";
  r.upText = "Home";
  r.upImagePath = "/nav/up.gif";
  r.tagMode = static_cast<uint8_t>(1 - r.tagMode);
}

void Scramble(TagTemplateSettings& r, int) {
  r.reservedNumber = 42;
  r.reservedText1 = "tag one";
  r.reservedText2 = "tag two";
  r.templatePath = "/tag/t.html";
}

// Covers the twelve records that the file holds, each with its own number, so that a mix-up
// between two records of one type is visible: the Table Based thumbnails get width 204, the Tag
// Based large pictures 211. The Tag Based large-page record is not touched because it is not
// stored. A record added to the file needs a line here and a comparison in the round-trip test.
void ScrambleAll(Wizards& w) {
  Scramble(w.simple.simple, 0);
  Scramble(w.table.folders, 1);
  Scramble(w.table.table, 2);
  ScramblePictures(w.table.thumbnails, 3);
  ScramblePictures(w.table.largeImages, 4);
  Scramble(w.table.largePage, 5);
  Scramble(w.table.navigation, 6);
  Scramble(w.tag.folders, 7);
  Scramble(w.tag.tagTemplate, 8);
  ScramblePictures(w.tag.thumbnails, 9);
  ScramblePictures(w.tag.largeImages, 10);
  Scramble(w.tag.navigation, 11);
}

// The designer flag is deliberately not compared: a load keeps the value already in the target.
// The index is printed on failure to tell which of the three slots differs.
void ExpectSame(const CTRenamer& a, const CTRenamer& b) {
  EXPECT_EQ(a.folder, b.folder);
  EXPECT_EQ(a.sample, b.sample);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.slots[i].slotType, b.slots[i].slotType) << i;
    EXPECT_EQ(a.slots[i].counterStart, b.slots[i].counterStart) << i;
    EXPECT_EQ(a.slots[i].increment, b.slots[i].increment) << i;
    EXPECT_EQ(a.slots[i].digits, b.slots[i].digits) << i;
    EXPECT_EQ(a.slots[i].customText, b.slots[i].customText) << i;
    EXPECT_EQ(a.slots[i].savedStart, b.slots[i].savedStart) << i;
  }
}

// modernMarkup is missing from the comparison because it is stored after the twelve records, not
// within this one. That lets the same helper serve the test with a shortened file, where the
// record is whole but the later settings are gone.
void ExpectStoredSame(const SimpleSettings& a, const SimpleSettings& b) {
  EXPECT_EQ(a.sourceKind, b.sourceKind);
  EXPECT_EQ(a.sourceFolder, b.sourceFolder);
  EXPECT_EQ(a.destinationFolder, b.destinationFolder);
  EXPECT_EQ(a.templatePath, b.templatePath);
  EXPECT_EQ(a.rows, b.rows);
  EXPECT_EQ(a.columns, b.columns);
  EXPECT_EQ(a.tableBorderColor, b.tableBorderColor);
  EXPECT_EQ(a.useLargePreview, b.useLargePreview);
  EXPECT_EQ(a.largeTemplatePath, b.largeTemplatePath);
  EXPECT_EQ(a.libraryTemplateName, b.libraryTemplateName);
}

// Source and destination folders are not compared, as the loaded side keeps its own.
void ExpectStoredSame(const FolderSettings& a, const FolderSettings& b) {
  ExpectSame(a.pageNaming, b.pageNaming);
  EXPECT_EQ(a.sourceKind, b.sourceKind);
  EXPECT_EQ(a.pageNameSample, b.pageNameSample);
  EXPECT_EQ(a.tagMode, b.tagMode);
}

void ExpectStoredSame(const TableSettings& a, const TableSettings& b) {
  ExpectSame(a.hiddenNaming, b.hiddenNaming);
  EXPECT_EQ(a.templatePath, b.templatePath);
  EXPECT_EQ(a.rows, b.rows);
  EXPECT_EQ(a.columns, b.columns);
  EXPECT_EQ(a.cellSpacing, b.cellSpacing);
  EXPECT_EQ(a.cellPadding, b.cellPadding);
  EXPECT_EQ(a.tableBorder, b.tableBorder);
  EXPECT_EQ(a.tableBorderColor, b.tableBorderColor);
  EXPECT_EQ(a.horizontalAlign, b.horizontalAlign);
  EXPECT_EQ(a.verticalAlign, b.verticalAlign);
  EXPECT_EQ(a.proportionalCells, b.proportionalCells);
  EXPECT_EQ(a.cellWidth, b.cellWidth);
  EXPECT_EQ(a.cellHeight, b.cellHeight);
  EXPECT_EQ(a.tableWidth, b.tableWidth);
  EXPECT_EQ(a.tableHeight, b.tableHeight);
  EXPECT_EQ(a.templateFromLibrary, b.templateFromLibrary);
  EXPECT_EQ(a.libraryTemplateName, b.libraryTemplateName);
}

// Compares only what the picture record itself holds. highDensity comes later in the file, and
// useLargeImages and hideLargeImageChoice are not restored by a load, so the tests check those
// separately.
template <typename Pictures>
void ExpectStoredPicturesSame(const Pictures& a, const Pictures& b) {
  ExpectSame(a.fileNaming, b.fileNaming);
  EXPECT_EQ(a.pictureType, b.pictureType);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.resizeMode, b.resizeMode);
  EXPECT_EQ(a.jpegQuality, b.jpegQuality);
  EXPECT_EQ(a.fileNameSample, b.fileNameSample);
  EXPECT_EQ(a.useBorder, b.useBorder);
  EXPECT_EQ(a.borderWidth, b.borderWidth);
  EXPECT_EQ(a.borderColor, b.borderColor);
  EXPECT_EQ(a.tagMode, b.tagMode);
}

// savedTemplatePath is left out, since a load does not change it.
void ExpectStoredSame(const LargePageSettings& a, const LargePageSettings& b) {
  EXPECT_EQ(a.templatePath, b.templatePath);
  EXPECT_EQ(a.sameAsThumbnailTemplate, b.sameAsThumbnailTemplate);
  EXPECT_EQ(a.target, b.target);
  EXPECT_EQ(a.windowName, b.windowName);
  EXPECT_EQ(a.largePageNavigation, b.largePageNavigation);
  EXPECT_EQ(a.reservedText1, b.reservedText1);
  EXPECT_EQ(a.reservedText2, b.reservedText2);
}

void ExpectStoredSame(const NavigationSettings& a, const NavigationSettings& b) {
  EXPECT_EQ(a.navigationKind, b.navigationKind);
  EXPECT_EQ(a.previousText, b.previousText);
  EXPECT_EQ(a.nextText, b.nextText);
  EXPECT_EQ(a.nextImagePath, b.nextImagePath);
  EXPECT_EQ(a.previousImagePath, b.previousImagePath);
  EXPECT_EQ(a.upText, b.upText);
  EXPECT_EQ(a.upImagePath, b.upImagePath);
  EXPECT_EQ(a.tagMode, b.tagMode);
}

void ExpectStoredSame(const TagTemplateSettings& a, const TagTemplateSettings& b) {
  EXPECT_EQ(a.reservedNumber, b.reservedNumber);
  EXPECT_EQ(a.reservedText1, b.reservedText1);
  EXPECT_EQ(a.reservedText2, b.reservedText2);
  EXPECT_EQ(a.templatePath, b.templatePath);
}

// Saves to w.vws in the given folder and returns the bytes. The file stays there, so a test may
// ignore the result and load from the same path. The checks are EXPECT, not ASSERT, because a
// fatal googletest assertion cannot be used in a function that returns a value.
std::vector<uint8_t> Saved(Wizards& w, const test::TempDir& dir) {
  RecordingPrompter prompter;
  EXPECT_TRUE(w.serial.SaveWizardSettings(dir.file("w.vws"), prompter));
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(dir.file("w.vws"), bytes));
  return bytes;
}

// Gives the offset just after the first match, which is where the field following that string
// begins. The text must therefore not occur earlier in the file, which is why tests plant long,
// unusual markers.
size_t EndOf(const std::vector<uint8_t>& bytes, const std::string& text) {
  auto found = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
  EXPECT_NE(found, bytes.end()) << text;
  return static_cast<size_t>(found - bytes.begin()) + text.size();
}

TEST(CTSerialWizard, SimpleRecordLeadsTheFile) {
  test::TempDir dir;
  Wizards w;
  w.simple.simple = {};
  w.simple.simple.sourceKind = SourceKind::Folder;
  w.simple.simple.sourceFolder = "/p";
  w.simple.simple.tableBorderColor = 0x00030201;
  w.simple.simple.useLargePreview = 1;
  w.simple.simple.libraryTemplateName = "L";
  const std::vector<uint8_t> bytes = Saved(w, dir);
  // Numbers take four bytes with the lowest first, and strings are one length byte followed by
  // their characters. So the bytes are 1 for the source kind, 2 and "/p", two empty strings, 10
  // and 3 for the table size, the colour, 1 for the large preview, an empty string, then 1 and
  // "L". The colour 0x00030201 is written as 1, 2, 3, 0, which makes the byte order visible.
  const std::vector<uint8_t> simple = {1, 0, 0, 0, 2, '/', 'p', 0, 0, 10, 0, 0, 0, 3,
                                       0, 0, 0, 1, 2, 3,   0,   1, 0, 0,  0, 0, 1, 'L'};
  // Stops the test when the file is too short, as the range built below would otherwise run past
  // the end of the bytes.
  ASSERT_GT(bytes.size(), simple.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + simple.size()), simple);
}

TEST(CTSerialWizard, LargePictureTypeFollowsTheResizeMode) {
  test::TempDir dir;
  Wizards w;
  w.table.largeImages.resizeMode = ResizeMode::FixHeight;
  w.table.largeImages.fileNaming.sample = "LARGE-PATTERN-END";
  const std::vector<uint8_t> bytes = Saved(w, dir);
  // The pattern ends with three digit counts and three saved starts (24 bytes).
  const size_t at = EndOf(bytes, "LARGE-PATTERN-END") + 24;
  // 164 + 1 * 256 = 420, once for the width and once for the height. Then come the resize mode as
  // 2, the type as a length of 3 and "jpg", and the quality 50: five fields of four bytes each.
  const std::vector<uint8_t> fields = {164, 1, 0, 0, 164, 1, 0, 0, 2, 0, 0, 0, 3, 'j', 'p', 'g', 50, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + fields.size()), fields);
}

TEST(CTSerialWizard, TagNavigationEndsTheRecordsWithTheNextPictureFirstThenTheLaterSettings) {
  test::TempDir dir;
  Wizards w;
  // Each text is a single letter, lower case for captions and upper case for picture paths, so the
  // order of the fields can be read straight from the bytes.
  NavigationSettings& nav = w.tag.navigation;
  nav.navigationKind = NavigationKind::Picture;
  nav.previousText = "p";
  nav.nextText = "n";
  nav.upText = "u";
  nav.previousImagePath = "P";
  nav.nextImagePath = "N";
  nav.upImagePath = "U";
  nav.tagMode = 1;
  w.table.table.modernMarkup = 1;
  w.tag.largeImages.highDensity = 1;
  const std::vector<uint8_t> bytes = Saved(w, dir);
  // After the twelve records: markup of the Simple and Table Based pages, then the high-density
  // copies of the Table Based and Tag Based thumbnails and large pictures.
  const std::vector<uint8_t> tail = {2, 0, 0, 0, 1, 'p', 1, 'n', 1, 'N', 1, 'P', 1, 'u', 1, 'U', 1, 0, 0, 0, 0,
                                     1, 0, 0, 0, 0, 0,   0, 0,   0, 0,   0, 0,   0, 0,   0, 0,   1, 0, 0, 0};
  ASSERT_GT(bytes.size(), tail.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - tail.size(), bytes.end()), tail);
}

TEST(CTSerialWizard, AFileWithoutTheLaterSettingsLoadsWholeAndKeepsThem) {
  test::TempDir dir;
  Wizards saved;
  ScrambleAll(saved);
  std::vector<uint8_t> bytes = Saved(saved, dir);
  bytes.resize(bytes.size() - 6 * 4);  // as written before the later settings existed
  dir.write("w.vws", bytes);

  Wizards loaded;
  // Set before the load so that the 1 found afterwards is a kept value. The saved side also had 1
  // for the Simple markup and the thumbnails' high density, yet those stay 0 below, which shows
  // that nothing was taken from the part cut off.
  loaded.table.table.modernMarkup = 1;
  RecordingPrompter prompter;
  EXPECT_EQ(loaded.serial.LoadWizardSettings(dir.file("w.vws"), prompter), CTSerialWizard::LoadResult::Loaded);
  EXPECT_TRUE(prompter.messages.empty());
  // This path is the last string of the last record, so its arrival shows that the reading got
  // through all twelve.
  EXPECT_EQ(loaded.tag.navigation.upImagePath, saved.tag.navigation.upImagePath);
  EXPECT_EQ(loaded.table.table.modernMarkup, 1);
  EXPECT_EQ(loaded.simple.simple.modernMarkup, 0);
  EXPECT_EQ(loaded.table.thumbnails.highDensity, 0);
}

TEST(CTSerialWizard, RoundTripRestoresStoredFieldsAndKeepsTheOthers) {
  test::TempDir dir;
  Wizards saved;
  ScrambleAll(saved);
  // Only the file left on disk is needed here.
  Saved(saved, dir);

  Wizards loaded;
  // From here to the load, the target gets values for fields that the file does not restore. They
  // must come through unchanged, while every stored field takes the saved value.
  loaded.table.folders.sourceFolder = "/kept/table/src";
  loaded.table.folders.destinationFolder = "/kept/table/dst";
  loaded.tag.folders.sourceFolder = "/kept/tag/src";
  loaded.tag.folders.destinationFolder = "/kept/tag/dst";
  loaded.table.largeImages.useLargeImages = 0;
  loaded.tag.largeImages.useLargeImages = 0;
  loaded.table.largePage.savedTemplatePath = "/kept/swap.html";
  loaded.tag.largePage.windowName = "kept";
  // Remembered before the load, so the check below holds whatever the default is.
  const int tableHideChoice = loaded.table.largeImages.hideLargeImageChoice;
  const int tagHideChoice = loaded.tag.largeImages.hideLargeImageChoice;
  loaded.table.folders.pageNaming.designer = true;
  RecordingPrompter prompter;
  EXPECT_EQ(loaded.serial.LoadWizardSettings(dir.file("w.vws"), prompter), CTSerialWizard::LoadResult::Loaded);
  EXPECT_TRUE(prompter.messages.empty());

  ExpectStoredSame(loaded.simple.simple, saved.simple.simple);
  ExpectStoredSame(loaded.table.folders, saved.table.folders);
  ExpectStoredSame(loaded.table.table, saved.table.table);
  ExpectStoredPicturesSame(loaded.table.thumbnails, saved.table.thumbnails);
  ExpectStoredPicturesSame(loaded.table.largeImages, saved.table.largeImages);
  ExpectStoredSame(loaded.table.largePage, saved.table.largePage);
  ExpectStoredSame(loaded.table.navigation, saved.table.navigation);
  ExpectStoredSame(loaded.tag.folders, saved.tag.folders);
  ExpectStoredSame(loaded.tag.tagTemplate, saved.tag.tagTemplate);
  ExpectStoredPicturesSame(loaded.tag.thumbnails, saved.tag.thumbnails);
  ExpectStoredPicturesSame(loaded.tag.largeImages, saved.tag.largeImages);
  ExpectStoredSame(loaded.tag.navigation, saved.tag.navigation);
  // The settings stored after the twelve records.
  EXPECT_EQ(loaded.simple.simple.modernMarkup, 1);
  EXPECT_EQ(loaded.table.table.modernMarkup, 1);
  for (const int highDensity : {loaded.table.thumbnails.highDensity, loaded.table.largeImages.highDensity,
                                loaded.tag.thumbnails.highDensity, loaded.tag.largeImages.highDensity}) {
    EXPECT_EQ(highDensity, 1);
  }

  EXPECT_EQ(loaded.table.folders.sourceFolder, "/kept/table/src");
  EXPECT_EQ(loaded.table.folders.destinationFolder, "/kept/table/dst");
  EXPECT_EQ(loaded.tag.folders.sourceFolder, "/kept/tag/src");
  EXPECT_EQ(loaded.tag.folders.destinationFolder, "/kept/tag/dst");
  EXPECT_EQ(loaded.table.largeImages.useLargeImages, 0);
  EXPECT_EQ(loaded.tag.largeImages.useLargeImages, 0);
  EXPECT_EQ(loaded.table.largeImages.hideLargeImageChoice, tableHideChoice);
  EXPECT_EQ(loaded.tag.largeImages.hideLargeImageChoice, tagHideChoice);
  EXPECT_EQ(loaded.table.largePage.savedTemplatePath, "/kept/swap.html");
  EXPECT_EQ(loaded.tag.largePage.windowName, "kept");  // the Tag Based large-page record is not in the file
  EXPECT_TRUE(loaded.table.folders.pageNaming.designer);
}

TEST(CTSerialWizard, TagNavigationKindComesFromTheFile) {
  test::TempDir dir;
  Wizards saved;
  saved.tag.navigation.navigationKind = NavigationKind::Text;
  Saved(saved, dir);
  Wizards loaded;
  // Makes sure the default is not already Text; otherwise the last check would pass without
  // anything being read.
  ASSERT_EQ(loaded.tag.navigation.navigationKind, NavigationKind::None);
  RecordingPrompter prompter;
  loaded.serial.LoadWizardSettings(dir.file("w.vws"), prompter);
  EXPECT_EQ(loaded.tag.navigation.navigationKind, NavigationKind::Text);
}

TEST(CTSerialWizard, ByteFlagsReadAnyOtherValueThanZeroAsOne) {
  test::TempDir dir;
  Wizards saved;
  saved.table.folders.pageNameSample = "TABLE-PAGE-SAMPLE";
  std::vector<uint8_t> bytes = Saved(saved, dir);
  // The flag is the single byte straight after the page name sample. It is overwritten with 7, and
  // the load must turn that into 1, not pass the 7 on.
  bytes[EndOf(bytes, "TABLE-PAGE-SAMPLE")] = 7;  // the Table Based step 1 tagMode
  dir.write("w.vws", bytes);
  Wizards loaded;
  RecordingPrompter prompter;
  ASSERT_EQ(loaded.serial.LoadWizardSettings(dir.file("w.vws"), prompter), CTSerialWizard::LoadResult::Loaded);
  EXPECT_EQ(loaded.table.folders.tagMode, 1);
}

TEST(CTSerialWizard, ATruncatedFileKeepsTheFieldsReadSoFar) {
  test::TempDir dir;
  Wizards saved;
  ScrambleAll(saved);
  saved.table.table.templatePath = "TABLE-TEMPLATE-PATH";
  std::vector<uint8_t> bytes = Saved(saved, dir);
  // Cut after the Table Based step 2's rows, in the middle of its columns.
  bytes.resize(EndOf(bytes, "TABLE-TEMPLATE-PATH") + 4 + 2);
  dir.write("w.vws", bytes);

  Wizards loaded;
  // Untouched records to compare against, for all that lies behind the cut.
  const Wizards defaults;
  RecordingPrompter prompter;
  EXPECT_EQ(loaded.serial.LoadWizardSettings(dir.file("w.vws"), prompter), CTSerialWizard::LoadResult::Incomplete);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kWizardSettingsIncompleteMessage});
  ExpectStoredSame(loaded.simple.simple, saved.simple.simple);
  ExpectStoredSame(loaded.table.folders, saved.table.folders);
  ExpectSame(loaded.table.table.hiddenNaming, saved.table.table.hiddenNaming);
  EXPECT_EQ(loaded.table.table.templatePath, "TABLE-TEMPLATE-PATH");
  EXPECT_EQ(loaded.table.table.rows, saved.table.table.rows);
  // A number that is only half there does not reach its field: rows has the saved 11, while
  // columns keeps its default. Fields and records further on keep theirs too, and nothing already
  // read is rolled back.
  EXPECT_EQ(loaded.table.table.columns, defaults.table.table.columns);
  EXPECT_EQ(loaded.table.table.libraryTemplateName, defaults.table.table.libraryTemplateName);
  ExpectStoredPicturesSame(loaded.table.thumbnails, defaults.table.thumbnails);
  ExpectStoredSame(loaded.tag.navigation, defaults.tag.navigation);
}

TEST(CTSerialWizard, EmptyOrMissingFileChangesNothing) {
  test::TempDir dir;
  dir.write("empty.vws", "");
  // The third path is the folder itself, which exists but cannot be read as a file. All three
  // cases count as nothing to load and show no message, unlike a file that breaks off midway.
  for (const std::string& path : {dir.file("empty.vws"), dir.file("missing.vws"), dir.path()}) {
    Wizards loaded;
    // A value that is not the default, so that a load which reset the records would be noticed.
    loaded.simple.simple.rows = 99;
    RecordingPrompter prompter;
    EXPECT_EQ(loaded.serial.LoadWizardSettings(path, prompter), CTSerialWizard::LoadResult::NothingToLoad) << path;
    EXPECT_TRUE(prompter.messages.empty()) << path;
    EXPECT_EQ(loaded.simple.simple.rows, 99) << path;
  }
}

TEST(CTSerialWizard, FailedSaveIsReported) {
  test::TempDir dir;
  Wizards w;
  RecordingPrompter prompter;
  // The folder "missing" was never created, so the file cannot be opened for writing.
  EXPECT_FALSE(w.serial.SaveWizardSettings(dir.file("missing/w.vws"), prompter));
  // Must hold before the first message is looked at, as indexing an empty list is undefined.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, PromptIcon::Error);
}

}  // namespace
}  // namespace velmor
