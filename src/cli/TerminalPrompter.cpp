/*
 * Prints messages and questions as lines on one stream, wiping a drawn progress bar first and
 * flushing after each. A question does not wait for input: its answer was fixed when the prompter
 * was built.
 */
#include "cli/TerminalPrompter.h"

#include "cli/ProgressBar.h"

namespace velmor::cli {

namespace {

const char* IconPrefix(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Error:
      return "error: ";
    case PromptIcon::Warning:
      return "warning: ";
    case PromptIcon::Information:
    case PromptIcon::Question:
      break;
  }
  return "";
}

}  // namespace

void TerminalPrompter::tell(const std::string& text, const std::string& /*caption*/, PromptIcon icon) {
  EraseProgressBar();
  // Information and questions leave the count alone, so ProblemsTold() stays 0 after purely
  // informative messages.
  if (icon == PromptIcon::Error || icon == PromptIcon::Warning) ++problemsTold_;
  std::fprintf(stream_, "%s%s\n", IconPrefix(icon), text.c_str());
  std::fflush(stream_);
}

bool TerminalPrompter::ask(const std::string& text, const std::string& caption) {
  EraseProgressBar();
  std::fprintf(stream_, "%s %s\n", caption.c_str(), text.c_str());
  std::fputs(answerYes_ ? "  answered OK (--yes)\n" : "  answered Cancel (give --yes to answer OK)\n", stream_);
  std::fflush(stream_);
  return answerYes_;
}

void TerminalPrompter::EraseProgressBar() {
  if (bar_) bar_->Erase();
}

}  // namespace velmor::cli
