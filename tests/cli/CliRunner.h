#pragma once
#include <map>
#include <string>
#include <vector>

namespace velmor::test {

// What one run of velmor-cli left behind.
struct CliRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// The program under test: velmor-cli beside the test program.
std::string CliProgram();

// Runs `program` (a path) with `arguments`, standard output and standard error each caught,
// standard input empty, and `environment` set over the test's own.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment = {});

// Runs velmor-cli with `arguments`, standard output and standard error each caught, standard
// input empty, and `environment` set over the test's own (VELMOR_DATA_DIR above all).
CliRun RunCli(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment = {});

// Runs it on a pseudo-terminal (standard output and error both go to it, as in a shell
// window); `status` and everything the terminal showed in `out`.
CliRun RunCliOnTerminal(const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment = {});

}  // namespace velmor::test
