/*
 * Turns a file into lines, one block at a time. ReadLine takes bytes from the buffer and calls
 * FillBuffer before each one, which reads a new block once position_ has caught up with fill_.
 * OpenFile closes the previous file first, so the counters start from zero again.
 */
#include "CStringFile.h"

#include <unistd.h>

#include <cstdio>

#include "core/FileIo.h"
#include "core/Messages.h"
#include "core/Prompter.h"

namespace velmor {

// With a size of 1 the longest line would be 0 characters and ReadLine would cut without ever
// consuming a byte, hence the minimum of 2.
CStringFile::CStringFile(size_t bufferSize, Prompter* prompter)
    : bufferSize_(bufferSize < 2 ? 2 : bufferSize), prompter_(prompter), buffer_(bufferSize_) {}

CStringFile::~CStringFile() { CloseFile(); }

bool CStringFile::OpenFile(const std::string& path) {
  CloseFile();
  const int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "rb");
  // After a failed fdopen the descriptor is still ours to close; after success fclose does it.
  if (!file_) ::close(fd);
  return file_ != nullptr;
}

void CStringFile::CloseFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fill_ = position_ = 0;
  lastBlockRead_ = false;
  lineNumber_ = 0;
}

bool CStringFile::FillBuffer() {
  if (position_ < fill_) return true;
  if (!file_ || lastBlockRead_) return false;
  fill_ = std::fread(buffer_.data(), 1, bufferSize_, file_);
  position_ = 0;
  // A short read means the end or an error, so no further read is tried.
  if (fill_ < bufferSize_) lastBlockRead_ = true;
  return fill_ > 0;
}

bool CStringFile::ReadLine(std::string& text) {
  text.clear();
  const size_t longest = bufferSize_ - 1;
  while (FillBuffer()) {
    // A full line with any byte waiting, a line end included, is cut here.
    if (text.size() == longest) {
      // The waiting byte stays unread for the next call: a buffer of 4 gives "abcdef" as "abc",
      // then "def".
      ++lineNumber_;
      if (prompter_) {
        char message[128];
        std::snprintf(message, sizeof message, "m_pBuffer overflow in line %u (line length over %d chars)", lineNumber_,
                      static_cast<int>(bufferSize_));
        prompter_->tell(message, Messages::tr("Warning !"), PromptIcon::Warning);
      }
      return true;
    }
    char c = buffer_[position_];
    if (IsLineEnd(c)) {
      ++position_;
      bool pair = position_ < fill_ && IsLineEnd(buffer_[position_]);
      if (pair) ++position_;
      // A lone line end without text, such as the one after a cut line, is not counted.
      if (!text.empty() || pair) ++lineNumber_;
      if (!text.empty()) return true;
      continue;
    }
    text.push_back(c);
    ++position_;
  }
  if (text.empty()) return false;
  ++lineNumber_;
  return true;
}

}  // namespace velmor
