#include "FileRenamer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>

#include "core/FolderListing.h"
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

bool FolderFilled(const std::string& folder, Prompter& prompter) {
  if (!folder.empty()) return true;
  prompter.tell("Folder Name must be filled", kCaption, PromptIcon::Warning);
  return false;
}

}  // namespace

PatternVerdict ValidateForRename(const CTRenamer& pattern) {
  if (!pattern.AllSlotTypesKnown()) return PatternVerdict::WrongTypeOfNameDeclaration;
  return pattern.ValidateNameVariety();
}

int RenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter, const RenameProgress& progress) {
  if (!FolderFilled(folder, prompter)) return 0;
  std::vector<PlannedRename> plan = NameFiles(ListFolder(folder), pattern);
  if (plan.empty()) return 0;

  const int total = static_cast<int>(plan.size());
  if (progress) progress(0, total);
  int renamed = 0;
  for (int i = 0; i < total; ++i) {
    const PlannedRename& file = plan[i];
    if (file.wouldRename && RenameWithoutReplacing(JoinPath(folder, file.oldName), JoinPath(folder, file.newName))) {
      ++renamed;
    }
    if (progress) progress(i, total);
  }
  prompter.tell("Files renamed : " + std::to_string(renamed), kCaption, PromptIcon::Information);
  return renamed;
}

int GoRenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter, const RenameProgress& progress) {
  if (!SettleVerdict(ValidateForRename(pattern), prompter)) return -1;
  return RenameFolder(folder, pattern, prompter, progress);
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
