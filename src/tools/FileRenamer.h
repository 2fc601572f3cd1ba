#pragma once
#include <string>
#include <vector>

#include "tools/CTRenamer.h"

namespace velmor {

class JobControl;
class Prompter;
struct ItemFailure;

// The check behind "Go!": an unknown slot type is "Wrong type of name declaration" here,
// the rest as the designer checks it.
PatternVerdict ValidateForRename(const CTRenamer& pattern);

// Renames every file of `folder` (not its subfolders) after `pattern`, in the order of the
// sorted listing; file i gets the counters start + i * increment, and the pattern's start
// values are the same afterwards. A rename never replaces an existing file: a clash, like
// any other failure, leaves that file as it was and is not counted. Tells
// "Folder Name must be filled" for an empty folder text, and "Files renamed : N" after a
// run over at least one file. Returns the number of files renamed.
// With a `job` (may be null) each file is an item named by its old name, a file that keeps
// its name is a failure saying why, and a cancel stops the run before the next file (the
// count told is then of the files renamed so far).
int RenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter, JobControl* job);

// "Go!": the check, told or asked through `prompter`, then the run. -1 when the check stops it.
int GoRenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter, JobControl* job);

struct PlannedRename {
  std::string oldName;
  std::string newName;
  bool wouldRename = false;  // false where the run would fail: the name is taken or is no file name
};

// The dry run: what RenameFolder would do, file by file, without renaming anything. Names
// made from "random" are drawn afresh, so a later run gives different ones. Tells
// "Folder Name must be filled" for an empty folder text.
std::vector<PlannedRename> PlanRenameFolder(const std::string& folder, CTRenamer& pattern, Prompter& prompter);

// The files one run renamed, so that they can be given their old names back.
struct RenameRecord {
  std::string folder;
  std::vector<PlannedRename> renamed;  // in the order they were renamed
  bool Empty() const { return renamed.empty(); }
};

// Renames the files of `plan` (a dry run of `folder`, as the user saw it) and tells
// "Files renamed : N" as RenameFolder does; a file whose new name is taken by now keeps its
// name all the same. `done` (may be null) becomes the record of the files renamed.
int RenameAsPlanned(const std::string& folder, const std::vector<PlannedRename>& plan, Prompter& prompter,
                    JobControl* job, RenameRecord* done);

// Gives the files of `record` their old names back, the last renamed first, never replacing
// a file: a file whose old name is taken by now, or that is gone, keeps its name and is
// reported with the reason. `record` keeps only those files. Returns how many were renamed back.
int UndoRename(RenameRecord& record, std::vector<ItemFailure>& notUndone);

// Renames `from` to `to` unless something exists at `to` already. Uses renameat2 with
// RENAME_NOREPLACE, or RenameByLinking where the file system does not support that flag.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);
// link() then unlink(): link() refuses an existing target, so nothing is ever replaced.
bool RenameByLinking(const std::string& from, const std::string& to);

}  // namespace velmor
