/*
 * Starts a program as a child process and collects its exit status and output. RunProgram sends
 * the two streams to separate files and gives the child an empty input, while RunCliOnTerminal
 * runs it on a pseudo-terminal, where both streams arrive mixed in `out` and `err` stays empty.
 * Both wait for the child, so no process is left behind.
 */
#include "CliRunner.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "TempDir.h"
#include "core/FolderListing.h"

namespace velmor::test {

namespace {

// In the child: the environment, then the program. Never returns.
[[noreturn]] void ExecProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::map<std::string, std::string>& environment) {
  // Added to the inherited environment, replacing variables of the same name.
  for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // execv finds the end of the list by this null pointer. It returns only on failure, and the
  // child then ends with 127.
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

// A wait broken off by a signal is repeated. A child that was killed by a signal has no exit
// status and gives -1.
int ExitStatus(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string CliProgram() { return ProgramFolder() + "velmor-cli"; }

CliRun RunCli(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
  return RunProgram(CliProgram(), arguments, environment);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment) {
  // Files rather than pipes: the program may write much to both without a reader going round.
  TempDir capture;
  const std::string outPath = capture.file("out"), errPath = capture.file("err");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child leaves with 126 here, through _exit, so that it doesn't run the cleanup of the
    // test process it was copied from.
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
    ExecProgram(program, arguments, environment);
  }
  CliRun run;
  // The files are complete only after the child has ended, so the wait must come before the reads.
  run.status = ExitStatus(child);
  run.out = ReadText(outPath);
  run.err = ReadText(errPath);
  return run;
}

CliRun RunCliOnTerminal(const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment) {
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("forkpty failed");
  if (child == 0) ExecProgram(CliProgram(), arguments, environment);
  CliRun run;
  char buffer[4096];
  for (;;) {
    // The output is read until the child closes the terminal and only then is the child waited
    // for; the other way round, a child with much output could block on a full terminal.
    const ssize_t count = ::read(terminal, buffer, sizeof buffer);
    if (count > 0) {
      run.out.append(buffer, static_cast<size_t>(count));
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the program has closed its side
    }
  }
  ::close(terminal);
  run.status = ExitStatus(child);
  return run;
}

}  // namespace velmor::test
