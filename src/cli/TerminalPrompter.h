#pragma once
#include <cstdio>
#include <string>

#include "core/Prompter.h"

namespace velmor::cli {

class ProgressBar;

// The engine's message boxes on a terminal: every message goes to standard error with the
// system's own text; a question is printed with the answer it gets, which is OK only when
// the user gave --yes.
class TerminalPrompter : public Prompter {
 public:
  TerminalPrompter(std::FILE* stream, bool answerYes) : stream_(stream), answerYes_(answerYes) {}

  void tell(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool ask(const std::string& text, const std::string& caption) override;

  // How many messages had the error or warning icon; a command whose engine call returns no
  // verdict of its own looks at this.
  int ProblemsTold() const { return problemsTold_; }

  std::FILE* Stream() const { return stream_; }
  // The progress bar drawn on the last line of the terminal, erased before a message is
  // printed so the two do not mix; null for none.
  void SetProgressBar(ProgressBar* bar) { bar_ = bar; }

 private:
  void EraseProgressBar();

  std::FILE* stream_;
  bool answerYes_;
  int problemsTold_ = 0;
  ProgressBar* bar_ = nullptr;
};

}  // namespace velmor::cli
