#include "album/RunSettingsWrites.h"

namespace velmor {

void WriteTableLayout(const TableSettings& table, AlbumRunSettings& run) {
  run.proportionalCells = table.proportionalCells != 0;
  run.cellWidth = table.cellWidth;
  run.cellHeight = table.cellHeight;
  run.columns = table.columns;
  run.rows = table.rows;
  run.cellPadding = table.cellPadding;
  run.cellSpacing = table.cellSpacing;
  run.tableBorder = table.tableBorder;
  run.horizontalAlignWord = HorizontalAlignWord(table.horizontalAlign);
  run.verticalAlignWord = VerticalAlignWord(table.verticalAlign);
}

void WriteTableField(const TableSettings& table, TableField field, AlbumRunSettings& run) {
  switch (field) {
    case TableField::Rows:
      run.rows = table.rows;
      break;
    case TableField::Columns:
      run.columns = table.columns;
      break;
    case TableField::CellSpacing:
      run.cellSpacing = table.cellSpacing;
      break;
    case TableField::CellPadding:
      run.cellPadding = table.cellPadding;
      break;
    case TableField::TableBorder:
      run.tableBorder = table.tableBorder;
      break;
    case TableField::TableBorderColor:
      run.tableBorderColor = table.tableBorderColor;
      break;
    case TableField::HorizontalAlign:
      run.horizontalAlignWord = HorizontalAlignWord(table.horizontalAlign);
      break;
    case TableField::VerticalAlign:
      run.verticalAlignWord = VerticalAlignWord(table.verticalAlign);
      break;
    case TableField::CellWidth:
      run.cellWidth = table.cellWidth;
      break;
    case TableField::CellHeight:
      run.cellHeight = table.cellHeight;
      break;
  }
}

void WriteProportionalCells(const TableSettings& table, AlbumRunSettings& run) {
  run.proportionalCells = table.proportionalCells == 1;
  if (run.proportionalCells) return;
  run.cellHeight = table.cellHeight;
  run.cellWidth = table.cellWidth;
}

bool AcceptTableSizeText(std::string& field, const std::string& remembered, std::string& runField) {
  if (!ValidateSizeText(field)) {
    field = remembered;
    return false;
  }
  runField = field;
  return true;
}

void WriteAlbumKind(const FolderSettings& folders, AlbumRunSettings& run) {
  run.albumKind = folders.tagMode == 1 ? AlbumKind::Tag : AlbumKind::Table;
}

void WritePreviewThumbSize(const ThumbnailSettings& thumbnails, AlbumRunSettings& run) {
  run.previewThumbWidth = thumbnails.width;
  run.previewThumbHeight = thumbnails.height;
}

void WriteLinkTarget(const LargePageSettings& largePage, AlbumRunSettings& run) {
  run.linkTarget = LinkTargetWord(largePage.target, largePage.windowName);
}

void WriteNavigationKind(const NavigationSettings& navigation, AlbumRunSettings& run) {
  run.navigationKind = navigation.navigationKind;
}

void WriteNavigationText(const NavigationSettings& navigation, NavigationButton button, AlbumRunSettings& run) {
  switch (button) {
    case NavigationButton::Previous:
      run.previousText = navigation.previousText;
      break;
    case NavigationButton::Next:
      run.nextText = navigation.nextText;
      break;
    case NavigationButton::Up:
      run.upText = navigation.upText;
      break;
  }
}

void WriteNavigationImagePath(const NavigationSettings& navigation, NavigationButton button, AlbumRunSettings& run) {
  switch (button) {
    case NavigationButton::Previous:
      run.previousImagePath = navigation.previousImagePath;
      break;
    case NavigationButton::Next:
      run.nextImagePath = navigation.nextImagePath;
      break;
    case NavigationButton::Up:
      run.upImagePath = navigation.upImagePath;
      break;
  }
}

void WriteSimpleLook(const SimpleSettings& simple, AlbumRunSettings& run) {
  run.albumKind = AlbumKind::Simple;
  run.horizontalAlignWord = "center";
  run.verticalAlignWord = "center";
  run.upImagePath = DefaultUpImagePath();
  run.nextImagePath = DefaultNextImagePath();
  run.previousImagePath = DefaultPreviousImagePath();
  run.cellPadding = 5;
  run.cellSpacing = 2;
  run.navigationKind = NavigationKind::Picture;
  run.previewThumbWidth = 150;
  run.previewThumbHeight = 150;
  run.tableBorder = 1;
  run.linkTarget = "_self";
  run.proportionalCells = true;
  run.columns = simple.columns;
  run.rows = simple.rows;
}

void WriteSimpleField(const SimpleSettings& simple, SimpleField field, AlbumRunSettings& run) {
  switch (field) {
    case SimpleField::Rows:
      run.rows = simple.rows;
      break;
    case SimpleField::Columns:
      run.columns = simple.columns;
      break;
    case SimpleField::TableBorderColor:
      run.tableBorderColor = simple.tableBorderColor;
      break;
  }
}

void WriteTableRunSettings(const TableWizardRecords& records, AlbumRunSettings& run) {
  WriteAlbumKind(records.folders, run);
  WriteTableLayout(records.table, run);
  WriteTableField(records.table, TableField::TableBorderColor, run);
  run.tableWidth = ValidateSizeText(records.table.tableWidth) ? records.table.tableWidth : "";
  run.tableHeight = ValidateSizeText(records.table.tableHeight) ? records.table.tableHeight : "";
  WritePreviewThumbSize(records.thumbnails, run);
  WriteLinkTarget(records.largePage, run);
  WriteNavigationKind(records.navigation, run);
  for (NavigationButton button : {NavigationButton::Previous, NavigationButton::Next, NavigationButton::Up}) {
    WriteNavigationText(records.navigation, button, run);
    WriteNavigationImagePath(records.navigation, button, run);
  }
}

void WriteTagRunSettings(const TagWizardRecords& records, AlbumRunSettings& run) {
  WriteAlbumKind(records.folders, run);
  WritePreviewThumbSize(records.thumbnails, run);
  run.templatePath = records.tagTemplate.templatePath;
}

}  // namespace velmor
