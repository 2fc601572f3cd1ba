// velmor-cli rename: the file renamer's "Go!" on one folder, or a dry run that only shows the
// new names.
#include <cstdio>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/PatternOptions.h"
#include "cli/TerminalJob.h"
#include "cli/TerminalPrompter.h"
#include "core/FolderListing.h"
#include "tools/FileRenamer.h"

namespace velmor::cli {

namespace {

// The renamer's warning for a pattern that gives every file the same name; a dry run shows
// it instead of asking.
constexpr const char* kOverwriteWarning = "One or more files may be overwriten!";

ArgumentParser MakeParser() {
  ArgumentParser parser("rename", "FOLDER [options]",
                        "Renames every file of FOLDER (not its subfolders) after the naming pattern, in the order\n"
                        "of the folder's names; file i gets the counters from + i x by. An existing file is never\n"
                        "replaced: a file whose new name is taken keeps its name. Without pattern options every\n"
                        "file keeps its name.");
  parser.AddFlag("dry-run", "print each old and new name and rename nothing");
  AddPatternOptions(parser);
  parser.AddEpilogue(
      "Examples:\n"
      "  velmor-cli rename holiday --start custom --start-text rome_ --middle counter --middle-digits 3 --dry-run\n"
      "  velmor-cli rename scans --start none --middle none --end counter --end-from 10 --end-by 5\n");
  return parser;
}

// Goes through the same verdict as a real run but replaces the question by a plain warning, then
// prints the plan. The list goes to standard output and the prompter's messages to standard error,
// so the list can be piped on its own.
int DryRun(const std::string& folder, CTRenamer& pattern, TerminalPrompter& prompter) {
  const PatternVerdict verdict = ValidateForRename(pattern);
  // This verdict is taken out before SettleVerdict sees it, because a run that renames nothing has
  // no need of the user's consent. The other verdicts are settled as usual and may end the dry
  // run.
  if (verdict == PatternVerdict::AskOverwrite) {
    prompter.tell(kOverwriteWarning, "Warning!!!", PromptIcon::Warning);
  } else if (!SettleVerdict(verdict, prompter)) {
    return kExitFailure;
  }
  const std::vector<PlannedRename> plan = PlanRenameFolder(folder, pattern, prompter);
  int renamed = 0;
  for (const PlannedRename& file : plan) {
    std::printf("%s -> %s%s\n", file.oldName.c_str(), file.newName.c_str(),
                file.wouldRename ? "" : "  (would keep its name: the new name is taken or not allowed)");
    // A bool counts as 0 or 1, so this adds up the files that would really get their new name.
    renamed += file.wouldRename;
  }
  std::printf("%d of %zu files would be renamed\n", renamed, plan.size());
  // An empty folder name is let through by RunRenameCommand, and it is here that it becomes a
  // failure. A real folder without files prints "0 of 0" and succeeds.
  return folder.empty() ? kExitFailure : kExitSuccess;
}

}  // namespace

// Reads the pattern and checks the operand before asking the parser once whether anything failed,
// so nothing on disk is touched after a bad command line. The dry run branches off before the
// TerminalJob is made.
int RunRenameCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser = MakeParser();
  if (auto status = ParseArguments(parser, arguments)) return *status;
  CTRenamer pattern;
  ReadPatternOptions(parser, pattern);
  if (parser.Operands().size() != 1) parser.Fail("give exactly one folder");
  if (parser.Failed()) return BadArguments(parser);

  const std::string& folder = parser.Operands().front();
  // An empty name skips this check and goes on to the renamer or the dry run.
  if (!folder.empty() && !IsFolder(folder)) {
    ReportProblem("no such folder: " + folder);
    return kExitFailure;
  }
  TerminalPrompter prompter(stderr, parser.Has("yes"));
  if (parser.Has("dry-run")) return DryRun(folder, pattern, prompter);

  TerminalJob terminal(prompter, "Renaming");
  const int renamed = GoRenameFolder(folder, pattern, prompter, &terminal.Control());
  // An interruption is reported before anything else, so a stopped job is not judged by the files
  // it got through.
  if (terminal.Interrupted()) return terminal.ReportInterrupted("files");
  // A file that keeps its name is named, as the renamer's own warning foretold; the run
  // itself went as asked.
  const std::string kept = FailureReport(terminal.Control().Failures(), "files keep their names");
  // The report is empty when no file kept its name, and then no line is printed.
  if (!kept.empty()) std::fprintf(stderr, "%s\n", kept.c_str());
  // A negative count stands for a run that failed; 0 files renamed is still a success. Files that
  // kept their names do not affect the status, unlike problems told through the prompter.
  return renamed < 0 || prompter.ProblemsTold() > 0 ? kExitFailure : kExitSuccess;
}

}  // namespace velmor::cli
