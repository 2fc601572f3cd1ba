/*
 * Stands in for a prompter that shows windows: it stores what it is told or asked and returns at
 * once, so calling code runs without a user. Its methods append one Message per call to a shared
 * list, in call order, and the two asking methods then take the front of their own answer queue.
 * An answer has to be queued before its question arrives, or the fallback is returned.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "Prompter.h"

namespace velmor {

// Records every message and question; questions take scripted answers in order, then the
// default answer.
class RecordingPrompter : public Prompter {
 public:
  struct Message {
    std::string text;
    std::string caption;
    PromptIcon icon;
    bool question;
    // Filled by tellDetails() alone; the other calls leave it empty.
    std::string details;
  };

  explicit RecordingPrompter(bool defaultAnswer = true) : defaultAnswer_(defaultAnswer) {}

  void tell(const std::string& text, const std::string& caption, PromptIcon icon) override {
    messages.push_back({text, caption, icon, false, {}});
  }
  bool ask(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption, PromptIcon::Question, true, {}});
    // With answers holding {false} and a default of true, the first question returns false and
    // later ones return true.
    if (answers.empty()) return defaultAnswer_;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                   PromptIcon icon) override {
    messages.push_back({text, caption, icon, false, details});
  }
  // Scripted answers in order, then Discard.
  SaveAnswer askSave(const std::string& text, const std::string& caption) override {
    // Recorded just as ask() records its questions, so the list does not tell the two kinds apart,
    // though each has its own queue.
    messages.push_back({text, caption, PromptIcon::Question, true, {}});
    if (saveAnswers.empty()) return SaveAnswer::Discard;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : messages) texts.push_back(message.text);
    return texts;
  }

  std::vector<Message> messages;
  std::deque<bool> answers;
  std::deque<SaveAnswer> saveAnswers;

 private:
  bool defaultAnswer_;
};

}  // namespace velmor
