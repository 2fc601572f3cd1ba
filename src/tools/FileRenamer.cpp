#include "FileRenamer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/Messages.h"
#include "core/PathText.h"
#include "core/Prompter.h"

namespace velmor {

namespace {

constexpr const char* kCaption = "Velmor";

// The folder's files (not its folders) with their new names, as one batch of the pattern. A
// new name must stay a name inside the folder: a "/" from a custom text would move the file
// elsewhere, and a NUL byte would cut the name short.
std::vector<PlannedRename> NameFiles(const std::vector<FolderEntry>& entries, CTRenamer& pattern) {
  std::vector<PlannedRename> plan;
  pattern.SaveCounters();
  for (const FolderEntry& entry : entries) {
    if (entry.isFolder) continue;
    std::string extension = ExtensionOf(entry.name);
    int index = static_cast<int>(plan.size());
    std::string newName = pattern.NameForIndex(StripExtension(entry.name), extension, index) + "." + extension;
    plan.push_back({entry.name, newName, IsSingleFileName(newName)});
  }
  pattern.RestoreCounters();
  return plan;
}

// Renames one file of the plan; empty when done, else why it keeps its name.
std::string RenameFile(const std::string& folder, const PlannedRename& file) {
  if (!IsSingleFileName(file.newName)) return "\"" + file.newName + "\" is not a file name";
  if (RenameWithoutReplacing(JoinPath(folder, file.oldName), JoinPath(folder, file.newName))) return "";
  if (errno == EEXIST) return "\"" + file.newName + "\" exists already";
  return std::strerror(errno);
}

bool FolderFilled(const std::string& folder, Prompter& prompter) {
  if (!folder.empty()) return true;
  prompter.tell(Messages::tr("Folder Name must be filled"), kCaption, PromptIcon::Warning);
  return false;
}

}  // namespace

PatternVerdict ValidateForRename(const CTRenamer& pattern) {
  if (!pattern.AllSlotTypesKnown()) return PatternVerdict::WrongTypeOfNameDeclaration;
  return pattern.ValidateNameVariety();
}

int RenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter, JobControl* job) {
  if (!FolderFilled(folder, prompter)) return 0;
  return RenameAsPlanned(folder, NameFiles(ListFolder(folder), pattern), prompter, job, nullptr);
}

int RenameAsPlanned(const std::string& folder, const std::vector<PlannedRename>& plan, Prompter& prompter,
                    JobControl* job, RenameRecord* done) {
  if (done) *done = {folder, {}};
  if (plan.empty()) return 0;

  if (job) job->AddWork(static_cast<int>(plan.size()));
  int renamed = 0;
  for (const PlannedRename& file : plan) {
    if (job && job->Cancelled()) break;
    if (job) job->Started(file.oldName);
    if (const std::string failure = RenameFile(folder, file); failure.empty()) {
      ++renamed;
      if (done) done->renamed.push_back(file);
    } else if (job) {
      job->Fail(file.oldName, failure);
    }
    if (job) job->Finished(file.oldName);
  }
  prompter.tell(Messages::tr("Files renamed : ") + std::to_string(renamed), kCaption, PromptIcon::Information);
  return renamed;
}

int UndoRename(RenameRecord& record, std::vector<ItemFailure>& notUndone) {
  std::vector<PlannedRename> kept;
  for (auto file = record.renamed.rbegin(); file != record.renamed.rend(); ++file) {
    if (RenameWithoutReplacing(JoinPath(record.folder, file->newName), JoinPath(record.folder, file->oldName))) {
      continue;
    }
    const std::string reason = errno == EEXIST ? "\"" + file->oldName + "\" exists already" : std::strerror(errno);
    notUndone.push_back({file->newName, reason});
    kept.push_back(*file);
  }
  std::reverse(kept.begin(), kept.end());  // back into the order of the run
  const int undone = static_cast<int>(record.renamed.size() - kept.size());
  record.renamed = std::move(kept);
  return undone;
}

int GoRenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter, JobControl* job) {
  if (!SettleVerdict(ValidateForRename(pattern), prompter)) return -1;
  return RenameFolder(folder, pattern, prompter, job);
}

std::vector<PlannedRename> PlanRenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter) {
  if (!FolderFilled(folder, prompter)) return {};
  std::vector<FolderEntry> entries = ListFolder(folder);
  std::vector<PlannedRename> plan = NameFiles(entries, pattern);
  // Follow the run name by name: a rename succeeds only onto a name nothing holds yet.
  std::set<std::string> taken;
  for (const FolderEntry& entry : entries) taken.insert(entry.name);
  for (PlannedRename& file : plan) {
    file.wouldRename = file.wouldRename && !taken.count(file.newName);
    if (!file.wouldRename) continue;
    taken.erase(file.oldName);
    taken.insert(file.newName);
  }
  return plan;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  return RenameByLinking(from, to);
}

bool RenameByLinking(const std::string& from, const std::string& to) {
  // Flags 0: a symbolic link is linked itself, not the file it points to.
  if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return false;
  if (::unlink(from.c_str()) == 0) return true;
  ::unlink(to.c_str());
  return false;
}

}  // namespace velmor
