/*
 * Copies template folders and deletes folder trees without following symbolic links found inside
 * them. CopyTemplateFolder starts the recursive CopyContents, which hands each file to CopyOneFile
 * and gathers skipped links and kept files in lists shared by all levels. Failures on single
 * entries are passed over, so a copy or deletion can finish incomplete without a sign to the
 * caller. RemoveFolderTree builds on DeleteFolderTree, which empties a folder but leaves it
 * standing.
 */
#include "library/TemplateFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor {

namespace {

constexpr size_t kCopyBlockSize = 10000;

// Copies until read returns 0, the end of the file. A read may deliver less than a full block, and
// just that many bytes are written: 25000 bytes can arrive as 10000, 10000 and 5000. A read
// interrupted by a signal is tried again.
bool CopyBlocks(int from, int to) {
  std::array<char, kCopyBlockSize> block;
  for (;;) {
    ssize_t read = ::read(from, block.data(), block.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return false;
    if (read == 0) return true;
    if (!WriteAll(to, block.data(), static_cast<size_t>(read))) return false;
  }
}

// The copy replaces whatever stands at the target's name, a symbolic link included, without
// writing through it.
void CopyOneFile(const std::string& source, const std::string& target) {
  int from = OpenRegularFile(source);
  if (from < 0) return;
  struct stat info;
  if (::fstat(from, &info) == 0) {
    std::string error;
    ReplaceFile(
        target,
        [&](int to) {
          if (!CopyBlocks(from, to)) return false;
          // Access time comes first and modification time second, as futimens expects. They are
          // set after the last write, which would otherwise renew the modification time.
          const struct timespec times[2] = {info.st_atim, info.st_mtim};
          ::futimens(to, times);
          ::fchmod(to, info.st_mode & 0777);
          return true;
        },
        error);
  }
  ::close(from);
}

// Device and inode together identify a folder however its path is spelled; an inode number alone
// can occur again on another file system. `known` stays false when stat failed, and the id then
// matches nothing.
struct FolderId {
  dev_t device = 0;
  ino_t inode = 0;
  bool known = false;
};

FolderId IdOf(const std::string& folder) {
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, true};
}

// What a copy keeps of the destination: the files it must not replace, and those it met.
struct KeptFiles {
  // Only a reference, so the function must outlive the copy; `met` may be null.
  const std::function<bool(const std::string&)>& keep;
  std::vector<std::string>* met;
};

// `relative` is the path from the top of the source, either empty or ending in a slash: inside
// img, a link named logo is recorded as img/logo. `destinationRoot` is passed down unchanged, so
// every level can recognise the destination.
void CopyContents(const std::string& source, const std::string& destination, bool skipTemplates,
                  const FolderId& destinationRoot, const std::string& relative, std::vector<std::string>& links,
                  const KeptFiles& kept) {
  for (const FolderEntry& entry : ListFolder(source)) {
    const std::string from = JoinPath(source, entry.name);
    const std::string to = JoinPath(destination, entry.name);
    // Tested first, so that a link to a folder never reaches the branch that descends.
    if (entry.isLink) {
      links.push_back(relative + entry.name);
      continue;
    }
    if (entry.isFolder) {
      const FolderId id = IdOf(from);
      // Without this, copying t into t/copy would go on to make t/copy/copy and so on, each level
      // finding the folder just made.
      if (destinationRoot.known && id.device == destinationRoot.device && id.inode == destinationRoot.inode) continue;
      if (!MakeOwnFolder(to)) continue;  // a link there would lead the copy out of the destination
      CopyContents(from, to, skipTemplates, destinationRoot, relative + entry.name + "/", links, kept);
    } else if (skipTemplates && IsTemplatePageName(entry.name)) {
      continue;
    } else if (kept.keep && kept.keep(to)) {
      if (kept.met) kept.met->push_back(to);
    } else {
      CopyOneFile(from, to);
    }
  }
}

bool IsRealFolder(const std::string& path) {
  // lstat looks at the link itself, so a link to a folder gives false here, where stat would give
  // true.
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool IsTemplatePageName(const std::string& name) {
  return name == "template.htm" || name == "template.html" || name == "template.php" || name == "template.asp" ||
         name == "template.jsp";
}

std::vector<std::string> CopyTemplateFolder(const std::string& source, const std::string& destination,
                                            bool skipTemplates, const std::function<bool(const std::string&)>& keep,
                                            std::vector<std::string>* kept) {
  std::vector<std::string> links;
  CopyContents(source, destination, skipTemplates, IdOf(destination), "", links, {keep, kept});
  return links;
}

void DeleteFolderTree(const std::string& folder) {
  if (!IsRealFolder(folder)) return;
  // The listing has to include everything, because rmdir removes only empty folders.
  for (const FolderEntry& entry : ListFolder(folder, ListingScope::Everything)) {
    const std::string path = JoinPath(folder, entry.name);
    if (IsRealFolder(path)) {
      DeleteFolderTree(path);
      ::rmdir(path.c_str());
    } else {
      ::unlink(path.c_str());
    }
  }
}

void RemoveFolderTree(const std::string& folder) {
  // Besides a link, this deletes a plain file of that name; for a missing path unlink fails
  // without effect.
  if (!IsRealFolder(folder)) {
    ::unlink(folder.c_str());
    return;
  }
  DeleteFolderTree(folder);
  ::rmdir(folder.c_str());
}

}  // namespace velmor
