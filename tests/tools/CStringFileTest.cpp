#include "tools/CStringFile.h"

#include <gtest/gtest.h>

#include "Fifo.h"
#include "TempDir.h"
#include "core/RecordingPrompter.h"

namespace velmor {
namespace {

std::vector<std::string> ReadAll(const std::string& path, RecordingPrompter* prompter = nullptr,
                                 unsigned* lineNumber = nullptr) {
  CStringFile file(2048, prompter);
  std::vector<std::string> lines;
  if (!file.OpenFile(path)) return lines;
  std::string line;
  while (file.ReadLine(line)) lines.push_back(line);
  EXPECT_TRUE(line.empty());
  if (lineNumber) *lineNumber = file.LineNumber();
  return lines;
}

TEST(CStringFile, LineEndsAndEmptyLines) {
  using Lines = std::vector<std::string>;
  const std::pair<std::string, Lines> cases[] = {
      {"A\r\n\r\nB", {"A", "B"}},
      {"A\nB\n", {"A", "B"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\n\rB\rC\r\rD", {"A", "B", "C", "D"}},
      {"\n\n\nonly", {"only"}},
      {"last without end", {"last without end"}},
      {"", {}},
      {"\r\n", {}},
  };
  test::TempDir dir;
  for (const auto& [content, lines] : cases) {
    EXPECT_EQ(ReadAll(dir.write("t.htm", content)), lines) << content;
  }
}

TEST(CStringFile, LongLinesAreCutWithOneWarningEach) {
  test::TempDir dir;
  RecordingPrompter prompter;
  auto lines = ReadAll(dir.write("long.htm", std::string(3000, 'x') + "\r\n"), &prompter);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 2047u);
  EXPECT_EQ(lines[1].size(), 953u);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "m_pBuffer overflow in line 1 (line length over 2048 chars)");
  EXPECT_EQ(prompter.messages[0].caption, "Warning !");
  EXPECT_EQ(prompter.messages[0].icon, PromptIcon::Warning);
}

TEST(CStringFile, ExactlyTheLongestLineBeforeALineEndWarns) {
  test::TempDir dir;
  RecordingPrompter prompter;
  auto lines = ReadAll(dir.write("edge.htm", std::string(2047, 'y') + "\r\nnext"), &prompter);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(2047, 'y'));
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(prompter.messages.size(), 1u);
  // The same line at the very end of the file has nothing waiting behind it.
  RecordingPrompter quiet;
  EXPECT_EQ(ReadAll(dir.write("end.htm", std::string(2047, 'y')), &quiet).size(), 1u);
  EXPECT_TRUE(quiet.messages.empty());
}

TEST(CStringFile, PairSplitByABlockBoundaryIsTwoLineEnds) {
  // CR is the last byte of the first 2048-byte block, LF the first of the next: the LF
  // is an empty line of its own, so it is passed over and the lines are unchanged, but it
  // does not count as a pair for the line number.
  test::TempDir dir;
  std::string first(2047, 'a');
  auto lines = ReadAll(dir.write("split.htm", first + "\r\nB\r\n"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], "B");

  std::string shorter(2046, 'a');
  unsigned lineNumber = 0;
  lines = ReadAll(dir.write("split2.htm", shorter + "\r\r\nB"), nullptr, &lineNumber);
  // CR CR is a pair inside the first block; the LF at the start of the second is a lone end.
  EXPECT_EQ(lines, (std::vector<std::string>{shorter, "B"}));
  EXPECT_EQ(lineNumber, 2u);
}

TEST(CStringFile, LineNumberIsTheFileLineWithCrLf) {
  test::TempDir dir;
  CStringFile file(2048);
  ASSERT_TRUE(file.OpenFile(dir.write("n.htm", "A\r\n\r\n\r\nB\r\n")));
  std::string line;
  ASSERT_TRUE(file.ReadLine(line));
  EXPECT_EQ(file.LineNumber(), 1u);
  ASSERT_TRUE(file.ReadLine(line));
  EXPECT_EQ(line, "B");
  EXPECT_EQ(file.LineNumber(), 4u);
  EXPECT_FALSE(file.OpenFile(dir.file("missing.htm")));
}

TEST(CStringFile, SpecialFilesAreNotOpened) {
  test::TempDir dir;
  const std::string fifo = dir.file("template.htm");
  ASSERT_TRUE(test::MakeFifo(fifo));
  bool opened = true;
  EXPECT_TRUE(test::FinishesWithoutBlocking(fifo, [&] { opened = CStringFile().OpenFile(fifo); }));
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace velmor
