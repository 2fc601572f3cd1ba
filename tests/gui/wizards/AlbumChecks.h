#pragma once
#include <string>
#include <vector>

namespace velmor::test {

// The files of `folder` (not its subfolders), sorted.
std::vector<std::string> FilesIn(const std::string& folder);

// The local targets of the src and href attributes of an HTML page that do not exist, each
// resolved against the page's folder; web addresses and in-page anchors are left out.
std::vector<std::string> MissingLinks(const std::string& page);

}  // namespace velmor::test
