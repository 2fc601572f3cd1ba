#pragma once
#include <cstdint>
#include <string>

#include "album/AlbumSettings.h"
#include "imaging/CxImage.h"
#include "tools/CTRenamer.h"

namespace velmor {

// The records that the album wizards' pages edit. Flags bound to check boxes are 32-bit
// integers (0 or 1), byte flags are not bound to any control, paths are full paths.

// Source, destination and page naming (step 1 of the Table Based and Tag Based wizards).
struct FolderSettings {
  SourceKind sourceKind = SourceKind::PictureList;
  std::string sourceFolder;  // used only while sourceKind is Folder
  std::string destinationFolder;
  CTRenamer pageNaming = CTRenamer::PageNamingDefaults();
  std::string pageNameSample = "OrginalName01.ext";
  uint8_t tagMode = 0;
  int32_t rebuildAll = 0;  // "Rebuild every picture" of the wizard's last step; not stored
};

// Template and table layout (step 2 of the Table Based wizard).
struct TableSettings {
  std::string templatePath;
  int32_t rows = 5;     // at least 1
  int32_t columns = 2;  // at least 1
  int32_t cellSpacing = 0;
  int32_t cellPadding = 0;
  int32_t tableBorder = 1;
  Colour tableBorderColor = 0;
  HorizontalAlign horizontalAlign = HorizontalAlign::AlignCenter;
  VerticalAlign verticalAlign = VerticalAlign::AlignMiddle;
  int32_t proportionalCells = 1;
  int32_t cellWidth = 100;
  int32_t cellHeight = 100;
  std::string tableWidth;   // passes ValidateSizeText
  std::string tableHeight;  // passes ValidateSizeText
  uint8_t templateFromLibrary = 0;
  std::string libraryTemplateName;
  std::string albumTitle;    // typed in the library dialog; replaces "<album_title>"; not stored
  int32_t modernMarkup = 0;  // width, height, alt and lazy loading on the <img> lines of the pages
  CTRenamer hiddenNaming = HiddenNamingDefaults();  // shown nowhere; kept in the settings file

  // "n/a", "n/a", "counter" with 2 digits.
  static CTRenamer HiddenNamingDefaults();
};

// Thumbnails (step 3 of the Table Based and Tag Based wizards).
struct ThumbnailSettings {
  std::string pictureType = "jpg";  // "Same as orginal", "jpg", "gif", "png" or any typed text
  int32_t width = 50;               // at least 1
  int32_t height = 50;              // at least 1
  ResizeMode resizeMode = ResizeMode::FixProportional;
  int32_t jpegQuality = 50;
  int32_t useBorder = 0;
  int32_t borderWidth = 1;  // at least 1
  Colour borderColor = 0;
  CTRenamer fileNaming = CTRenamer::ThumbnailDefaults();
  std::string fileNameSample = "OrginalName_small_01.ext";
  uint8_t tagMode = 0;
  int32_t highDensity = 0;  // also a picture at twice the size, "name@2x.ext"
};

// Large pictures (step 4 of the Table Based and Tag Based wizards).
struct LargeImageSettings {
  int32_t useLargeImages = 1;
  int32_t width = 420;   // at least 1
  int32_t height = 420;  // at least 1
  ResizeMode resizeMode = ResizeMode::FixProportional;
  std::string pictureType = "jpg";
  int32_t jpegQuality = 50;
  int32_t useBorder = 0;
  int32_t borderWidth = 1;  // at least 1
  Colour borderColor = 0;
  CTRenamer fileNaming = CTRenamer::LargePictureDefaults();
  std::string fileNameSample = "OrginalName_big_01.ext";
  uint8_t tagMode = 0;
  uint8_t hideLargeImageChoice = 0;
  int32_t highDensity = 0;  // also a picture at twice the size, "name@2x.ext"
};

// Pages of the large pictures (step 5 of the Table Based wizard). The member values are the
// plain constructor values that the Tag Based wizard's unshown copy keeps; Defaults() gives
// the Table Based wizard's.
struct LargePageSettings {
  std::string templatePath;
  int32_t sameAsThumbnailTemplate = 0;
  LinkTarget target = LinkTarget::TargetSelf;
  std::string windowName;
  int32_t largePageNavigation = 0;  // "use navigation on large pages", a control of step 6
  std::string reservedText1;        // stored, read by nothing
  std::string reservedText2;        // stored, read by nothing
  std::string savedTemplatePath;    // swap buffer of "Same as thumbnail template"; not stored

  static LargePageSettings Defaults();
};

// Navigation between pages (step 6 of the Table Based wizard). As above, the member values
// are the constructor values and Defaults() the Table Based wizard's.
struct NavigationSettings {
  NavigationKind navigationKind = NavigationKind::None;
  std::string previousText;
  std::string nextText;
  std::string upText;
  std::string previousImagePath;
  std::string nextImagePath;
  std::string upImagePath;
  uint8_t tagMode = 0;
  // The button pictures drawn in the page's swatches; not stored.
  CxImage previousPicture;
  CxImage nextPicture;
  CxImage upPicture;

  static NavigationSettings Defaults();
  // Loads the three button pictures from their paths as GIF pictures; a picture that does
  // not load is left empty.
  void LoadButtonPictures();
};

// The three buttons of the navigation, as the pages and controls name them.
enum class NavigationButton { Previous, Next, Up };

// The template of a tag album (step 2 of the Tag Based wizard).
struct TagTemplateSettings {
  int32_t reservedNumber = 0;  // stored, read by nothing
  std::string reservedText1;   // stored, read by nothing
  std::string reservedText2;   // stored, read by nothing
  std::string templatePath;
};

// The one page of the Simple wizard.
struct SimpleSettings {
  SourceKind sourceKind = SourceKind::PictureList;
  std::string sourceFolder;
  std::string destinationFolder;
  std::string templatePath;  // set only from the template library
  int32_t rows = 10;         // at least 1
  int32_t columns = 3;       // at least 1
  Colour tableBorderColor = 0;
  int32_t useLargePreview = 0;
  std::string largeTemplatePath;  // written by the template library dialog
  std::string libraryTemplateName;
  std::string albumTitle;    // typed in the library dialog; replaces "<album_title>"; not stored
  int32_t modernMarkup = 0;  // width, height, alt and lazy loading on the <img> lines of the pages
  int32_t rebuildAll = 0;    // "Rebuild every picture"; not stored
};

// The records of each wizard sheet, with the defaults that the sheet gives its pages once,
// when the main window creates it. The Table Based and Tag Based wizards own separate
// objects, so their values never mix.
struct TableWizardRecords {
  TableWizardRecords();
  FolderSettings folders;
  TableSettings table;
  ThumbnailSettings thumbnails;
  LargeImageSettings largeImages;
  LargePageSettings largePage;
  NavigationSettings navigation;
};

struct TagWizardRecords {
  TagWizardRecords();
  FolderSettings folders;
  TagTemplateSettings tagTemplate;
  ThumbnailSettings thumbnails;
  LargeImageSettings largeImages;
  LargePageSettings largePage;    // never shown; keeps its constructor values
  NavigationSettings navigation;  // never shown; read by the Tag Based run
};

struct SimpleWizardRecords {
  SimpleSettings simple;
};

// The rule "a value below 1 becomes 1" of the bounded number fields. Each returns true when
// a field was raised, so that the page pushes the record and the edit shows 1.
bool ApplyLowerBounds(TableSettings& table);
bool ApplyLowerBounds(ThumbnailSettings& thumbnails);
bool ApplyLowerBounds(LargeImageSettings& largeImages);
bool ApplyLowerBounds(SimpleSettings& simple);

// A template chosen in the template library dialog: the template's folder in the library,
// its name, the extension of its template file, whether it has a large preview page, and
// the album title typed into the dialog.
struct LibraryTemplateChoice {
  std::string folder;
  std::string name;
  std::string extension;
  bool hasLargePreview = false;
  std::string albumTitle;

  std::string TemplatePath() const;   // folder + "/template." + extension
  std::string LargePagePath() const;  // folder + "/largepreview." + extension, or TemplatePath()
};

// What the template library dialog writes on OK, opened from the Table Based step 2 ("table")
// and from the Simple page ("easy"): the opener's records, and with `run` the template and
// album title of the live preview too.
void ApplyLibraryChoice(const LibraryTemplateChoice& choice, TableWizardRecords& records);
void ApplyLibraryChoice(const LibraryTemplateChoice& choice, SimpleSettings& simple);
void ApplyLibraryChoice(const LibraryTemplateChoice& choice, TableWizardRecords& records, AlbumRunSettings& run);
void ApplyLibraryChoice(const LibraryTemplateChoice& choice, SimpleSettings& simple, AlbumRunSettings& run);

}  // namespace velmor
