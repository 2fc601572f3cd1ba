#pragma once
#include <string>
#include <vector>

#include "core/Prompter.h"

namespace velmor {

// Passes questions on at once but keeps messages until Release(): a job's closing message
// ("Files renamed : 3") is then shown after its progress window is gone, not over it. A
// message kept this way comes after any question asked later in the job.
class HeldMessages : public Prompter {
 public:
  explicit HeldMessages(Prompter& target) : target_(target) {}

  void tell(const std::string& text, const std::string& caption, PromptIcon icon) override;
  void tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                   PromptIcon icon) override;
  bool ask(const std::string& text, const std::string& caption) override { return target_.ask(text, caption); }
  SaveAnswer askSave(const std::string& text, const std::string& caption) override {
    return target_.askSave(text, caption);
  }

  // Shows the kept messages in the order they came, and forgets them.
  void Release();

 private:
  struct Message {
    std::string text;
    std::string details;
    std::string caption;
    PromptIcon icon;
  };

  Prompter& target_;
  std::vector<Message> held_;
};

}  // namespace velmor
