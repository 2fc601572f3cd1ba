/*
 * Keeps one table of declared options and uses it twice: Parse builds a short-lived CLI11 app from
 * it, and Help prints it in the same order. Parse copies what CLI11 found into a map of plain
 * text, which the typed getters convert only when asked. Problems met by Parse, a getter or the
 * command itself all end in Fail. Options therefore have to be declared before Parse, and the
 * getters have nothing to read until it has run.
 */
#include "cli/ArgumentParser.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>

namespace velmor::cli {

namespace {

constexpr size_t kHelpColumn = 30;

std::string OptionSynopsis(const std::string& name, const std::string& valueName) {
  std::string synopsis = "  --" + name;
  if (!valueName.empty()) synopsis += " " + valueName;
  return synopsis;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

// The character filter refuses what strtoll would let pass, such as the leading blank in " 7".
// Misplaced signs pass the filter but fail at the end pointer: "5-3" stops at the "-", and "+-5"
// converts nothing.
std::optional<int32_t> ParseNumber(const std::string& text) {
  if (text.empty() || text.find_first_not_of("+-0123456789") != std::string::npos) return std::nullopt;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would make a
  // good number look bad.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

ArgumentParser::ArgumentParser(std::string command, std::string synopsis, std::string description)
    : command_(std::move(command)), synopsis_(std::move(synopsis)), description_(std::move(description)) {
  AddFlag("help", "show this help and end");
  AddFlag("yes", "answer OK to the job's questions (without it they are answered Cancel)");
}

// The empty value name is what marks the entry as a flag for the other methods.
void ArgumentParser::AddFlag(const std::string& name, const std::string& help) { options_.push_back({name, "", help}); }

void ArgumentParser::AddOption(const std::string& name, const std::string& valueName, const std::string& help) {
  options_.push_back({name, valueName, help});
}

void ArgumentParser::AddSection(const std::string& title) { options_.push_back({"", "", title}); }

// Pieces are joined without a separator and Help adds no line end after them, so the text has to
// bring its own.
void ArgumentParser::AddEpilogue(const std::string& text) { epilogue_ += text; }

const ArgumentParser::Option* ArgumentParser::Find(const std::string& name) const {
  for (const Option& option : options_) {
    // Section titles have an empty name, so an empty `name` must not match one of them.
    if (!option.name.empty() && option.name == name) return &option;
  }
  return nullptr;
}

bool ArgumentParser::Parse(const std::vector<std::string>& arguments) {
  CLI::App app;
  app.set_help_flag();  // the help text is this parser's own
  app.allow_extras();   // unknown options are named below, in the program's words
  // Points into options_, which must not grow while these pairs are in use.
  std::vector<std::pair<const Option*, CLI::Option*>> declared;
  for (const Option& option : options_) {
    if (option.name.empty()) continue;
    const std::string names = option.name == "help" ? "-h,--help" : "--" + option.name;
    // Without disable_flag_override CLI11 would accept "--yes=false" as a flag value; here it is
    // an error that Reworded puts into words.
    CLI::Option* parsed = option.valueName.empty() ? app.add_flag(names)->disable_flag_override()
                                                   : app.add_option(names)->type_name(option.valueName);
    // With TakeLast a repeated option is no error and its last value counts.
    declared.emplace_back(&option, parsed->multi_option_policy(CLI::MultiOptionPolicy::TakeLast));
  }
  app.add_option("operands", operands_);
  try {
    app.parse(ForCli11(arguments));
  } catch (const CLI::ParseError& error) {
    Fail(Reworded(error));
    return false;
  }
  // What CLI11 did not take: unknown options, and the "--" that ended the options.
  for (const std::string& unknown : app.remaining()) {
    if (unknown == "--") continue;
    // Only the part before "=" is named: "--bogus=3" is reported as '--bogus'.
    Fail("unknown option '" + unknown.substr(0, unknown.find('=')) + "'");
    return false;
  }
  for (const auto& [option, parsed] : declared) {
    if (parsed->count() == 0) continue;
    // A flag is stored as an empty text, so its presence shows in Has, not in Text. Options that
    // were not given get no entry, which is what makes the getters return their fallback.
    values_[option->name] = option->valueName.empty() ? "" : parsed->results().back();
  }
  helpRequested_ = Has("help");
  return true;
}

std::vector<std::string> ArgumentParser::ForCli11(const std::vector<std::string>& arguments) const {
  std::vector<std::string> given;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    optionsEnded = optionsEnded || argument == "--";
    // Four characters is the shortest form, "--x=". For "--out=" the substr drops the dashes and
    // the "=" and looks up "out". After a "--" the same text is an operand and stays whole.
    const Option* option =
        optionsEnded || argument.size() < 4 || argument.compare(0, 2, "--") != 0 || argument.back() != '='
            ? nullptr
            : Find(argument.substr(2, argument.size() - 3));
    // CLI11 reads "--name=" as a value still to come; here it is an empty value.
    if (option != nullptr && !option->valueName.empty()) {
      given.insert(given.end(), {argument.substr(0, argument.size() - 1), ""});
    } else {
      given.push_back(argument);
    }
  }
  return {given.rbegin(), given.rend()};  // CLI11 takes the arguments last first
}

std::string ArgumentParser::Reworded(const CLI::ParseError& error) const {
  // CLI11 starts a wrong number of values with the option's name, with or without dashes.
  const std::string message = error.what();
  // Cuts the message at the first colon or blank, then strips the dashes: "--size: ..." gives
  // "size".
  std::string name = message.substr(0, message.find_first_of(": "));
  name.erase(0, name.find_first_not_of('-'));
  const Option* option = Find(name);
  // Other kinds of error, or a first word that is no declared option, keep CLI11's own text.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) == nullptr || option == nullptr) return message;
  if (option->valueName.empty()) return "option '--" + name + "' takes no value";
  return "option '--" + name + "' needs a value (" + option->valueName + ")";
}

std::string ArgumentParser::Help() const {
  std::string help = "Usage: velmor-cli " + command_ + " " + synopsis_ + "\n\n" + description_ + "\n";
  bool optionsTitled = false;
  for (const Option& option : options_) {
    if (option.name.empty()) {
      help += "\n" + option.help + ":\n";
      optionsTitled = true;
      continue;
    }
    // The constructor declares its two flags first, so this heading comes before any section
    // title.
    if (!optionsTitled) {
      help += "\nOptions:\n";
      optionsTitled = true;
    }
    std::string line = OptionSynopsis(option.name, option.valueName);
    // At least two blanks must separate synopsis and help text. "  --help" has 8 characters and
    // gets 22 blanks; one of 28 still fits, one of 29 puts the help text on the next line. The
    // test also keeps the unsigned subtraction from wrapping.
    line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                           : "\n" + std::string(kHelpColumn, ' ');
    // Continuation lines of a long help text line up under its first line.
    std::string text = option.help;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      text.insert(at + 1, kHelpColumn, ' ');
    }
    help += line + text + "\n";
  }
  if (!epilogue_.empty()) help += "\n" + epilogue_;
  return help;
}

bool ArgumentParser::Has(const std::string& name) const { return values_.count(name) > 0; }

std::string ArgumentParser::Text(const std::string& name, const std::string& fallback) const {
  auto found = values_.find(name);
  return found == values_.end() ? fallback : found->second;
}

// The fallback is not checked against the range, so a caller can pass a value outside it to mean
// "not given". It is also returned after an error, so only Failed() tells the two apart.
int32_t ArgumentParser::Number(const std::string& name, int32_t fallback, int32_t minimum, int32_t maximum) {
  if (!Has(name)) return fallback;
  const std::optional<int32_t> value = ParseNumber(Text(name));
  if (!value || *value < minimum || *value > maximum) {
    Fail("--" + name + " needs a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
         ", not '" + Text(name) + "'");
    return fallback;
  }
  return *value;
}

// The result is an index, so the order of `words` has to match the meaning the caller gives to the
// numbers.
int ArgumentParser::Choice(const std::string& name, const std::vector<std::string>& words, int fallback) {
  if (!Has(name)) return fallback;
  const std::string value = Text(name);
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == value) return static_cast<int>(i);
  }
  std::string known;
  for (const std::string& word : words) known += (known.empty() ? "'" : ", '") + word + "'";
  Fail("--" + name + " takes one of " + known + ", not '" + value + "'");
  return fallback;
}

uint32_t ArgumentParser::Colour(const std::string& name, uint32_t fallback) {
  if (!Has(name)) return fallback;
  std::string text = Text(name);
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  // Length and digits are checked before strtoul, which would otherwise accept signs, blanks and a
  // "0x" prefix.
  bool valid = text.size() == 6;
  for (char c : text) valid = valid && IsHexDigit(c);
  if (!valid) {
    Fail("--" + name + " needs a colour written #rrggbb, not '" + Text(name) + "'");
    return fallback;
  }
  const uint32_t rgb = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
  const uint32_t red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  // Red goes to the lowest byte: "#ff8000" is read as 0xFF8000 and returned as 0x000080FF.
  return red | (green << 8) | (blue << 16);
}

// Later errors are often less telling than the first, so they are dropped. An empty text would not
// count as a failure, since Failed() tests for a non-empty one.
void ArgumentParser::Fail(const std::string& error) {
  if (error_.empty()) error_ = error;
}

}  // namespace velmor::cli
