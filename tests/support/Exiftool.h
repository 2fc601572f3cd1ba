#pragma once
#include <map>
#include <string>
#include <vector>

// Photos with metadata for the tests, written and read back with exiftool: a reader and writer
// of its own, so that the program's metadata code is never checked against itself.
namespace velmor::test {

// Runs exiftool once for all `commands`, each the arguments of one file's change (for example
// "-Artist=Ann", then the file), changing the files in place; false when exiftool is missing
// or refuses any of them. One run for many files, as exiftool takes a while to start.
bool Exiftool(const std::vector<std::vector<std::string>>& commands);

// Every tag exiftool reads from `path`, by "Group:Name" (the specific group, such as "IFD0",
// "ExifIFD", "GPS", "XMP-dc", "IFD1"), values as printed without conversion (-n).
std::map<std::string, std::string> ExiftoolTags(const std::string& path);

}  // namespace velmor::test
