#pragma once
// Every setting of the album wizards, declared once. A declaration gives the setting's record
// field, its place in the wizard settings file (the order of the declarations is the order of
// the file, and a setting that is not stored says so), its line in `velmor-cli settings show`
// and its write into the run settings (AlbumRunSettings) that the wizard's Finish, the command
// line and the live preview use. The file form of a field follows from its type: an enum is a
// 32-bit integer, a uint8_t a one-byte flag, a CTRenamer its pattern record, anything else its
// archive form.
//
// A new setting touches its field in WizardRecords.h, its declaration here, its control and
// its use.
#include <span>
#include <type_traits>

#include "album/AlbumSettings.h"
#include "album/WizardRecords.h"

namespace velmor {

// How `settings show` writes a setting's value.
enum class ShowForm {
  Plain,   // a text as it is, a number in decimal
  Quoted,  // a text in double quotes
  OnOff,   // a flag: "on" for any value but 0
  Colour,  // "#rrggbb"
  Words,   // an enumeration: its word, or its number and "(unknown)"
  Pattern  // a naming pattern's three slots
};

// What a declaration says about its setting besides the field.
struct SettingInfo {
  const char* name = "";  // its line in `settings show`
  ShowForm form = ShowForm::Plain;
  std::span<const char* const> words = {};  // the words of an enumeration, by value
  bool stored = true;                       // has a place in the wizard settings file
  // Stored after the twelve records rather than in its own, so that files written before the
  // setting existed still load whole (the setting then keeps its value).
  bool afterRecords = false;
};

// A setting's write into the run settings: the record it belongs to goes in, so that a write
// may combine fields (a link target and its window name). Null for a setting that the runs
// take from the records themselves (picture sizes, naming, folders).
template <typename Record>
struct RunWrite {
  void (*apply)(const Record& record, AlbumRunSettings& run) = nullptr;
};

namespace settings_words {
inline constexpr const char* kSource[] = {"picture list", "folder"};
inline constexpr const char* kResize[] = {"stretch", "fix width", "fix height", "fix prop. to dimensions"};
inline constexpr const char* kNavigation[] = {"none", "text", "picture"};
inline constexpr const char* kHorizontal[] = {"left", "center", "right"};
inline constexpr const char* kVertical[] = {"top", "middle", "bottom"};
inline constexpr const char* kTarget[] = {"_self", "_top", "_blank", "named window"};
}  // namespace settings_words

template <typename Record, typename Base>
concept RecordOf = std::is_same_v<std::remove_const_t<Record>, Base>;

// ForEachSetting(record, visit) calls visit(field, info, write) for each setting of the
// record in file order; `record` may be const, and the fields are then too.

template <typename R, typename Visit>
requires RecordOf<R, SimpleSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<SimpleSettings>;
  namespace w = settings_words;
  visit(r.sourceKind, SettingInfo{"source", ShowForm::Words, w::kSource}, W{});
  visit(r.sourceFolder, SettingInfo{"source folder"}, W{});
  visit(r.destinationFolder, SettingInfo{"destination folder"}, W{});
  visit(r.templatePath, SettingInfo{"template"},
        W{[](const SimpleSettings& s, AlbumRunSettings& run) { run.templatePath = s.templatePath; }});
  visit(r.rows, SettingInfo{"rows"}, W{[](const SimpleSettings& s, AlbumRunSettings& run) { run.rows = s.rows; }});
  visit(r.columns, SettingInfo{"columns"},
        W{[](const SimpleSettings& s, AlbumRunSettings& run) { run.columns = s.columns; }});
  visit(r.tableBorderColor, SettingInfo{"table border color", ShowForm::Colour},
        W{[](const SimpleSettings& s, AlbumRunSettings& run) { run.tableBorderColor = s.tableBorderColor; }});
  visit(r.useLargePreview, SettingInfo{"large preview", ShowForm::OnOff}, W{});
  visit(r.largeTemplatePath, SettingInfo{"large page template"}, W{});
  visit(r.libraryTemplateName, SettingInfo{"library template"}, W{});
  visit(r.albumTitle, SettingInfo{"album title", ShowForm::Quoted, {}, false},
        W{[](const SimpleSettings& s, AlbumRunSettings& run) { run.albumTitle = s.albumTitle; }});
  visit(r.modernMarkup, SettingInfo{"modern picture markup", ShowForm::OnOff, {}, true, true},
        W{[](const SimpleSettings& s, AlbumRunSettings& run) { run.modernMarkup = s.modernMarkup != 0; }});
  visit(r.rebuildAll, SettingInfo{"rebuild every picture", ShowForm::OnOff, {}, false}, W{});
}

template <typename R, typename Visit>
requires RecordOf<R, FolderSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<FolderSettings>;
  namespace w = settings_words;
  visit(r.pageNaming, SettingInfo{"page naming", ShowForm::Pattern}, W{});
  visit(r.sourceKind, SettingInfo{"source", ShowForm::Words, w::kSource}, W{});
  visit(r.pageNameSample, SettingInfo{"page name sample"}, W{});
  visit(r.tagMode, SettingInfo{"tag mode", ShowForm::OnOff}, W{[](const FolderSettings& f, AlbumRunSettings& run) {
          run.albumKind = f.tagMode == 1 ? AlbumKind::Tag : AlbumKind::Table;
        }});
  visit(r.sourceFolder, SettingInfo{"source folder", ShowForm::Plain, {}, false}, W{});
  visit(r.destinationFolder, SettingInfo{"destination folder", ShowForm::Plain, {}, false}, W{});
  visit(r.rebuildAll, SettingInfo{"rebuild every picture", ShowForm::OnOff, {}, false}, W{});
}

template <typename R, typename Visit>
requires RecordOf<R, TableSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<TableSettings>;
  namespace w = settings_words;
  visit(r.hiddenNaming, SettingInfo{"hidden naming", ShowForm::Pattern}, W{});
  visit(r.templatePath, SettingInfo{"template"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.templatePath = t.templatePath; }});
  visit(r.rows, SettingInfo{"rows"}, W{[](const TableSettings& t, AlbumRunSettings& run) { run.rows = t.rows; }});
  visit(r.columns, SettingInfo{"columns"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.columns = t.columns; }});
  visit(r.cellSpacing, SettingInfo{"cell spacing"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.cellSpacing = t.cellSpacing; }});
  visit(r.cellPadding, SettingInfo{"cell padding"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.cellPadding = t.cellPadding; }});
  visit(r.tableBorder, SettingInfo{"table border"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.tableBorder = t.tableBorder; }});
  visit(r.tableBorderColor, SettingInfo{"table border color", ShowForm::Colour},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.tableBorderColor = t.tableBorderColor; }});
  visit(r.horizontalAlign, SettingInfo{"horizontal align", ShowForm::Words, w::kHorizontal},
        W{[](const TableSettings& t, AlbumRunSettings& run) {
          run.horizontalAlignWord = HorizontalAlignWord(t.horizontalAlign);
        }});
  visit(r.verticalAlign, SettingInfo{"vertical align", ShowForm::Words, w::kVertical},
        W{[](const TableSettings& t, AlbumRunSettings& run) {
          run.verticalAlignWord = VerticalAlignWord(t.verticalAlign);
        }});
  visit(r.proportionalCells, SettingInfo{"proportional cells", ShowForm::OnOff},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.proportionalCells = t.proportionalCells != 0; }});
  visit(r.cellWidth, SettingInfo{"cell width"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.cellWidth = t.cellWidth; }});
  visit(r.cellHeight, SettingInfo{"cell height"},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.cellHeight = t.cellHeight; }});
  // A size text that is not acceptable counts as none.
  visit(r.tableWidth, SettingInfo{"table width"}, W{[](const TableSettings& t, AlbumRunSettings& run) {
          run.tableWidth = ValidateSizeText(t.tableWidth) ? t.tableWidth : "";
        }});
  visit(r.tableHeight, SettingInfo{"table height"}, W{[](const TableSettings& t, AlbumRunSettings& run) {
          run.tableHeight = ValidateSizeText(t.tableHeight) ? t.tableHeight : "";
        }});
  visit(r.templateFromLibrary, SettingInfo{"template from library", ShowForm::OnOff}, W{});
  visit(r.libraryTemplateName, SettingInfo{"library template"}, W{});
  visit(r.albumTitle, SettingInfo{"album title", ShowForm::Quoted, {}, false},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.albumTitle = t.albumTitle; }});
  visit(r.modernMarkup, SettingInfo{"modern picture markup", ShowForm::OnOff, {}, true, true},
        W{[](const TableSettings& t, AlbumRunSettings& run) { run.modernMarkup = t.modernMarkup != 0; }});
}

// The thumbnails: their size is the preview's sample size too.
template <typename R, typename Visit>
requires RecordOf<R, ThumbnailSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<ThumbnailSettings>;
  namespace w = settings_words;
  visit(r.fileNaming, SettingInfo{"file naming", ShowForm::Pattern}, W{});
  visit(r.pictureType, SettingInfo{"picture type", ShowForm::Quoted}, W{});
  visit(r.width, SettingInfo{"width"},
        W{[](const ThumbnailSettings& t, AlbumRunSettings& run) { run.previewThumbWidth = t.width; }});
  visit(r.height, SettingInfo{"height"},
        W{[](const ThumbnailSettings& t, AlbumRunSettings& run) { run.previewThumbHeight = t.height; }});
  visit(r.resizeMode, SettingInfo{"resize mode", ShowForm::Words, w::kResize}, W{});
  visit(r.jpegQuality, SettingInfo{"jpeg quality"}, W{});
  visit(r.fileNameSample, SettingInfo{"file name sample"}, W{});
  visit(r.useBorder, SettingInfo{"border", ShowForm::OnOff}, W{});
  visit(r.borderWidth, SettingInfo{"border width"}, W{});
  visit(r.borderColor, SettingInfo{"border color", ShowForm::Colour}, W{});
  visit(r.tagMode, SettingInfo{"tag mode", ShowForm::OnOff}, W{});
  visit(r.highDensity, SettingInfo{"high-density copy", ShowForm::OnOff, {}, true, true}, W{});
}

// The large pictures: unlike the thumbnails, the picture type follows the resize mode.
template <typename R, typename Visit>
requires RecordOf<R, LargeImageSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<LargeImageSettings>;
  namespace w = settings_words;
  visit(r.fileNaming, SettingInfo{"file naming", ShowForm::Pattern}, W{});
  visit(r.width, SettingInfo{"width"}, W{});
  visit(r.height, SettingInfo{"height"}, W{});
  visit(r.resizeMode, SettingInfo{"resize mode", ShowForm::Words, w::kResize}, W{});
  visit(r.pictureType, SettingInfo{"picture type", ShowForm::Quoted}, W{});
  visit(r.jpegQuality, SettingInfo{"jpeg quality"}, W{});
  visit(r.fileNameSample, SettingInfo{"file name sample"}, W{});
  visit(r.useBorder, SettingInfo{"border", ShowForm::OnOff}, W{});
  visit(r.borderWidth, SettingInfo{"border width"}, W{});
  visit(r.borderColor, SettingInfo{"border color", ShowForm::Colour}, W{});
  visit(r.tagMode, SettingInfo{"tag mode", ShowForm::OnOff}, W{});
  visit(r.useLargeImages, SettingInfo{"large images", ShowForm::OnOff, {}, false}, W{});
  visit(r.highDensity, SettingInfo{"high-density copy", ShowForm::OnOff, {}, true, true}, W{});
}

template <typename R, typename Visit>
requires RecordOf<R, LargePageSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<LargePageSettings>;
  namespace w = settings_words;
  visit(r.templatePath, SettingInfo{"template"}, W{});
  visit(r.sameAsThumbnailTemplate, SettingInfo{"same as thumbnail template", ShowForm::OnOff}, W{});
  visit(r.target, SettingInfo{"target", ShowForm::Words, w::kTarget},
        W{[](const LargePageSettings& l, AlbumRunSettings& run) {
          run.linkTarget = LinkTargetWord(l.target, l.windowName);
        }});
  visit(r.windowName, SettingInfo{"window name"}, W{});
  visit(r.largePageNavigation, SettingInfo{"navigation on large pages", ShowForm::OnOff}, W{});
  visit(r.reservedText1, SettingInfo{"reserved text 1", ShowForm::Quoted}, W{});
  visit(r.reservedText2, SettingInfo{"reserved text 2", ShowForm::Quoted}, W{});
}

// The next picture's path comes before the previous picture's.
template <typename R, typename Visit>
requires RecordOf<R, NavigationSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<NavigationSettings>;
  namespace w = settings_words;
  visit(r.navigationKind, SettingInfo{"navigation", ShowForm::Words, w::kNavigation},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.navigationKind = n.navigationKind; }});
  visit(r.previousText, SettingInfo{"previous text", ShowForm::Quoted},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.previousText = n.previousText; }});
  visit(r.nextText, SettingInfo{"next text", ShowForm::Quoted},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.nextText = n.nextText; }});
  visit(r.nextImagePath, SettingInfo{"next picture"},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.nextImagePath = n.nextImagePath; }});
  visit(r.previousImagePath, SettingInfo{"previous picture"},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.previousImagePath = n.previousImagePath; }});
  visit(r.upText, SettingInfo{"up text", ShowForm::Quoted},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.upText = n.upText; }});
  visit(r.upImagePath, SettingInfo{"up picture"},
        W{[](const NavigationSettings& n, AlbumRunSettings& run) { run.upImagePath = n.upImagePath; }});
  visit(r.tagMode, SettingInfo{"tag mode", ShowForm::OnOff}, W{});
}

template <typename R, typename Visit>
requires RecordOf<R, TagTemplateSettings>
void ForEachSetting(R& r, Visit&& visit) {
  using W = RunWrite<TagTemplateSettings>;
  visit(r.reservedNumber, SettingInfo{"reserved number"}, W{});
  visit(r.reservedText1, SettingInfo{"reserved text 1", ShowForm::Quoted}, W{});
  visit(r.reservedText2, SettingInfo{"reserved text 2", ShowForm::Quoted}, W{});
  visit(r.templatePath, SettingInfo{"template"},
        W{[](const TagTemplateSettings& t, AlbumRunSettings& run) { run.templatePath = t.templatePath; }});
}

// Every run-setting write of `record`'s settings, in declaration order.
template <typename Record>
void WriteRunSettings(const Record& record, AlbumRunSettings& run) {
  ForEachSetting(record, [&](const auto&, const SettingInfo&, auto write) {
    if (write.apply) write.apply(record, run);
  });
}

}  // namespace velmor
