#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"

namespace velmor {
class CTTempLibrary;
}

namespace velmor::cli {

// Parses `arguments` into `parser`. Returns the exit status when the command ends here: 0
// after printing the help, 2 after printing what was not understood.
std::optional<int> ParseArguments(ArgumentParser& parser, const std::vector<std::string>& arguments);

// Prints the parser's first problem with a pointer to the help; returns 2.
int BadArguments(const ArgumentParser& parser);

// --jobs N: how many pictures a batch works on at once.
void AddJobsOption(ArgumentParser& parser);
// The --jobs value, or 0 (one per hardware thread) when it is not given.
int ReadJobs(ArgumentParser& parser);

// A problem found by the command line itself (not by the engine), on standard error.
void ReportProblem(const std::string& text);

// Makes `folder` and the folders above it when they are missing. False, after saying why,
// when it cannot be made or something else stands there.
bool MakeFolder(const std::string& folder);

// The template library of the data folder, with the bundled templates installed on its
// first use. False, after saying why, when the index cannot be read or written.
bool OpenLibrary(CTTempLibrary& library);

}  // namespace velmor::cli
