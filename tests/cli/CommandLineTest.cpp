/*
 * Starts the built velmor-cli as a separate program and judges it by exit status, standard output
 * and standard error, covering what holds for the command line as a whole: help, version, argument
 * errors and the progress bar. The status carries the rule these tests keep: 0 for success and 2
 * for arguments that cannot be used, with the reason on standard error. Argument errors are kept
 * in one table of arguments and message fragments, run by a single loop. The progress test runs
 * the same kind of rename on a pseudo-terminal and through pipes, since the output differs between
 * the two.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "TempDir.h"

namespace velmor::test {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, UsageListsTheCommands) {
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"thumbnails", "album", "rename", "replace", "library", "project", "settings", "demo"}) {
    // The two leading spaces tie the match to an indented entry of the command list, so a
    // command's name inside a sentence does not count by itself.
    EXPECT_THAT(help.out, HasSubstr(std::string("  ") + command)) << command;
  }
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  // MatchesRegex has to match the whole output, so text printed ahead of the program's name would
  // fail here.
  EXPECT_THAT(version.out, ::testing::MatchesRegex("velmor-cli [0-9]+\\.[0-9]+.*\n"));
  // No arguments at all is a usage error: status 2 and the usage text on standard error, unlike
  // --help, which prints to standard output and ends with 0.
  const CliRun bare = RunCli({});
  EXPECT_EQ(bare.status, 2);
  EXPECT_THAT(bare.err, HasSubstr("Usage: velmor-cli"));
  const CliRun unknown = RunCli({"frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("unknown command 'frobnicate'"));
}

TEST(CommandLine, EveryCommandHasHelp) {
  const std::vector<std::vector<std::string>> commands = {
      {"thumbnails"}, {"album"},   {"album", "simple"}, {"album", "table"}, {"album", "tag"}, {"rename"},
      {"replace"},    {"library"}, {"project"},         {"settings"},       {"demo"}};
  // Taken by value because --help is appended below and the table itself is const.
  for (std::vector<std::string> command : commands) {
    // The usage line must name the sub-command too: {"album", "tag"} gives "album tag", so "Usage:
    // velmor-cli album tag" is expected.
    const std::string name = command.size() == 1 ? command[0] : command[0] + " " + command[1];
    command.push_back("--help");
    const CliRun run = RunCli(command);
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_THAT(run.out, HasSubstr("Usage: velmor-cli " + name)) << name;
    EXPECT_EQ(run.err, "") << name;
  }
}

TEST(CommandLine, BadArgumentsEndWithStatusTwo) {
  TempDir dir;
  // Points the program's data folder into the temporary folder, so that the library cases do not
  // work on the data of whoever runs the tests.
  const std::map<std::string, std::string> environment{{"VELMOR_DATA_DIR", dir.file("data")}};
  // Pairs of arguments and a fragment of the expected message. Two rules are easy to miss: an
  // unknown option is reported without its value, so --bogus=3 is named as '--bogus', and the
  // option words are case-sensitive, so "--end Counter" is refused although "counter" is accepted.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"rename"}, "give exactly one folder"},
      {{"rename", "a", "b"}, "give exactly one folder"},
      {{"rename", dir.path(), "--bogus"}, "unknown option '--bogus'"},
      {{"rename", dir.path(), "--bogus=3"}, "unknown option '--bogus'"},
      {{"rename", dir.path(), "-x"}, "unknown option '-x'"},
      {{"rename", dir.path(), "--end", "Counter"}, "--end takes one of"},
      {{"rename", dir.path(), "--end-digits", "two"}, "--end-digits needs a whole number"},
      {{"rename", dir.path(), "--end-by", "0"}, "--end-by needs a whole number from 1"},
      {{"rename", dir.path(), "--dry-run=yes"}, "takes no value"},
      {{"thumbnails", "--folder", dir.path()}, "--dest is needed"},
      {{"thumbnails", "--dest", dir.path()}, "no pictures"},
      {{"thumbnails", "--dest", dir.path(), "--width", "0", "--folder", dir.path()}, "--width needs a whole number"},
      {{"thumbnails", "--dest", dir.path(), "--type", "heic", "a.jpg"}, "--type takes one of"},
      {{"thumbnails", "--dest", dir.path(), "--border-color", "red", "a.jpg"}, "#rrggbb"},
      {{"thumbnails", "--dest", dir.path(), "--folder", dir.path(), "a.jpg"}, "one way only"},
      {{"thumbnails", "--dest"}, "needs a value"},
      {{"album"}, "give the kind of album"},
      {{"album", "gallery"}, "unknown kind of album 'gallery'"},
      {{"album", "simple", "--rows", "many"}, "--rows needs a whole number"},
      {{"album", "simple", "--navigation", "text"}, "unknown option '--navigation'"},
      {{"album", "table", "--navigation", "buttons"}, "--navigation takes one of"},
      {{"album", "table", "--template", "a.htm", "--library-template", "b"}, "either --template or --library-template"},
      {{"album", "tag", "--large", "--no-large"}, "either --large or --no-large"},
      {{"replace", "--find", "", "--replace", "x", "f.txt"}, "--find needs a text"},
      {{"replace", "--find", "a", "f.txt"}, "--replace is needed"},
      {{"replace", "--find", "a", "--replace", "b"}, "give the files"},
      {{"library"}, "give a sub-command"},
      {{"library", "sort"}, "unknown sub-command 'sort'"},
      {{"library", "remove"}, "remove takes exactly one operand"},
      {{"library", "list", "--name", "x"}, "--name belongs to add"},
      {{"project"}, "give a sub-command: show"},
      {{"project", "show"}, "give exactly one file"},
      {{"settings", "print", "a.vws"}, "unknown sub-command 'print'"},
      {{"demo", "a", "b"}, "at most one folder"},
  };
  for (const auto& [arguments, message] : cases) {
    const CliRun run = RunCli(arguments, environment);
    std::string line;
    // The arguments joined by spaces serve only to tell which row of the table failed.
    for (const std::string& argument : arguments) line += argument + " ";
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_THAT(run.err, HasSubstr(message)) << line;
    // An argument error leaves standard output empty, so a script reading it gets no half result.
    EXPECT_EQ(run.out, "") << line;
  }
}

TEST(CommandLine, ProgressBarOnlyOnATerminal) {
  TempDir dir;
  for (int i = 0; i < 5; ++i) dir.write("file" + std::to_string(i) + ".txt", "x");
  const std::vector<std::string> rename = {"rename", dir.path(), "--end", "counter", "--end-from", "10"};

  const CliRun terminal = RunCliOnTerminal(rename);
  EXPECT_EQ(terminal.status, 0);
  EXPECT_THAT(terminal.out, HasSubstr("Renaming ["));
  EXPECT_THAT(terminal.out, HasSubstr("\r\033[K"));  // the bar is erased before the message
  EXPECT_THAT(terminal.out, HasSubstr("Files renamed : 5"));

  // Renames the same folder again: the five files named by the first run are now the input, and
  // the counter starts at 20 instead of 10.
  const CliRun piped = RunCli({"rename", dir.path(), "--end", "counter", "--end-from", "20"});
  EXPECT_EQ(piped.status, 0);
  // Comparing the whole of standard error shows that neither the bar nor its erasing sequence
  // reaches a pipe.
  EXPECT_EQ(piped.err, "Files renamed : 5\n");
}

}  // namespace
}  // namespace velmor::test
