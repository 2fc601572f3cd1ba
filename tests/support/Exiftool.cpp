/*
 * Runs the exiftool program through the shell, either to change files or to list their tags, and
 * turns the listing into a map. Both paths share one way of building the command line.
 */
#include "Exiftool.h"

#include <cstdio>
#include <cstdlib>

namespace velmor::test {

namespace {

// Inside single quotes the shell leaves everything but the quote itself alone, so that one is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string CommandLine(const std::vector<std::string>& arguments) {
  std::string command = "exiftool -q -q";
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  return command;
}

}  // namespace

bool Exiftool(const std::vector<std::vector<std::string>>& commands) {
  std::vector<std::string> arguments;
  for (const std::vector<std::string>& command : commands) {
    if (!arguments.empty()) arguments.push_back("-execute");
    arguments.insert(arguments.end(), command.begin(), command.end());
  }
  // Options after -common_args apply to each command separated by -execute, so one
  // -overwrite_original covers them all and no backup copies are left.
  arguments.insert(arguments.end(), {"-common_args", "-overwrite_original"});
  return std::system((CommandLine(arguments) + " >/dev/null").c_str()) == 0;
}

std::map<std::string, std::string> ExiftoolTags(const std::string& path) {
  std::map<std::string, std::string> tags;
  FILE* pipe = ::popen(CommandLine({"-args", "-n", "-G1", "-a", path}).c_str(), "r");
  if (pipe == nullptr) return tags;
  std::string output;
  char block[4096];
  for (size_t count; (count = std::fread(block, 1, sizeof block, pipe)) > 0;) output.append(block, count);
  ::pclose(pipe);
  // Lines of "-Group:Name=value".
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    // Only the first "=" separates name from value, so a value may contain more of them.
    const size_t equals = line.find('=');
    if (line.size() > 1 && line[0] == '-' && equals != std::string::npos) {
      // With -a exiftool also lists duplicates; the last one of the same group and name wins.
      tags[line.substr(1, equals - 1)] = line.substr(equals + 1);
    }
    start = end + 1;
  }
  return tags;
}

}  // namespace velmor::test
