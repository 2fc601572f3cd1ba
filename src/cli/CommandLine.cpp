#include <cstdio>

#include "cli/Commands.h"

namespace velmor::cli {

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const std::vector<std::string>&);
};

const Command kCommands[] = {
    {"thumbnails", "make a thumbnail file of each picture", RunThumbnailsCommand},
    {"album", "make an HTML album (simple, table or tag)", RunAlbumCommand},
    {"rename", "rename every file of a folder after a naming pattern", RunRenameCommand},
    {"replace", "replace a text in text files", RunReplaceCommand},
    {"library", "list, add or remove library templates", RunLibraryCommand},
    {"project", "show the pictures of a project file (.vpf)", RunProjectCommand},
    {"settings", "show a wizard settings file (.vws)", RunSettingsCommand},
    {"demo", "make a demonstration album from generated pictures", RunDemoCommand},
};

void PrintUsage(std::FILE* stream) {
  std::fputs(
      "Usage: velmor-cli <command> [options]\n"
      "\n"
      "Batch work on pictures, albums and files with the engine of Velmor.\n"
      "\n"
      "Commands:\n",
      stream);
  for (const Command& command : kCommands) std::fprintf(stream, "  %-12s%s\n", command.name, command.summary);
  std::fputs(
      "\n"
      "Run 'velmor-cli <command> --help' for the options of a command.\n"
      "Exit status: 0 done, 1 the job reported a failure, 2 the command line was not understood,\n"
      "130 Ctrl+C stopped the job.\n",
      stream);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    PrintUsage(stderr);
    return kExitBadArguments;
  }
  const std::string& name = arguments.front();
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return kExitSuccess;
  }
  for (const Command& command : kCommands) {
    if (name == command.name) return command.run({arguments.begin() + 1, arguments.end()});
  }
  std::fprintf(stderr, "velmor-cli: unknown command '%s'\n\n", name.c_str());
  PrintUsage(stderr);
  return kExitBadArguments;
}

}  // namespace velmor::cli
