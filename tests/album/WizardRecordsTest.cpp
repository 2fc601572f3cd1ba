/*
 * Checks the data behind the album wizards: the defaults of their records, the correction of
 * input, and the conversion into the settings of a run. The user's choices sit in one record per
 * wizard step. TableRunSettings, SimpleRunSettings and TagRunSettings turn them into one common
 * AlbumRunSettings, replacing enum values by HTML words on the way. ApplyLibraryChoice works
 * earlier and writes the chosen template into the records. Apart from the program folder used in
 * default image paths, the tests need nothing but values in memory.
 */
#include <gtest/gtest.h>

#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

// A size is either empty, meaning none, or digits with at most one percent sign at the end. So
// "007%" passes, while "%" fails for want of a digit and "5%0" because something follows the sign.
// Spaces, signs and units such as px are refused.
TEST(SizeText, Validation) {
  for (const char* good : {"", "300", "80%", "007%", "0"}) EXPECT_TRUE(ValidateSizeText(good)) << good;
  for (const char* bad : {"%", "50%%", "%50", "5%0", "-5", "50px", " 5", "%%"})
    EXPECT_FALSE(ValidateSizeText(bad)) << bad;
}

// A number outside the enum gives an empty word, not a neighbouring one. The second argument of
// LinkTargetWord is the window name; it is used for a named window and ignored for the fixed
// target.
TEST(AlignWords, IndexesGiveWordsAndOtherValuesNothing) {
  EXPECT_EQ(HorizontalAlignWord(HorizontalAlign::AlignLeft), "left");
  EXPECT_EQ(HorizontalAlignWord(HorizontalAlign::AlignCenter), "center");
  EXPECT_EQ(HorizontalAlignWord(HorizontalAlign::AlignRight), "right");
  EXPECT_EQ(HorizontalAlignWord(static_cast<HorizontalAlign>(3)), "");
  EXPECT_EQ(VerticalAlignWord(VerticalAlign::AlignTop), "top");
  EXPECT_EQ(VerticalAlignWord(VerticalAlign::AlignMiddle), "middle");
  EXPECT_EQ(VerticalAlignWord(VerticalAlign::AlignBottom), "bottom");
  EXPECT_EQ(VerticalAlignWord(static_cast<VerticalAlign>(-1)), "");
  EXPECT_EQ(LinkTargetWord(LinkTarget::TargetTop, "W"), "_top");
  EXPECT_EQ(LinkTargetWord(LinkTarget::TargetNamedWindow, "W"), "W");
}

// These values are what a user sees on first opening the wizard, and the command line gets them
// too, so a change here alters albums made without any options. The sample names are compared
// letter by letter, including the spelling "OrginalName".
TEST(SheetDefaults, TableBasedWizard) {
  TableWizardRecords r;
  EXPECT_EQ(r.folders.sourceKind, SourceKind::PictureList);
  EXPECT_EQ(r.folders.pageNameSample, "OrginalName01.ext");
  EXPECT_EQ(r.folders.pageNaming.slots[CTRenamer::kEnd].slotType, kSlotCounter);
  EXPECT_TRUE(r.folders.pageNaming.designer);
  EXPECT_EQ(r.folders.tagMode, 0);
  EXPECT_EQ(r.table.rows, 5);
  EXPECT_EQ(r.table.columns, 2);
  EXPECT_EQ(r.table.cellSpacing, 0);
  EXPECT_EQ(r.table.cellPadding, 0);
  EXPECT_EQ(r.table.tableBorder, 1);
  EXPECT_EQ(r.table.horizontalAlign, HorizontalAlign::AlignCenter);
  EXPECT_EQ(r.table.verticalAlign, VerticalAlign::AlignMiddle);
  EXPECT_EQ(r.table.proportionalCells, 1);
  // With the first two slots unused, a hidden name consists of its two-digit counter alone.
  EXPECT_EQ(r.table.hiddenNaming.slots[CTRenamer::kStart].slotType, kSlotNotUsed);
  EXPECT_EQ(r.table.hiddenNaming.slots[CTRenamer::kMiddle].slotType, kSlotNotUsed);
  EXPECT_EQ(r.table.hiddenNaming.slots[CTRenamer::kEnd].slotType, kSlotCounter);
  EXPECT_EQ(r.table.hiddenNaming.slots[CTRenamer::kEnd].digits, 2);
  EXPECT_EQ(r.thumbnails.pictureType, "jpg");
  EXPECT_EQ(r.thumbnails.width, 50);
  EXPECT_EQ(r.thumbnails.resizeMode, ResizeMode::FixProportional);
  EXPECT_EQ(r.thumbnails.jpegQuality, 50);
  EXPECT_EQ(r.thumbnails.fileNameSample, "OrginalName_small_01.ext");
  // The middle slot puts "_small_" between the original name and the counter, which gives the
  // sample name above and thumbnails such as p0_small_01.jpg.
  EXPECT_EQ(r.thumbnails.fileNaming.slots[CTRenamer::kMiddle].customText, "_small_");
  EXPECT_EQ(r.largeImages.useLargeImages, 1);
  EXPECT_EQ(r.largeImages.width, 420);
  EXPECT_EQ(r.largeImages.fileNameSample, "OrginalName_big_01.ext");
  EXPECT_EQ(r.largeImages.hideLargeImageChoice, 0);
  EXPECT_EQ(r.largePage.sameAsThumbnailTemplate, 1);
  EXPECT_EQ(r.largePage.windowName, "LargePicture");
  EXPECT_EQ(r.largePage.reservedText1, "Up");
  EXPECT_EQ(r.navigation.navigationKind, NavigationKind::None);
  EXPECT_EQ(r.navigation.previousText, "Previous");
  EXPECT_EQ(r.navigation.upImagePath, ProgramFolder() + "img/up.gif");
}

// The two wizards use the same record types but separate objects: setting a width of 80 in one
// leaves the other at 50. The tag mode flags and the hidden choice of large pictures set the
// tag-based wizard apart.
TEST(SheetDefaults, TagBasedWizardKeepsItsOwnValues) {
  TableWizardRecords table;
  TagWizardRecords tag;
  table.thumbnails.width = 80;
  EXPECT_EQ(tag.thumbnails.width, 50);
  EXPECT_EQ(tag.folders.tagMode, 1);
  EXPECT_EQ(tag.thumbnails.tagMode, 1);
  EXPECT_EQ(tag.largeImages.tagMode, 1);
  EXPECT_EQ(tag.largeImages.hideLargeImageChoice, 1);
  // The unshown pages keep their constructor values.
  EXPECT_EQ(tag.navigation.navigationKind, NavigationKind::None);
  // In the table-based wizard these fields start with the bundled images and texts. Here they stay
  // empty, so a caller that wants picture navigation in a tag album has to supply the paths.
  EXPECT_TRUE(tag.navigation.previousImagePath.empty() && tag.navigation.previousText.empty());
  EXPECT_EQ(tag.largePage.sameAsThumbnailTemplate, 0);
  EXPECT_TRUE(tag.largePage.windowName.empty());
}

TEST(SheetDefaults, SimpleWizard) {
  SimpleWizardRecords r;
  EXPECT_EQ(r.simple.rows, 10);
  EXPECT_EQ(r.simple.columns, 3);
  EXPECT_EQ(r.simple.useLargePreview, 0);
  EXPECT_TRUE(r.simple.templatePath.empty());
}

// The result tells whether anything had to be raised, so the second call on the corrected table
// gives false. Zero and negative values are treated alike: -3 columns become 1. Each of the four
// overloads works on its own record type.
TEST(LowerBounds, ValuesBelowOneBecomeOne) {
  TableSettings table;
  table.rows = 0;
  table.columns = -3;
  EXPECT_TRUE(ApplyLowerBounds(table));
  EXPECT_EQ(table.rows, 1);
  EXPECT_EQ(table.columns, 1);
  EXPECT_FALSE(ApplyLowerBounds(table));
  ThumbnailSettings thumbnails;
  thumbnails.borderWidth = 0;
  EXPECT_TRUE(ApplyLowerBounds(thumbnails));
  EXPECT_EQ(thumbnails.borderWidth, 1);
  LargeImageSettings large;
  large.height = 0;
  EXPECT_TRUE(ApplyLowerBounds(large));
  EXPECT_EQ(large.height, 1);
  SimpleSettings simple;
  simple.columns = 0;
  EXPECT_TRUE(ApplyLowerBounds(simple));
  EXPECT_EQ(simple.columns, 1);
}

// The template path is made of the folder, the name "template" and the extension. If the library
// entry has a large preview, the large page gets largepreview.htm from the same folder; otherwise
// it falls back to the thumbnail template, as the second half shows.
TEST(LibraryChoice, TableAndEasyModesWriteTheTemplateFields) {
  LibraryTemplateChoice choice{"/data/Library/Sea", "Sea", "htm", true, "Holidays"};
  TableWizardRecords table;
  AlbumRunSettings run;
  ApplyLibraryChoice(choice, table, run);
  EXPECT_EQ(table.table.templatePath, "/data/Library/Sea/template.htm");
  EXPECT_EQ(table.largePage.templatePath, "/data/Library/Sea/largepreview.htm");
  EXPECT_EQ(table.table.libraryTemplateName, "Sea");
  EXPECT_EQ(table.table.albumTitle, "Holidays");
  // The run settings are written together with the records, so the choice takes effect without a
  // new conversion.
  EXPECT_EQ(run.templatePath, "/data/Library/Sea/template.htm");
  EXPECT_EQ(run.albumTitle, "Holidays");

  choice.hasLargePreview = false;
  SimpleSettings simple;
  ApplyLibraryChoice(choice, simple, run);
  EXPECT_EQ(simple.templatePath, "/data/Library/Sea/template.htm");
  EXPECT_EQ(simple.largeTemplatePath, "/data/Library/Sea/template.htm");
  EXPECT_EQ(simple.libraryTemplateName, "Sea");
  EXPECT_EQ(simple.albumTitle, "Holidays");
}

// Some fields are changed and others left at their defaults, so the checks cover both: 120 for the
// cell width is set here, while 2 columns and 5 rows come from the defaults. The preview size
// mixes the two, with the default width of 50 and a height of 70.
TEST(RunSettingsOfRecords, TableBasedTakesEveryStepOfItsRecords) {
  TableWizardRecords records;
  TableSettings& table = records.table;
  table.templatePath = "/site/album.htm";
  table.albumTitle = "Sea";
  table.horizontalAlign = HorizontalAlign::AlignRight;
  table.verticalAlign = VerticalAlign::AlignBottom;
  table.proportionalCells = 0;
  table.cellWidth = 120;
  table.tableWidth = "80%";
  table.tableHeight = "5%0";  // not acceptable: none
  table.tableBorderColor = 0x3030c0;
  records.thumbnails.height = 70;
  // The window name is not set here, so the link target expected below is the default name,
  // "LargePicture". With any fixed target that name would play no part.
  records.largePage.target = LinkTarget::TargetNamedWindow;
  records.navigation.navigationKind = NavigationKind::Text;
  records.navigation.upText = "Top";
  records.navigation.nextImagePath = "/x/n.png";

  const AlbumRunSettings run = TableRunSettings(records);
  EXPECT_EQ(run.albumKind, AlbumKind::Table);
  EXPECT_EQ(run.templatePath, "/site/album.htm");
  EXPECT_EQ(run.albumTitle, "Sea");
  EXPECT_EQ(run.columns, 2);
  EXPECT_EQ(run.rows, 5);
  EXPECT_EQ(run.cellSpacing, 0);
  EXPECT_EQ(run.tableBorder, 1);
  EXPECT_EQ(run.tableBorderColor, 0x3030c0u);
  EXPECT_EQ(run.horizontalAlignWord, "right");
  EXPECT_EQ(run.verticalAlignWord, "bottom");
  EXPECT_FALSE(run.proportionalCells);
  EXPECT_EQ(run.cellWidth, 120);
  EXPECT_EQ(run.tableWidth, "80%");
  // The bad height is dropped without touching the good width beside it, and the conversion still
  // succeeds.
  EXPECT_EQ(run.tableHeight, "");
  EXPECT_EQ(run.previewThumbWidth, 50);
  EXPECT_EQ(run.previewThumbHeight, 70);
  EXPECT_EQ(run.linkTarget, "LargePicture");
  EXPECT_EQ(run.navigationKind, NavigationKind::Text);
  EXPECT_EQ(run.upText, "Top");
  EXPECT_EQ(run.nextImagePath, "/x/n.png");
  EXPECT_EQ(run.previousImagePath, ProgramFolder() + "img/prev.gif");

  // The defaults give "_self" links, as the command line always had.
  EXPECT_EQ(TableRunSettings(TableWizardRecords()).linkTarget, "_self");
}

// Only the fields of SimpleSettings can vary here: columns, border colour, template and title are
// set, and rows keep their default of 10. The rest is fixed by the conversion and differs from the
// table-based album, for example in 150-pixel previews, picture navigation and "center" as the
// vertical word where the table uses "middle".
TEST(RunSettingsOfRecords, SimpleHasItsFixedLookWhateverTheTableRecordsSay) {
  SimpleSettings simple;
  simple.columns = 4;
  simple.tableBorderColor = 0x0000ff;
  simple.templatePath = "/lib/Light/template.html";
  simple.albumTitle = "Trip";
  const AlbumRunSettings run = SimpleRunSettings(simple);
  EXPECT_EQ(run.albumKind, AlbumKind::Simple);
  EXPECT_EQ(run.templatePath, "/lib/Light/template.html");
  EXPECT_EQ(run.albumTitle, "Trip");
  EXPECT_EQ(run.horizontalAlignWord, "center");
  EXPECT_EQ(run.verticalAlignWord, "center");
  EXPECT_EQ(run.previewThumbWidth, 150);
  EXPECT_EQ(run.previewThumbHeight, 150);
  EXPECT_EQ(run.cellSpacing, 2);
  EXPECT_EQ(run.cellPadding, 5);
  EXPECT_EQ(run.tableBorder, 1);
  EXPECT_EQ(run.tableBorderColor, 0x0000ffu);
  EXPECT_EQ(run.navigationKind, NavigationKind::Picture);
  EXPECT_EQ(run.linkTarget, "_self");
  EXPECT_EQ(run.previousImagePath, ProgramFolder() + "img/prev.gif");
  EXPECT_EQ(run.columns, 4);
  EXPECT_EQ(run.rows, 10);
  EXPECT_EQ(run.tableWidth, "");
  EXPECT_EQ(run.tableHeight, "");
}

// The template comes from the tag template record and not from the table record. The album kind
// must be Tag, and navigation stays off unless the records turn it on.
TEST(RunSettingsOfRecords, TagBasedTakesItsTemplateAndThumbnailSize) {
  TagWizardRecords records;
  records.tagTemplate.templatePath = "/site/tags.htm";
  records.thumbnails.width = 64;
  const AlbumRunSettings run = TagRunSettings(records);
  EXPECT_EQ(run.albumKind, AlbumKind::Tag);
  EXPECT_EQ(run.templatePath, "/site/tags.htm");
  EXPECT_EQ(run.previewThumbWidth, 64);
  EXPECT_EQ(run.navigationKind, NavigationKind::None);
}

}  // namespace
}  // namespace velmor
