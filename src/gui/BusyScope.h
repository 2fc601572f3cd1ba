#pragma once

namespace velmor {

// Marks a long piece of work: a wait cursor while it runs, and a flag the windows read to
// refuse closing meanwhile. The work keeps the windows painting by calling KeepPainting(),
// which handles pending events except the user's input, so no other command can start.
// Work shown in a progress window with a Cancel button keeps the ordinary cursor.
class BusyScope {
 public:
  enum class Cursor { Wait, Unchanged };
  explicit BusyScope(Cursor cursor = Cursor::Wait);
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  static bool Active() { return depth_ > 0; }
  static void KeepPainting();

 private:
  static int depth_;
  bool waitCursor_;
};

}  // namespace velmor
