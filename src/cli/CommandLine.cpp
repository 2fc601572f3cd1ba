/*
 * Finds the command named on the command line, hands it the arguments that follow and returns its
 * exit status. CLI11 reads only the program's own options here; each command gets its arguments
 * unparsed. One table serves both the usage text and the lookup, so the two list the same
 * commands. Usage goes to stdout when it was asked for and to stderr when the command line was
 * wrong.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/Commands.h"

namespace velmor::cli {

namespace {

struct Command {
  const char* name;
  const char* summary;
  // Gets the arguments after the command's name and returns the exit status of the program.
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
  // Names are padded to 12 characters; a longer one would push its summary out of line.
  for (const Command& command : kCommands) std::fprintf(stream, "  %-12s%s\n", command.name, command.summary);
  std::fputs(
      "\n"
      "Options:\n"
      "  -h, --help  print this help and exit\n"
      "  --version   print the version and exit\n"
      "\n"
      "Run 'velmor-cli <command> --help' for the options of a command.\n"
      "Exit status: 0 done, 1 the job reported a failure, 2 the command line was not understood,\n"
      "130 Ctrl+C stopped the job.\n",
      stream);
}

}  // namespace

// `arguments` must not include the program's own path, because the first word left over is taken
// as the command.
int RunCommandLine(const std::vector<std::string>& arguments) {
  CLI::App app("Batch work on pictures, albums and files with the engine of Velmor.", "velmor-cli");
  app.set_help_flag();  // the usage text is the program's own
  bool help = false;
  app.add_flag("-h,--help", help);
  app.set_version_flag("--version", std::string("velmor-cli ") + VELMOR_VERSION);
  app.prefix_command();  // the command's name and every argument after it go to the command
  // CallForVersion derives from ParseError, so its handler has to stand first; otherwise --version
  // would be reported as a bad command line.
  try {
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));  // CLI11 takes them last first
  } catch (const CLI::CallForVersion& version) {
    std::printf("%s\n", version.what());
    return kExitSuccess;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "velmor-cli: %s\n\n", error.what());
    PrintUsage(stderr);
    return kExitBadArguments;
  }
  const std::vector<std::string> rest = app.remaining();
  // Only a help flag ahead of the command counts here; "rename --help" leaves it to the command.
  // Words after "help" are not looked at.
  if (help || (!rest.empty() && rest.front() == "help")) {
    PrintUsage(stdout);
    return kExitSuccess;
  }
  if (rest.empty()) {
    PrintUsage(stderr);
    return kExitBadArguments;
  }
  const std::string& name = rest.front();
  for (const Command& command : kCommands) {
    // Names must match exactly. The list passed on is empty when nothing follows the name.
    if (name == command.name) return command.run({rest.begin() + 1, rest.end()});
  }
  std::fprintf(stderr, "velmor-cli: unknown command '%s'\n\n", name.c_str());
  PrintUsage(stderr);
  return kExitBadArguments;
}

}  // namespace velmor::cli
