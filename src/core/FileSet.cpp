/*
 * Add records a file under two keys, its device and inode as they are at that moment and its
 * normalised path text, and Holds accepts a match on either.
 */
#include "core/FileSet.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace velmor {

namespace {

std::optional<std::pair<uint64_t, uint64_t>> IdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair<uint64_t, uint64_t>{status.st_dev, status.st_ino};
}

// The path with its links resolved as far as they exist, "." and ".." taken out.
std::string Normalised(const std::string& path) {
  std::error_code error;
  std::filesystem::path normal = std::filesystem::weakly_canonical(path, error);
  // The fallback works on the text alone, so "link/.." collapses without a look at where the link
  // leads.
  if (error) normal = std::filesystem::absolute(path, error).lexically_normal();
  return normal.string();
}

}  // namespace

void FileSet::Add(const std::string& path) {
  // A path that cannot be examined adds no identity; its text alone stands for it.
  if (auto identity = IdentityOf(path)) identities_.insert(*identity);
  paths_.insert(Normalised(path));
}

bool FileSet::Holds(const std::string& path) const {
  const auto identity = IdentityOf(path);
  if (identity && identities_.count(*identity)) return true;
  return paths_.count(Normalised(path)) > 0;
}

}  // namespace velmor
