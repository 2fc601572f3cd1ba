/*
 * Draws a text progress bar over a single terminal line and registers it with the prompter for as
 * long as the object lives, so the prompter must outlive it.
 */
#include "cli/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "cli/TerminalPrompter.h"

namespace velmor::cli {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

ProgressBar::ProgressBar(TerminalPrompter& prompter, std::string label)
    : prompter_(prompter), label_(std::move(label)), drawn_(::isatty(::fileno(prompter.Stream())) == 1) {
  prompter_.SetProgressBar(this);
}

ProgressBar::~ProgressBar() {
  Erase();
  prompter_.SetProgressBar(nullptr);
}

void ProgressBar::Show(int done, int total) {
  if (!drawn_) return;
  // The carriage return goes back to the line's start and the escape sequence clears what a longer
  // earlier text left behind.
  std::fprintf(prompter_.Stream(), "\r%s\033[K", Render(label_, done, total, kBarWidth).c_str());
  std::fflush(prompter_.Stream());
  visible_ = true;
}

void ProgressBar::Erase() {
  if (!visible_) return;
  std::fputs("\r\033[K", prompter_.Stream());
  std::fflush(prompter_.Stream());
  visible_ = false;
}

std::string ProgressBar::Render(const std::string& label, int done, int total, int width) {
  done = std::clamp(done, 0, std::max(total, 0));
  // Multiplying in long long avoids overflow for large counts; 5 of 10 at width 30 fills 15. A
  // total of 0 leaves the bar empty instead of dividing by zero.
  const int filled = total > 0 ? static_cast<int>(static_cast<long long>(width) * done / total) : 0;
  return label + " [" + std::string(filled, '#') + std::string(width - filled, '.') + "] " + std::to_string(done) +
         "/" + std::to_string(total);
}

}  // namespace velmor::cli
