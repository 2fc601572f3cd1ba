#pragma once

namespace velmor {

// Marks a long piece of work: a wait cursor while it runs, and a flag the windows read to
// refuse closing meanwhile. The work keeps the windows painting by calling KeepPainting(),
// which handles pending events except the user's input, so no other command can start.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  static bool Active() { return depth_ > 0; }
  static void KeepPainting();

 private:
  static int depth_;
};

}  // namespace velmor
