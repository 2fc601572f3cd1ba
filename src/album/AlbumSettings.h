#pragma once
#include <cstdint>
#include <string>

#include "pictures/ResizeMode.h"

namespace velmor {

// The choices of the album wizards. Each is the index of a radio button in its group and is
// stored as a 32-bit integer; a value read from a file may lie outside the named ones.
enum class SourceKind : int32_t { PictureList = 0, Folder = 1 };
enum class HorizontalAlign : int32_t { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
enum class VerticalAlign : int32_t { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2 };
enum class LinkTarget : int32_t { TargetSelf = 0, TargetTop = 1, TargetBlank = 2, TargetNamedWindow = 3 };
enum class NavigationKind : int32_t { None = 0, Text = 1, Picture = 2 };
enum class AlbumKind : int32_t { Simple = 0, Table = 1, Tag = 2 };

// A colour with red in the low byte, then green, then blue (0x00BBGGRR); black is 0.
using Colour = uint32_t;

// "left", "center", "right"; empty for any other value.
std::string HorizontalAlignWord(HorizontalAlign align);
// "top", "middle", "bottom"; empty for any other value.
std::string VerticalAlignWord(VerticalAlign align);
// "_self", "_top", "_blank", or `windowName` for a named window; empty for any other value.
std::string LinkTargetWord(LinkTarget target, const std::string& windowName);

// Whether a table width or height text is acceptable: empty, or digits with at most one "%"
// and that only at the end ("300", "80%", "007%"; not "%", "50%%", "%50", "5%0", "-5", "50px").
bool ValidateSizeText(const std::string& text);

// The album engine's working copy of the table, thumbnail-preview and navigation values. The
// wizard pages write into it as their controls change; every run and every preview reads it.
// The member defaults are the engine's own, before any page wrote a value.
struct AlbumRunSettings {
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t cellSpacing = 1;
  int32_t cellPadding = 1;
  int32_t tableBorder = 0;
  Colour tableBorderColor = 0;
  std::string horizontalAlignWord = "center";
  std::string verticalAlignWord = "middle";
  std::string templatePath;
  std::string albumTitle;  // replaces "<album_title>"
  int32_t previewThumbWidth = 50;
  int32_t previewThumbHeight = 50;
  std::string previousText = "Previous";
  std::string nextText = "Next";
  std::string upText = "Up";
  // Button pictures of the picture navigation; full paths.
  std::string previousImagePath;
  std::string nextImagePath;
  std::string upImagePath;
  bool proportionalCells = true;  // cells sized from the table size, else from cellWidth/cellHeight
  int32_t cellWidth = 100;
  int32_t cellHeight = 100;
  NavigationKind navigationKind = NavigationKind::None;
  std::string tableWidth;                   // digits, optionally followed by one "%"; empty for none
  std::string tableHeight;                  // likewise
  std::string linkTarget;                   // target window of the links to large pages
  AlbumKind albumKind = AlbumKind::Simple;  // which snapshot a capture fills
  // The <img> lines of the pages carry width, height, alt, lazy loading and the high-density
  // copy; off, they are as they always were.
  bool modernMarkup = false;

  // The defaults above, with the button pictures of the program folder.
  static AlbumRunSettings Defaults();
};

// The program's own navigation buttons: the program folder followed by "img/prev.gif",
// "img/next.gif" and "img/up.gif".
std::string DefaultPreviousImagePath();
std::string DefaultNextImagePath();
std::string DefaultUpImagePath();

}  // namespace velmor
