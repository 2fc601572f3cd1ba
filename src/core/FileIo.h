#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

// Reads a whole regular file; false when it cannot be opened or read, or is no file.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// Writes every byte to an open file descriptor, going on after short writes; false on error.
bool WriteAll(int fd, const void* data, size_t size);

// Writes a file so that it is either fully replaced or left as it was: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed
// over the target; a replaced file keeps its permission bits. On failure `error` says why
// and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace velmor
