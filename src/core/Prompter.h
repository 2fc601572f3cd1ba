#pragma once
#include <string>

namespace velmor {

enum class PromptIcon { Information, Warning, Error, Question };

// The answers to the question about unsaved work before something replaces or ends it.
enum class SaveAnswer { Save, Discard, Cancel };

// How code below the windows shows a message box or asks a question. The desktop program
// answers with real message boxes, the command line prints to stderr, tests record.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void tell(const std::string& text, const std::string& caption, PromptIcon icon) = 0;
  // An OK / Cancel question; true for OK.
  virtual bool ask(const std::string& text, const std::string& caption) = 0;
  // A message with the items it concerns (one a line), such as the files left out; a box
  // may show them in a details section. Without one they follow the text.
  virtual void tellDetails(const std::string& text, const std::string& details, const std::string& caption,
                           PromptIcon icon) {
    tell(text + "\n" + details, caption, icon);
  }
  // A Save / Discard / Cancel question. Without a third button it is asked as OK / Cancel,
  // OK saving, so that nothing is ever discarded unasked.
  virtual SaveAnswer askSave(const std::string& text, const std::string& caption) {
    return ask(text, caption) ? SaveAnswer::Save : SaveAnswer::Cancel;
  }
};

}  // namespace velmor
