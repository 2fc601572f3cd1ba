// The lists of picture formats that people and other programs read (the help page, the
// desktop entry's MIME types, the command line's type words) hold what the format table holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "CliRunner.h"
#include "imaging/PictureFormats.h"

namespace velmor::test {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first group of `pattern` in `text`, empty when it does not occur.
std::string Captured(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

TEST(FormatLists, HelpPageNamesEveryReadableFormat) {
  const std::string page = FileText(VELMOR_HELP_PAGE);
  EXPECT_EQ(Captured(page, "Readable formats: ([^.]*)\\."), ReadableFormatNames());
}

TEST(FormatLists, DesktopEntryOpensEveryMimeTypeOfTheTable) {
  std::string expected;
  for (const PictureFormat& format : PictureFormats()) {
    for (const std::string& type : format.mimeTypes) expected += type + ";";
  }
  EXPECT_EQ(Captured(FileText(VELMOR_DESKTOP_FILE), "\nMimeType=([^\n]*)\n"), expected);
}

TEST(FormatLists, ThumbnailTypesAreTheSaveTypesOfTheTable) {
  const CliRun help = RunCli({"thumbnails", "--help"});
  std::string listed = Captured(help.out, "same \\(as the picture[^)]*\\), ([^(]*) \\(same\\)");
  listed = std::regex_replace(listed, std::regex(",? or |, |\\s+"), " ");
  std::string words;
  for (const std::string& word : SaveTypeWords()) words += (words.empty() ? "" : " ") + word;
  EXPECT_EQ(listed, words);
  for (const std::string& word : SaveTypeWords()) {
    EXPECT_THAT(RunCli({"thumbnails", "--type", word}).err, ::testing::Not(::testing::HasSubstr("--type"))) << word;
  }
}

}  // namespace
}  // namespace velmor::test
