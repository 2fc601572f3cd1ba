#pragma once
#include <string>

namespace velmor::cli {

class TerminalPrompter;

// A one-line progress bar on standard error for long jobs, drawn only when standard error
// is a terminal: elsewhere (a pipe, a log file) the job stays quiet. While it lives it is
// the prompter's bar, so messages erase it first and it is drawn again on the next step.
class ProgressBar {
 public:
  ProgressBar(TerminalPrompter& prompter, std::string label);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` of `total` steps finished.
  void Show(int done, int total);
  // Clears the bar's line; nothing when it is not shown.
  void Erase();

 private:
  // "label [#####.....] 5/10": the bar is `width` characters, filled in proportion.
  static std::string Render(const std::string& label, int done, int total, int width);

  TerminalPrompter& prompter_;
  std::string label_;
  bool drawn_;
  bool visible_ = false;
};

}  // namespace velmor::cli
