#pragma once
#include "core/Prompter.h"

namespace velmor {

// Message boxes with QMessageBox, shown over the window the user works in. An empty caption
// gives the program's name. A batch running off the window's thread may call it too: the box
// is then shown on the window's thread while the batch waits for the answer.
class QtPrompter : public Prompter {
 public:
  void tell(const std::string& text, const std::string& caption, PromptIcon icon) override;
  bool ask(const std::string& text, const std::string& caption) override;
  void tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                   PromptIcon icon) override;
  SaveAnswer askSave(const std::string& text, const std::string& caption) override;
};

}  // namespace velmor
