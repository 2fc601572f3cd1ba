#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace velmor {

// A set of files, to tell whether a path names one of them: by device and inode when the
// path exists (so a hard link, a symbolic link or another spelling of a folder is found),
// and by its normalised absolute path (so a file of the set that is gone is found too).
class FileSet {
 public:
  void Add(const std::string& path);
  bool Holds(const std::string& path) const;

 private:
  std::set<std::pair<uint64_t, uint64_t>> identities_;
  std::set<std::string> paths_;
};

}  // namespace velmor
