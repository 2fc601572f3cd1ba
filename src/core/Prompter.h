#pragma once
#include <string>

namespace velmor {

enum class PromptIcon { Information, Warning, Error, Question };

// How code below the windows shows a message box or asks a question. The desktop program
// answers with real message boxes, the command line prints to stderr, tests record.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void tell(const std::string& text, const std::string& caption, PromptIcon icon) = 0;
  // An OK / Cancel question; true for OK.
  virtual bool ask(const std::string& text, const std::string& caption) = 0;
};

}  // namespace velmor
