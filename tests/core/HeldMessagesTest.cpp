/*
 * Checks that HeldMessages passes questions on at once and keeps plain messages until Release().
 * The RecordingPrompter behind it notes what was really shown, in order.
 */
#include "core/HeldMessages.h"

#include <gtest/gtest.h>

#include "core/RecordingPrompter.h"

namespace velmor::test {
namespace {

TEST(HeldMessages, QuestionsPassAtOnceMessagesWaitForReleaseInTheirOrder) {
  RecordingPrompter shown;
  shown.answers = {false};
  HeldMessages held(shown);

  held.tell("Files renamed : 3", "File Renamer", PromptIcon::Information);
  // The false comes from the scripted answer, so the reply of the inner prompter must travel back
  // through `held`.
  EXPECT_FALSE(held.ask("Replace?", "Velmor"));
  held.tellDetails("Some files were left out", "a.jpg\nb.jpg", "Velmor", PromptIcon::Warning);
  ASSERT_EQ(shown.Texts(), std::vector<std::string>{"Replace?"});

  held.Release();
  ASSERT_EQ(shown.Texts(), (std::vector<std::string>{"Replace?", "Files renamed : 3", "Some files were left out"}));
  EXPECT_EQ(shown.messages[1].caption, "File Renamer");
  EXPECT_EQ(shown.messages[2].details, "a.jpg\nb.jpg");
  EXPECT_EQ(shown.messages[2].icon, PromptIcon::Warning);

  held.Release();  // each message is shown once
  EXPECT_EQ(shown.messages.size(), 3u);
}

}  // namespace
}  // namespace velmor::test
