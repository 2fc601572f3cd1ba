#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace velmor {

class Prompter;

// Reads a text file line by line through a fixed buffer, the way every template is read.
// CR, LF and the pairs CR LF, LF CR, LF LF, CR CR (when both bytes sit in the same block)
// end a line; empty lines are passed over; a line longer than buffer size - 1 characters is
// cut, with a warning, and its rest comes back as further lines.
class CStringFile {
 public:
  explicit CStringFile(size_t bufferSize = 2048, Prompter* prompter = nullptr);
  virtual ~CStringFile();
  CStringFile(const CStringFile&) = delete;
  CStringFile& operator=(const CStringFile&) = delete;

  // False when `path` is no readable regular file (a FIFO or device is refused unopened).
  bool OpenFile(const std::string& path);
  // The next line into `text`; false with `text` empty at the end of the file.
  bool ReadLine(std::string& text);
  void CloseFile();

  unsigned LineNumber() const { return lineNumber_; }

 private:
  // Makes sure a byte is waiting at position_; false at the end of the file.
  bool FillBuffer();
  bool IsLineEnd(char c) const { return c == '\r' || c == '\n'; }

  size_t bufferSize_;
  Prompter* prompter_;
  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  size_t fill_ = 0;
  size_t position_ = 0;
  bool lastBlockRead_ = false;
  unsigned lineNumber_ = 0;
};

}  // namespace velmor
