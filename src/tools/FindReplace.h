#pragma once
#include <string>
#include <vector>

#include "core/Messages.h"

namespace velmor {

class JobControl;
class Prompter;

struct FindReplaceResult {
  int changedLines = 0;                  // the count of "%d item changed"
  int changedFiles = 0;                  // a file listed twice and changed twice counts twice
  std::vector<std::string> failedPaths;  // could not be read or written; left as they were
};

// Why a file was not changed, when the writer did not say more.
inline constexpr const char* kUnreadableTextReason = Messages::tr("cannot be read or written");

// In every line of `text` (lines end at CR or LF, as the template line reader reads them,
// but without its length limit) replaces the first occurrence of `findText`, exact case;
// the replacement is not searched again. Every other byte stays as it was: line ends,
// blank lines, a missing final line end. Returns the number of lines changed.
int ReplaceFirstInEachLine(std::string& text, const std::string& findText, const std::string& replaceText);

// Runs the replacement over `paths` in list order. A file without a match is not touched; a
// changed file is replaced as a whole (temporary file beside it, then renamed over it) and
// keeps its permission bits, owner and group, so a failed write leaves the original. A file
// with other hard links is rewritten in place instead, keeping its links (see
// RewriteFileInPlace). A symbolic link is
// followed and the file it points to is changed. Unreadable and unwritable files are passed
// over. Tells "%d item changed" with the number of changed lines of the files written.
// An empty find text or an empty list does nothing and tells nothing. With a `job` (may be
// null) each path is an item, a failed one is also reported there, and a cancel stops the
// run before the next file (the count told is then of the files done so far).
FindReplaceResult FindAndReplace(const std::vector<std::string>& paths, const std::string& findText,
                                 const std::string& replaceText, Prompter& prompter, JobControl* job);

}  // namespace velmor
