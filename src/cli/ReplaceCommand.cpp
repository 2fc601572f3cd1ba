// velmor-cli replace: find and replace over a list of text files.
#include <cstdio>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/TerminalJob.h"
#include "cli/TerminalPrompter.h"
#include "tools/FindReplace.h"

namespace velmor::cli {

namespace {

ArgumentParser MakeParser() {
  ArgumentParser parser("replace", "--find TEXT --replace TEXT FILE...",
                        "In every line of the files replaces the first occurrence of the find text (exact case) by\n"
                        "the replace text. A file without a match is not touched; a changed file is replaced as a\n"
                        "whole, so a failed write leaves the original. A file listed twice is changed twice.");
  parser.AddOption("find", "TEXT", "the text to look for (not empty)");
  parser.AddOption("replace", "TEXT", "the text put in its place (may be empty)");
  parser.AddEpilogue(
      "Example:\n"
      "  velmor-cli replace --find 'Summer 2023' --replace 'Summer 2024' album/*.html album/largepages/*.html\n");
  return parser;
}

}  // namespace

// Collects the complaints about the arguments, runs the replacement as a terminal job and lists
// the files that failed. The exit status depends on those failures alone, so a run that finds no
// match anywhere still succeeds.
int RunReplaceCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser = MakeParser();
  if (auto status = ParseArguments(parser, arguments)) return *status;
  if (parser.Text("find").empty()) parser.Fail("--find needs a text that is not empty");
  // The find text is judged by its content, this one by its presence: an empty replacement is a
  // valid request to delete the found text, so just leaving the option out is an error.
  if (!parser.Has("replace")) parser.Fail("--replace is needed (--replace '' removes the find text)");
  if (parser.Operands().empty()) parser.Fail("give the files to change");
  if (parser.Failed()) return BadArguments(parser);

  TerminalPrompter prompter(stderr, parser.Has("yes"));
  std::vector<ItemFailure> failures;
  {
    // The block ends the job's life before the failures are printed, which is why they are kept in
    // a variable declared outside it.
    TerminalJob terminal(prompter, "Replacing");
    FindAndReplace(parser.Operands(), parser.Text("find"), parser.Text("replace"), prompter, &terminal.Control());
    // Leaves the function from inside the block, so after an interruption the failures gathered so
    // far are not listed here.
    if (terminal.Interrupted()) return terminal.ReportInterrupted("files");
    failures = terminal.Control().Failures();
  }
  for (const ItemFailure& failure : failures) {
    ReportProblem("could not read or write " + failure.item + ": " + failure.reason);
  }
  return failures.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace velmor::cli
