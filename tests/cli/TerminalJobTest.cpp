/*
 * Raises a real SIGINT while a TerminalJob is alive and checks that the job notes it, reports how
 * far the work got and, once destroyed, puts the earlier signal handler back.
 */
#include "cli/TerminalJob.h"

#include <gtest/gtest.h>

#include <csignal>

#include "cli/TerminalPrompter.h"

namespace velmor::cli {
namespace {

TEST(TerminalJob, CtrlCCancelsTheJobWhichSaysHowFarItGot) {
  std::FILE* terminal = std::tmpfile();
  TerminalPrompter prompter(terminal, false);
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  {
    TerminalJob job(prompter, "Renaming");
    job.Control().AddWork(4);
    job.Control().Finished("a.jpg");
    // Without the handler that the job installs, this signal would normally end the test program.
    std::raise(SIGINT);
    EXPECT_TRUE(job.Interrupted());
    testing::internal::CaptureStderr();
    // 130 is the shell's usual status for a program stopped by SIGINT: 128 plus signal number 2.
    EXPECT_EQ(job.ReportInterrupted("files"), 130);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "velmor-cli: interrupted: 1 of 4 files done\n");
    // A command may say in its own words what was done and what was not.
    testing::internal::CaptureStderr();
    EXPECT_EQ(job.ReportInterruptedWith("The album in /a is unfinished: 4 pictures written, no pages"), 130);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "velmor-cli: interrupted: The album in /a is unfinished: 4 pictures written, no pages\n");
  }
  // Read after the inner scope, because the job's destructor restores the handler.
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  std::fclose(terminal);
}

}  // namespace
}  // namespace velmor::cli
