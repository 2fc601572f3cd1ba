#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

// Opens `path` for reading when it is a regular file (a link to one counts), and returns the
// descriptor (blocking, close-on-exec), else -1. A FIFO or device is never waited on: the
// open does not block, the type is checked on the open descriptor (so a file swapped after
// a check cannot slip through), and only then is blocking turned back on.
int OpenRegularFile(const std::string& path);

// Reads a whole regular file; false when it cannot be opened or read, or is no file.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);
// Reads at most `most` bytes from the start of a regular file (fewer when it is shorter).
bool ReadFileHead(const std::string& path, size_t most, std::vector<uint8_t>& bytes);

// Writes every byte to an open file descriptor, going on after short writes; false on error.
bool WriteAll(int fd, const void* data, size_t size);

// Writes a file so that it is either fully replaced or left as it was: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed
// over the target; a replaced file keeps its permission bits, and its owner and group where
// the system permits. A symbolic link at the target's name is replaced by the file, never
// written through. On failure `error` says why and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
// Whether a file name is one of those temporary files (".velmor-" and six characters), which
// a run that was killed can leave behind.
bool IsOwnTemporaryName(const std::string& name);
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);
// The same with the bytes written by `fill` into the temporary file's descriptor (false when
// that failed), for content that comes in pieces.
bool ReplaceFile(const std::string& path, const std::function<bool(int fd)>& fill, std::string& error);

// Rewrites an existing file in place, so that it stays the same file: its other hard links,
// owner and permission bits are kept. A file that cannot be opened for writing is left alone
// and nothing is made beside it. Otherwise a complete copy of the new bytes is first written
// and flushed to a temporary file beside it; when the rewrite itself then fails, the copy
// stays and `error` names it, so the new content is never lost. The copy is removed on
// success and whenever the file was not changed.
bool RewriteFileInPlace(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace velmor
