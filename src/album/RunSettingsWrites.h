#pragma once
#include <string>

#include "album/AlbumSettings.h"
#include "album/WizardRecords.h"

namespace velmor {

// How the wizard pages pass their values on to the engine's AlbumRunSettings, so that the
// live preview shows each change at once. After a write the page asks the engine for a
// preview rebuild (the table preview, or the tag preview on a Tag Based page).

// Table Based step 2, each time it becomes the current page: cell sizing, columns, rows,
// padding, spacing, border width and the two align words.
void WriteTableLayout(const TableSettings& table, AlbumRunSettings& run);

// One control of Table Based step 2 changed.
enum class TableField {
  Rows,
  Columns,
  CellSpacing,
  CellPadding,
  TableBorder,
  TableBorderColor,
  HorizontalAlign,
  VerticalAlign,
  CellWidth,
  CellHeight
};
void WriteTableField(const TableSettings& table, TableField field, AlbumRunSettings& run);

// "proportional" clicked: on, or off with the current cell width and height.
void WriteProportionalCells(const TableSettings& table, AlbumRunSettings& run);

// A table width or height edit changed. `field` is the record's text after the pull,
// `remembered` its text before. An acceptable text goes to `runField` (true); otherwise the
// remembered text is put back into `field` (false) and the page pushes it into the edit.
bool AcceptTableSizeText(std::string& field, const std::string& remembered, std::string& runField);

// Step 1 of the Table Based or Tag Based wizard, on its creation.
void WriteAlbumKind(const FolderSettings& folders, AlbumRunSettings& run);

// Step 3: the thumbnail width or height changed.
void WritePreviewThumbSize(const ThumbnailSettings& thumbnails, AlbumRunSettings& run);

// Step 5: a target radio button clicked ("named window" passes the current window name).
void WriteLinkTarget(const LargePageSettings& largePage, AlbumRunSettings& run);

// Step 6: the kind radio buttons, a text edit, or a button picture chosen.
enum class NavigationButton { Previous, Next, Up };
void WriteNavigationKind(const NavigationSettings& navigation, AlbumRunSettings& run);
void WriteNavigationText(const NavigationSettings& navigation, NavigationButton button, AlbumRunSettings& run);
void WriteNavigationImagePath(const NavigationSettings& navigation, NavigationButton button, AlbumRunSettings& run);

// The Simple page, on its creation: the fixed look of every Simple album, with columns and
// rows from the record.
void WriteSimpleLook(const SimpleSettings& simple, AlbumRunSettings& run);

// One control of the Simple page changed.
enum class SimpleField { Rows, Columns, TableBorderColor };
void WriteSimpleField(const SimpleSettings& simple, SimpleField field, AlbumRunSettings& run);

// What every page of the Table Based wizard writes once it has been shown with `records`:
// for a run whose pages were not shown (a settings file on the command line).
void WriteTableRunSettings(const TableWizardRecords& records, AlbumRunSettings& run);

// The same for the Tag Based wizard's step 1 and its thumbnail step; the template path is
// the one step 2 chose.
void WriteTagRunSettings(const TagWizardRecords& records, AlbumRunSettings& run);

}  // namespace velmor
