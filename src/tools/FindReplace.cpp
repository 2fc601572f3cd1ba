#include "FindReplace.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

#include "core/FileIo.h"
#include "core/JobControl.h"
#include "core/Messages.h"
#include "core/Prompter.h"

namespace velmor {

namespace {

constexpr const char* kLineEnds = "\r\n";

// The file a path stands for: a symbolic link is followed, so that the link stays a link.
bool ResolveTarget(const std::string& path, std::string& target) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return false;
  target = resolved;
  std::free(resolved);
  return true;
}

// Replaces one file's text; the number of changed lines, or -1 when it could not be read or
// written, with `error` saying why when the writer knew.
int ReplaceInFile(const std::string& path, const std::string& findText, const std::string& replaceText,
                  std::string& error) {
  std::string target;
  struct stat info;
  std::vector<uint8_t> bytes;
  if (!ResolveTarget(path, target) || ::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      !ReadFileBytes(target, bytes)) {
    return -1;
  }
  std::string text(bytes.begin(), bytes.end());
  int changed = ReplaceFirstInEachLine(text, findText, replaceText);
  if (changed == 0) return 0;
  // A file with other hard links is rewritten in place, or a rename would detach it from
  // them; any other file is replaced whole, so that a failed write leaves the original.
  const std::vector<uint8_t> rewritten(text.begin(), text.end());
  const bool written =
      info.st_nlink > 1 ? RewriteFileInPlace(target, rewritten, error) : WriteFileAtomically(target, rewritten, error);
  return written ? changed : -1;
}

}  // namespace

int ReplaceFirstInEachLine(std::string& text, const std::string& findText, const std::string& replaceText) {
  if (findText.empty()) return 0;
  std::string result;
  int changed = 0;
  size_t position = 0;
  while (position < text.size()) {
    size_t lineEnd = text.find_first_of(kLineEnds, position);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    std::string_view line(text.data() + position, lineEnd - position);
    size_t found = line.find(findText);
    if (found == std::string_view::npos) {
      result += line;
    } else {
      result += line.substr(0, found);
      result += replaceText;
      result += line.substr(found + findText.size());
      ++changed;
    }
    size_t nextLine = text.find_first_not_of(kLineEnds, lineEnd);
    if (nextLine == std::string::npos) nextLine = text.size();
    result.append(text, lineEnd, nextLine - lineEnd);
    position = nextLine;
  }
  if (changed > 0) text = std::move(result);
  return changed;
}

FindReplaceResult FindAndReplace(const std::vector<std::string>& paths, const std::string& findText,
                                 const std::string& replaceText, Prompter& prompter, JobControl* job) {
  FindReplaceResult result;
  if (findText.empty() || paths.empty()) return result;
  if (job) job->AddWork(static_cast<int>(paths.size()));
  for (const std::string& path : paths) {
    if (job && job->Cancelled()) break;
    if (job) job->Started(path);
    std::string error;
    int changed = ReplaceInFile(path, findText, replaceText, error);
    if (changed < 0) {
      result.failedPaths.push_back(path);
      if (job) job->Fail(path, error.empty() ? kUnreadableTextReason : error);
    } else if (changed > 0) {
      result.changedLines += changed;
      ++result.changedFiles;
    }
    if (job) job->Finished(path);
  }
  prompter.tell(std::to_string(result.changedLines) + " " + Messages::tr("item changed"), "Velmor",
                PromptIcon::Information);
  return result;
}

}  // namespace velmor
