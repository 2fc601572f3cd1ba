// Albums of every bundled template looked at in headless Chromium, at a phone's width and a
// desktop's: the check is a script (album_browser_check.py, Selenium driving the browser) that
// makes photos, albums of each template with velmor-cli, serves them with the pictures held
// back, and checks overflow, alt and sizes, missing files, layout shift and the arrow keys of
// the large pages. Without Chromium, its driver or Selenium the test is skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "TempDir.h"

namespace velmor::test {
namespace {

using ::testing::HasSubstr;

TEST(AlbumInBrowser, BundledTemplatesPassTheBrowserChecks) {
  for (const char* tool :
       {"/usr/bin/chromium", "/usr/bin/chromedriver", "/usr/bin/python3", "/usr/bin/convert", "/usr/bin/exiftool"}) {
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is missing";
  }
  if (RunProgram("/usr/bin/python3", {"-c", "import selenium"}).status != 0) GTEST_SKIP() << "Selenium is missing";
  TempDir work;
  const CliRun run = RunProgram("/usr/bin/python3", {VELMOR_BROWSER_CHECK, CliProgram(), work.file("check")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_THAT(run.out, HasSubstr("\n0 checks failed\n")) << run.out << run.err;
}

}  // namespace
}  // namespace velmor::test
