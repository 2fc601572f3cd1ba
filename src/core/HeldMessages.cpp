/*
 * Queues each message with its caption and icon, and hands the queue to the target prompter on
 * Release.
 */
#include "core/HeldMessages.h"

namespace velmor {

void HeldMessages::tell(const std::string& text, const std::string& caption, PromptIcon icon) {
  held_.push_back({text, {}, caption, icon});
}

void HeldMessages::tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                               PromptIcon icon) {
  held_.push_back({text, details, caption, icon});
}

void HeldMessages::Release() {
  std::vector<Message> messages;
  // The queue is emptied before anything is shown, so a message that arrives meanwhile waits for
  // the next Release and cannot disturb the loop.
  messages.swap(held_);
  for (const Message& message : messages) {
    if (message.details.empty()) {
      target_.tell(message.text, message.caption, message.icon);
    } else {
      target_.tellDetails(message.text, message.details, message.caption, message.icon);
    }
  }
}

}  // namespace velmor
