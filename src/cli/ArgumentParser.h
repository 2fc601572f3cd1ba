#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class ParseError;
}

namespace velmor::cli {

// The options and operands of one command. Options are declared first, then Parse reads the
// arguments with CLI11: "--name value", "--name=value" and bare "--flag" anywhere between the
// operands, "--" ending the options. The typed getters record the first malformed value, so a command
// reads all its values and then checks Failed() once.
class ArgumentParser {
 public:
  // `command` is the command's name ("rename", "album simple"), `synopsis` what follows it in
  // the usage line, `description` a paragraph about the command.
  ArgumentParser(std::string command, std::string synopsis, std::string description);

  const std::string& Command() const { return command_; }

  void AddFlag(const std::string& name, const std::string& help);
  void AddOption(const std::string& name, const std::string& valueName, const std::string& help);
  // A line of the help text between the options, to group them.
  void AddSection(const std::string& title);
  // A closing paragraph of the help text (examples).
  void AddEpilogue(const std::string& text);

  // False when an argument is not understood; Error() says which.
  bool Parse(const std::vector<std::string>& arguments);

  bool HelpRequested() const { return helpRequested_; }
  std::string Help() const;

  bool Has(const std::string& name) const;
  // The option's last value, or `fallback` when it was not given.
  std::string Text(const std::string& name, const std::string& fallback = "") const;
  // A whole decimal number from `minimum` to `maximum`.
  int32_t Number(const std::string& name, int32_t fallback, int32_t minimum, int32_t maximum);
  // One of `words` (compared exactly); the value's position in the list.
  int Choice(const std::string& name, const std::vector<std::string>& words, int fallback);
  // "#rrggbb" or "rrggbb" as a colour 0x00BBGGRR.
  uint32_t Colour(const std::string& name, uint32_t fallback);

  const std::vector<std::string>& Operands() const { return operands_; }

  // Records a problem found by the command itself (a missing operand, options that exclude
  // each other); the first one is kept.
  void Fail(const std::string& error);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  // An option, or with an empty name a section title of the help text.
  struct Option {
    std::string name;
    std::string valueName;  // empty for a flag
    std::string help;
  };
  const Option* Find(const std::string& name) const;
  // The arguments as CLI11 takes them.
  std::vector<std::string> ForCli11(const std::vector<std::string>& arguments) const;
  // CLI11's complaint about a value, in the words of the other messages.
  std::string Reworded(const CLI::ParseError& error) const;

  std::string command_;
  std::string synopsis_;
  std::string description_;
  std::vector<Option> options_;  // in the order of the help text
  std::string epilogue_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> operands_;
  bool helpRequested_ = false;
  std::string error_;
};

// A whole decimal number that fits 32 bits, with an optional sign.
std::optional<int32_t> ParseNumber(const std::string& text);

}  // namespace velmor::cli
