// velmor-cli project show and settings show: the contents of a project file and of a wizard
// settings file as readable text.
#include <cstdio>
#include <variant>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/PatternOptions.h"
#include "cli/TerminalPrompter.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "pictures/CTSerialProject.h"
#include "wizards/CTSerialWizard.h"

namespace velmor::cli {

namespace {

void Heading(const std::string& title) { std::printf("%s\n", title.c_str()); }

void Field(const std::string& name, const std::string& value) {
  std::printf("  %-26s %s\n", (name + ":").c_str(), value.c_str());
}
void Field(const std::string& name, int32_t value) { Field(name, std::to_string(value)); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string OnOff(int32_t flag) { return flag != 0 ? "on" : "off"; }

std::string ColourText(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

// An enumeration's word, or its number when a file holds a value outside the named ones.
std::string Word(int32_t value, const std::vector<std::string>& words) {
  if (value >= 0 && value < static_cast<int32_t>(words.size())) return words[value];
  return std::to_string(value) + " (unknown)";
}

std::string SourceText(SourceKind kind) { return Word(static_cast<int32_t>(kind), {"picture list", "folder"}); }
std::string ResizeText(ResizeMode mode) {
  return Word(static_cast<int32_t>(mode), {"stretch", "fix width", "fix height", "fix prop. to dimensions"});
}
std::string NavigationText(NavigationKind kind) {
  return Word(static_cast<int32_t>(kind), {"none", "text", "picture"});
}

// Shows `arguments` as a sub-command "NAME show FILE"; returns the file, or an exit status.
std::variant<std::string, int> ShowFileArgument(const std::string& command, const std::string& description,
                                                const std::vector<std::string>& arguments) {
  ArgumentParser parser(command + " show", "FILE", description);
  std::vector<std::string> rest = arguments;
  const bool show = !rest.empty() && rest.front() == "show";
  if (show) rest.erase(rest.begin());
  if (auto status = ParseArguments(parser, rest)) return *status;
  if (!show) parser.Fail(arguments.empty() ? "give a sub-command: show" : "unknown sub-command '" + arguments[0] + "'");
  if (show && parser.Operands().size() != 1) parser.Fail("give exactly one file");
  if (parser.Failed()) return BadArguments(parser);
  return parser.Operands().front();
}

void ShowPicture(size_t index, const PictureEntry& entry) {
  Heading("Picture " + std::to_string(index + 1) + ": " + entry.picturePath +
          (PathExists(entry.picturePath) ? "" : "  (file missing)"));
  Field("name", entry.pictureName);
  Field("folder", entry.pictureFolder);
  Field("size", entry.sizeText);
  Field("id", entry.pictureId);
  Field("brightness", entry.brightnessContrast.x);
  Field("contrast", entry.brightnessContrast.y);
  Field("rotation", entry.rotation);
  Field("colorize", entry.colorization.x < 0 ? std::string("none")
                                             : "hue " + std::to_string(entry.colorization.x) + ", saturation " +
                                                   std::to_string(entry.colorization.y));
  Field("repair", entry.repairFlag ? "on" : "off");
  Field("sharpen", entry.sharpenFlag ? "on" : "off");
}

void ShowPattern(const std::string& name, const CTRenamer& pattern) { Field(name, PatternText(pattern)); }

void Show(const SimpleSettings& simple) {
  Heading("Simple wizard");
  Field("source", SourceText(simple.sourceKind));
  Field("source folder", simple.sourceFolder);
  Field("destination folder", simple.destinationFolder);
  Field("template", simple.templatePath);
  Field("rows", simple.rows);
  Field("columns", simple.columns);
  Field("table border color", ColourText(simple.tableBorderColor));
  Field("large preview", OnOff(simple.useLargePreview));
  Field("large page template", simple.largeTemplatePath);
  Field("library template", simple.libraryTemplateName);
}

void Show(const std::string& wizard, const FolderSettings& folders) {
  Heading(wizard + ": folders");
  ShowPattern("page naming", folders.pageNaming);
  Field("source", SourceText(folders.sourceKind));
  Field("page name sample", folders.pageNameSample);
  Field("tag mode", OnOff(folders.tagMode));
}

void Show(const TableSettings& table) {
  Heading("Table Based wizard: template and table");
  ShowPattern("hidden naming", table.hiddenNaming);
  Field("template", table.templatePath);
  Field("rows", table.rows);
  Field("columns", table.columns);
  Field("cell spacing", table.cellSpacing);
  Field("cell padding", table.cellPadding);
  Field("table border", table.tableBorder);
  Field("table border color", ColourText(table.tableBorderColor));
  Field("horizontal align", Word(static_cast<int32_t>(table.horizontalAlign), {"left", "center", "right"}));
  Field("vertical align", Word(static_cast<int32_t>(table.verticalAlign), {"top", "middle", "bottom"}));
  Field("proportional cells", OnOff(table.proportionalCells));
  Field("cell width", table.cellWidth);
  Field("cell height", table.cellHeight);
  Field("table width", table.tableWidth);
  Field("table height", table.tableHeight);
  Field("template from library", OnOff(table.templateFromLibrary));
  Field("library template", table.libraryTemplateName);
}

// Thumbnails and large pictures share their fields.
template <typename Record>
void ShowPictureRecord(const std::string& title, const Record& record) {
  Heading(title);
  ShowPattern("file naming", record.fileNaming);
  Field("picture type", Quoted(record.pictureType));
  Field("width", record.width);
  Field("height", record.height);
  Field("resize mode", ResizeText(record.resizeMode));
  Field("jpeg quality", record.jpegQuality);
  Field("file name sample", record.fileNameSample);
  Field("border", OnOff(record.useBorder));
  Field("border width", record.borderWidth);
  Field("border color", ColourText(record.borderColor));
  Field("tag mode", OnOff(record.tagMode));
}

void Show(const LargePageSettings& largePage) {
  Heading("Table Based wizard: large pages");
  Field("template", largePage.templatePath);
  Field("same as thumbnail template", OnOff(largePage.sameAsThumbnailTemplate));
  Field("target", Word(static_cast<int32_t>(largePage.target), {"_self", "_top", "_blank", "named window"}));
  Field("window name", largePage.windowName);
  Field("navigation on large pages", OnOff(largePage.largePageNavigation));
  Field("reserved text 1", Quoted(largePage.reservedText1));
  Field("reserved text 2", Quoted(largePage.reservedText2));
}

void Show(const std::string& wizard, const NavigationSettings& navigation) {
  Heading(wizard + ": navigation");
  Field("navigation", NavigationText(navigation.navigationKind));
  Field("previous text", Quoted(navigation.previousText));
  Field("next text", Quoted(navigation.nextText));
  Field("next picture", navigation.nextImagePath);
  Field("previous picture", navigation.previousImagePath);
  Field("up text", Quoted(navigation.upText));
  Field("up picture", navigation.upImagePath);
  Field("tag mode", OnOff(navigation.tagMode));
}

void Show(const TagTemplateSettings& tagTemplate) {
  Heading("Tag Based wizard: template");
  Field("reserved number", tagTemplate.reservedNumber);
  Field("reserved text 1", Quoted(tagTemplate.reservedText1));
  Field("reserved text 2", Quoted(tagTemplate.reservedText2));
  Field("template", tagTemplate.templatePath);
}

}  // namespace

int RunProjectCommand(const std::vector<std::string>& arguments) {
  auto file =
      ShowFileArgument("project", "Shows the pictures of a project file (.vpf) and their adjustments.", arguments);
  if (const int* status = std::get_if<int>(&file)) return *status;
  const std::string& path = std::get<std::string>(file);

  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes)) {
    ReportProblem("cannot read the project file " + path);
    return kExitFailure;
  }
  TerminalPrompter prompter(stderr, false);
  std::vector<PictureEntry> entries;
  if (!bytes.empty()) {
    switch (CTSerialProject::ReadEntries(std::move(bytes), entries)) {
      case ProjectReadError::None:
        break;
      case ProjectReadError::Damaged:
        prompter.tell(kProjectDamagedMessage, kOpenProjectCaption, PromptIcon::Error);
        return kExitFailure;
      case ProjectReadError::UnequalLengths:
        prompter.tell(kProjectUnequalMessage, kOpenProjectCaption, PromptIcon::Error);
        return kExitFailure;
    }
  }
  std::printf("Project %s: %zu picture%s\n", path.c_str(), entries.size(), entries.size() == 1 ? "" : "s");
  for (size_t i = 0; i < entries.size(); ++i) ShowPicture(i, entries[i]);
  return kExitSuccess;
}

int RunSettingsCommand(const std::vector<std::string>& arguments) {
  auto file = ShowFileArgument("settings",
                               "Shows the records of a wizard settings file (.vws): the settings of the Simple,\n"
                               "Table Based and Tag Based wizards.",
                               arguments);
  if (const int* status = std::get_if<int>(&file)) return *status;
  const std::string& path = std::get<std::string>(file);

  TerminalPrompter prompter(stderr, false);
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  const CTSerialWizard::LoadResult result = CTSerialWizard(simple, table, tag).LoadWizardSettings(path, prompter);
  if (result == CTSerialWizard::LoadResult::NothingToLoad) {
    ReportProblem("cannot read the wizard settings file " + path + " (missing, unreadable or empty)");
    return kExitFailure;
  }
  std::printf("Wizard settings %s\n", path.c_str());
  Show(simple.simple);
  Show("Table Based wizard", table.folders);
  Show(table.table);
  ShowPictureRecord("Table Based wizard: thumbnails", table.thumbnails);
  ShowPictureRecord("Table Based wizard: large images", table.largeImages);
  Show(table.largePage);
  Show("Table Based wizard", table.navigation);
  Show("Tag Based wizard", tag.folders);
  Show(tag.tagTemplate);
  ShowPictureRecord("Tag Based wizard: thumbnails", tag.thumbnails);
  ShowPictureRecord("Tag Based wizard: large images", tag.largeImages);
  Show("Tag Based wizard", tag.navigation);
  return result == CTSerialWizard::LoadResult::Loaded ? kExitSuccess : kExitFailure;
}

}  // namespace velmor::cli
