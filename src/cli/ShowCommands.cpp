// velmor-cli project show and settings show: the contents of a project file and of a wizard
// settings file as readable text.
#include <cstdio>
#include <type_traits>
#include <variant>

#include "album/WizardSettings.h"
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

// Pads the name with its colon to 26 characters so that the values line up; a longer name is
// printed whole and pushes its value to the right.
void Field(const std::string& name, const std::string& value) {
  std::printf("  %-26s %s\n", (name + ":").c_str(), value.c_str());
}
void Field(const std::string& name, int32_t value) { Field(name, std::to_string(value)); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// Any value other than 0 counts as on, not just 1.
std::string OnOff(int32_t flag) { return flag != 0 ? "on" : "off"; }

std::string ColourText(Colour colour) {
  // Room for "#", six hexadecimal digits and the closing zero.
  char text[8];
  // Red sits in the lowest byte of a Colour and blue in the third, the reverse of the written
  // order: 0xFF8000 has red 0x00, green 0x80 and blue 0xFF and prints as "#0080ff".
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

// An enumeration's word, or its number when a file holds a value outside the named ones.
std::string Word(int32_t value, const std::vector<std::string>& words) {
  // Both ends are tested before indexing because the value comes from a file: with three words, 2
  // gives the last one and 3 gives "3 (unknown)".
  if (value >= 0 && value < static_cast<int32_t>(words.size())) return words[value];
  return std::to_string(value) + " (unknown)";
}

// Shows `arguments` as a sub-command "NAME show FILE"; returns the file, or an exit status.
std::variant<std::string, int> ShowFileArgument(const std::string& command, const std::string& description,
                                                const std::vector<std::string>& arguments) {
  ArgumentParser parser(command + " show", "FILE", description);
  // A copy, since "show" is cut out of it below while the original is still needed for the message
  // about an unknown sub-command.
  std::vector<std::string> rest = arguments;
  const bool show = !rest.empty() && rest.front() == "show";
  if (show) rest.erase(rest.begin());
  // Parsing comes before the complaint about a missing "show", so asking for the help works
  // without the sub-command too.
  if (auto status = ParseArguments(parser, rest)) return *status;
  if (!show) parser.Fail(arguments.empty() ? "give a sub-command: show" : "unknown sub-command '" + arguments[0] + "'");
  // Counted just when "show" was there; otherwise the missing sub-command is the problem to
  // report. After the Failed() test exactly one operand is left, so front() is valid.
  if (show && parser.Operands().size() != 1) parser.Fail("give exactly one file");
  if (parser.Failed()) return BadArguments(parser);
  return parser.Operands().front();
}

// Prints one entry as a heading with indented fields. The index counts from 0 and is shown from 1.
// A picture whose file is gone is marked but still listed in full, as the fields come from the
// entry and not from the picture.
void ShowPicture(size_t index, const PictureEntry& entry) {
  Heading("Picture " + std::to_string(index + 1) + ": " + entry.picturePath +
          (PathExists(entry.picturePath) ? "" : "  (file missing)"));
  Field("name", entry.pictureName);
  Field("folder", entry.pictureFolder);
  Field("size", entry.sizeText);
  Field("id", entry.pictureId);
  // One pair holds both values: x is the brightness and y the contrast.
  Field("brightness", entry.brightnessContrast.x);
  Field("contrast", entry.brightnessContrast.y);
  Field("rotation", entry.rotation);
  // A negative x means that the picture is not colorized; otherwise x is the hue and y the
  // saturation.
  Field("colorize", entry.colorization.x < 0 ? std::string("none")
                                             : "hue " + std::to_string(entry.colorization.x) + ", saturation " +
                                                   std::to_string(entry.colorization.y));
  Field("repair", entry.repairFlag ? "on" : "off");
  Field("sharpen", entry.sharpenFlag ? "on" : "off");
}

// A setting's value in the form its declaration asks for.
template <typename Value>
std::string ShowText(const Value& value, const SettingInfo& info) {
  // The branch is picked at compile time by the setting's type, so each instantiation contains
  // just the code that fits. The specific types must stay ahead of the last branch, which takes
  // whatever is left as a number or a switch.
  if constexpr (std::is_same_v<Value, CTRenamer>) {
    return PatternText(value);
  } else if constexpr (std::is_enum_v<Value>) {
    // The words come from the setting's declaration and are copied into the vector Word expects; a
    // value beyond them is shown as its number.
    return Word(static_cast<int32_t>(value), {info.words.begin(), info.words.end()});
  } else if constexpr (std::is_same_v<Value, std::string>) {
    return info.form == ShowForm::Quoted ? Quoted(value) : value;
  } else if constexpr (std::is_same_v<Value, Colour>) {
    return ColourText(value);
  } else {
    return info.form == ShowForm::OnOff ? OnOff(value) : std::to_string(value);
  }
}

// The stored settings of a record, one line each, as their declarations name them
// (WizardSettings.h).
template <typename Record>
void Show(const std::string& title, const Record& record) {
  Heading(title);
  // The lambda is generic because the settings of a record differ in type; ShowText is
  // instantiated anew for each type. Settings not marked as stored are skipped, so the output
  // follows the declarations without a list of its own here.
  ForEachSetting(record, [](const auto& value, const SettingInfo& info, auto) {
    if (info.stored) Field(info.name, ShowText(value, info));
  });
}

}  // namespace

// Reads the file's bytes and decodes them into entries without building a PictureList, then prints
// them. Nothing is printed on standard output until the decoding has succeeded, so a damaged file
// yields a message and no partial listing.
int RunProjectCommand(const std::vector<std::string>& arguments) {
  auto file =
      ShowFileArgument("project", "Shows the pictures of a project file (.vpf) and their adjustments.", arguments);
  // The variant holds an exit status when the arguments already ended the command, be it by the
  // help or by a mistake; otherwise it holds the path.
  if (const int* status = std::get_if<int>(&file)) return *status;
  const std::string& path = std::get<std::string>(file);

  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes)) {
    ReportProblem("cannot read the project file " + path);
    return kExitFailure;
  }
  TerminalPrompter prompter(stderr, false);
  std::vector<PictureEntry> entries;
  // An empty file is not decoded and counts as a project without pictures: it prints "0 pictures"
  // and succeeds.
  if (!bytes.empty()) {
    // The bytes are given away by the move and must not be used after this point.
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

// Loads the file into three sets of records, one per wizard, and prints them in a fixed order. The
// records are declared here and filled by the loader, so they have to exist before it is built.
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
  // The one result that stops the command before printing. Any other goes on to show the records
  // as the loader left them, and the last line then returns a failure unless the result is Loaded.
  if (result == CTSerialWizard::LoadResult::NothingToLoad) {
    ReportProblem("cannot read the wizard settings file " + path + " (missing, unreadable or empty)");
    return kExitFailure;
  }
  std::printf("Wizard settings %s\n", path.c_str());
  Show("Simple wizard", simple.simple);
  Show("Table Based wizard: folders", table.folders);
  Show("Table Based wizard: template and table", table.table);
  Show("Table Based wizard: thumbnails", table.thumbnails);
  Show("Table Based wizard: large images", table.largeImages);
  Show("Table Based wizard: large pages", table.largePage);
  Show("Table Based wizard: navigation", table.navigation);
  Show("Tag Based wizard: folders", tag.folders);
  Show("Tag Based wizard: template", tag.tagTemplate);
  Show("Tag Based wizard: thumbnails", tag.thumbnails);
  Show("Tag Based wizard: large images", tag.largeImages);
  Show("Tag Based wizard: navigation", tag.navigation);
  return result == CTSerialWizard::LoadResult::Loaded ? kExitSuccess : kExitFailure;
}

}  // namespace velmor::cli
