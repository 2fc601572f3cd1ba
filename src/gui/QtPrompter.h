#pragma once
#include "core/Prompter.h"

namespace velmor {

// Message boxes with QMessageBox, shown over the window the user works in. An empty caption
// gives the program's name.
class QtPrompter : public Prompter {
 public:
  void tell(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool ask(const std::string& text, const std::string& caption) override;
};

}  // namespace velmor
