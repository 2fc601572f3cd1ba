// Child processes for the benchmarks: each contender runs in a process of its own, so that its
// time and peak memory are its own.
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Run {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system, all threads: the figure that other load disturbs least
  double peakMiB = 0;
  bool ok = false;  // ended with status 0
  int status = -1;  // the exit status, -1 when killed
};

inline double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs `work` in a child process; its wall and processor time and peak memory.
inline Run InChild(const std::function<bool()>& work) {
  std::fflush(stdout);
  std::fflush(stderr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) _exit(work() ? 0 : 1);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return {seconds, Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss / 1024.0, exitStatus == 0,
          exitStatus};
}

// Replaces the process by the program of `arguments` (found on PATH); returns only on failure.
inline bool Exec(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  return false;
}

// Runs the command in a child with its standard output and error going to `output`.
inline Run Command(const std::vector<std::string>& arguments, const std::string& output = "/dev/null") {
  return InChild([&] {
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return false;
    dup2(file, 1);
    dup2(file, 2);
    return Exec(arguments);
  });
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace bench
