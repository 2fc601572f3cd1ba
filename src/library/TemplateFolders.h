#pragma once
#include <functional>
#include <string>
#include <vector>

namespace velmor {

// The template pages an album gets from its own run, left out when a library template's
// files are copied into an album (compared exactly, with case).
bool IsTemplatePageName(const std::string& name);

// Copies the contents of `source` into the existing folder `destination`, recursively.
// Folders are made as needed (an existing one is fine); with `skipTemplates` the files named
// by IsTemplatePageName are left out. Each file is copied in blocks of 10000 bytes and keeps
// its source's time stamps and permission bits. A file that cannot be read or written is
// passed over, and so is anything that is neither a regular file nor a folder. Symbolic
// links are never followed, so that nothing from outside the template is copied: they are
// passed over and returned, as paths relative to `source`. Nothing is written through a link
// in the destination either: a file replaces a link at its name, and a subfolder of the
// destination that is a link is passed over. The destination itself is never copied into
// itself when it lies inside the source.
// A file for which `keep` holds (given the path it would be copied to) is not copied; its
// path is added to `kept` when given.
std::vector<std::string> CopyTemplateFolder(const std::string& source, const std::string& destination,
                                            bool skipTemplates,
                                            const std::function<bool(const std::string& target)>& keep = {},
                                            std::vector<std::string>* kept = nullptr);

// Deletes every file and subfolder inside `folder`, recursively; the folder itself stays.
// Symbolic links are removed as links and never followed, and a `folder` that is itself a
// link is left alone. Failures are passed over.
void DeleteFolderTree(const std::string& folder);

// DeleteFolderTree, then the folder itself (or the link, when `folder` is one).
void RemoveFolderTree(const std::string& folder);

}  // namespace velmor
