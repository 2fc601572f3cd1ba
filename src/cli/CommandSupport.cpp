/*
 * Connects an ArgumentParser to messages and exit statuses, and prepares the folders and template
 * library a job needs. Failures are written to stderr here, so a caller only has to act on the
 * result.
 */
#include "cli/CommandSupport.h"

#include <cstdio>
#include <filesystem>

#include "cli/Commands.h"
#include "core/FolderListing.h"
#include "library/CTTempLibrary.h"
#include "library/LibrarySeeding.h"

namespace velmor::cli {

// An empty result means carry on; otherwise the command returns the status it holds.
std::optional<int> ParseArguments(ArgumentParser& parser, const std::vector<std::string>& arguments) {
  if (!parser.Parse(arguments)) return BadArguments(parser);
  if (parser.HelpRequested()) {
    std::fputs(parser.Help().c_str(), stdout);
    return kExitSuccess;
  }
  return std::nullopt;
}

int BadArguments(const ArgumentParser& parser) {
  std::fprintf(stderr, "velmor-cli %s: %s\nRun 'velmor-cli %s --help' for its options.\n", parser.Command().c_str(),
               parser.Error().c_str(), parser.Command().c_str());
  return kExitBadArguments;
}

// More workers than this only add threads that wait for the disk.
constexpr int kMostJobs = 1024;

void AddJobsOption(ArgumentParser& parser) {
  parser.AddOption("jobs", "N", "work on N pictures at once (one per hardware thread)");
}

// 0 means the option was not given, as "--jobs 0" itself is refused.
int ReadJobs(ArgumentParser& parser) { return parser.Number("jobs", 0, 1, kMostJobs); }

void ReportProblem(const std::string& text) { std::fprintf(stderr, "velmor-cli: %s\n", text.c_str()); }

bool MakeFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The folder's existence decides, not the return value of create_directories, which is false for
  // a folder that was already there.
  if (IsFolder(folder)) return true;
  ReportProblem("cannot make the folder " + folder + (error ? ": " + error.message() : ""));
  return false;
}

bool OpenLibrary(CTTempLibrary& library) {
  std::string error;
  // The name is joined on directly, so ProgramFolder() has to end with a separator.
  if (!OpenTemplateLibrary(library, ProgramFolder() + "templates/", error)) {
    ReportProblem("template library: " + error);
    return false;
  }
  return true;
}

}  // namespace velmor::cli
