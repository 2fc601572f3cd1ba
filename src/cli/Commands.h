#pragma once
#include <string>
#include <vector>

namespace velmor::cli {

// The exit status of every command.
enum ExitStatus : int {
  kExitSuccess = 0,
  kExitFailure = 1,        // the job ran into a failure and said so
  kExitBadArguments = 2,   // the command line was not understood
  kExitInterrupted = 130,  // Ctrl+C stopped the job (128 + SIGINT, as shells report it)
};

// Each command takes the arguments after its name and returns its exit status.
int RunThumbnailsCommand(const std::vector<std::string>& arguments);
int RunAlbumCommand(const std::vector<std::string>& arguments);
int RunRenameCommand(const std::vector<std::string>& arguments);
int RunReplaceCommand(const std::vector<std::string>& arguments);
int RunLibraryCommand(const std::vector<std::string>& arguments);
int RunProjectCommand(const std::vector<std::string>& arguments);
int RunSettingsCommand(const std::vector<std::string>& arguments);
int RunDemoCommand(const std::vector<std::string>& arguments);

// The whole command line after the program name: picks the command and runs it.
int RunCommandLine(const std::vector<std::string>& arguments);

}  // namespace velmor::cli
