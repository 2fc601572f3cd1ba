/*
 * Checks how the argument parser sorts words into option values, flags and operands, and how it
 * words its complaints. Each case gets a fresh parser from MakeParser, so nothing read in one case
 * can carry over into the next.
 */
#include "cli/ArgumentParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velmor::cli {
namespace {

using Values = std::map<std::string, std::string>;
using Words = std::vector<std::string>;

// Two options that need a value and one flag are enough to reach each error in the tests below.
ArgumentParser MakeParser() {
  ArgumentParser parser("sample", "[options] FILE...", "A command for the tests.");
  parser.AddOption("width", "N", "a number");
  parser.AddOption("text", "TEXT", "a text");
  parser.AddFlag("dry-run", "a flag");
  return parser;
}

TEST(ArgumentParser, ReadsOptionsFlagsAndOperandsAnywhere) {
  // An option takes the next word as its value even if that starts with a dash, so "--width -5"
  // gives -5. The first "--" ends the options; a second one is an operand like any other.
  const struct {
    Words arguments;
    Values values;
    Words operands;
  } cases[] = {
      {{"a", "--width", "3", "b", "--dry-run"}, {{"width", "3"}, {"dry-run", ""}}, {"a", "b"}},
      {{"--width=4", "--text="}, {{"width", "4"}, {"text", ""}}, {}},
      {{"--width", "1", "--width", "2"}, {{"width", "2"}}, {}},  // the last one counts
      {{"--width", "-5", "--text", "-x"}, {{"width", "-5"}, {"text", "-x"}}, {}},
      {{"a", "--", "--width", "-b", "--"}, {}, {"a", "--width", "-b", "--"}},
      {{"", "--text", ""}, {{"text", ""}}, {""}},
  };
  for (const auto& c : cases) {
    ArgumentParser parser = MakeParser();
    // Brackets keep empty arguments visible in a failure message: the last case reads
    // [][--text][].
    std::string line;
    for (const std::string& argument : c.arguments) line += "[" + argument + "]";
    ASSERT_TRUE(parser.Parse(c.arguments)) << line << ": " << parser.Error();
    for (const char* name : {"width", "text", "dry-run"}) {
      const auto expected = c.values.find(name);
      // Has must tell an option with an empty value from one that was not given, since both have
      // no text to show.
      EXPECT_EQ(parser.Has(name), expected != c.values.end()) << line << " " << name;
      if (expected != c.values.end()) {
        EXPECT_EQ(parser.Text(name), expected->second) << line << " " << name;
      }
    }
    EXPECT_EQ(parser.Operands(), c.operands) << line;
    EXPECT_FALSE(parser.HelpRequested()) << line;
  }
}

TEST(ArgumentParser, HelpAndProblemsInTheProgramsWords) {
  for (const Words& help : {Words{"-h"}, Words{"a", "--help"}}) {
    ArgumentParser parser = MakeParser();
    ASSERT_TRUE(parser.Parse(help));
    EXPECT_TRUE(parser.HelpRequested());
  }
  // An unknown option is named without its value, so --bogus=1 is reported as '--bogus'.
  const std::vector<std::pair<Words, std::string>> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"a", "--bogus=1", "--width", "2"}, "unknown option '--bogus'"},
      {{"-q"}, "unknown option '-q'"},
      {{"--dry-run=yes"}, "option '--dry-run' takes no value"},
      {{"--width"}, "option '--width' needs a value (N)"},
  };
  for (const auto& [arguments, error] : cases) {
    ArgumentParser parser = MakeParser();
    EXPECT_FALSE(parser.Parse(arguments)) << error;
    EXPECT_EQ(parser.Error(), error);
  }
}

}  // namespace
}  // namespace velmor::cli
