#pragma once
#include <string>
#include <vector>

namespace velmor {

struct FolderEntry {
  std::string name;
  bool isFolder = false;  // a folder, or a link to one
  bool isLink = false;    // the entry itself is a symbolic link
};

enum class ListingScope {
  // Regular files and folders, also through links. FIFOs, sockets, devices and dangling
  // links are passed over: nothing that reads the listing can block on them.
  FilesAndFolders,
  // Every entry, as emptying a folder needs.
  Everything,
};

// The entries of a folder ("." and ".." left out), sorted by name without regard to case
// (ties by the exact bytes, so the order is always the same). Empty when the folder cannot
// be read.
std::vector<FolderEntry> ListFolder(const std::string& folder, ListingScope scope = ListingScope::FilesAndFolders);

// True when a file or folder exists at `path` (a dangling link counts as existing).
bool PathExists(const std::string& path);
bool IsFolder(const std::string& path);
// Makes the folder `path` when it is missing (the folder above must exist). True when a folder
// stands there that is not a symbolic link, so that what is written into it stays inside it.
bool MakeOwnFolder(const std::string& path);

// Case-insensitive match of a name against a pattern with "*" and "?".
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The program's read-only files (navigation buttons, start page, help, bundled templates),
// ending in "/": <prefix>/share/velmor when the program runs installed under <prefix>/bin,
// else the folder of the executable, where the build places them.
std::string ProgramFolder();
// The example Tag Based templates shipped with the program, one folder each, ending in "/";
// the Tag Based wizard starts browsing there.
std::string ExampleTemplatesFolder();
// Where the template library lives: $VELMOR_DATA_DIR, else $XDG_DATA_HOME/velmor, else
// ~/.local/share/velmor; ending in "/".
std::string DataFolder();

}  // namespace velmor
