#pragma once
#include <map>
#include <string>
#include <vector>

#include "pictures/PictureList.h"

namespace velmor::test {

// The names in a folder, in the sorted listing's order.
std::vector<std::string> Names(const std::string& folder);

// Writes a `width` x `height` picture in the format of the path's extension (a gradient, so
// that thumbnails differ from plain colour), making its folders, and returns the path.
std::string WritePicture(const std::string& path, int width, int height);

// A picture list entry for the file at `path`, as adding it would make it, without pictures.
PictureEntry EntryFor(const std::string& path, int width, int height);

// Writes a project file holding `entries` and returns its path.
std::string WriteProject(const std::string& path, const std::vector<PictureEntry>& entries);

// Every file below `folder` (its path from there) with its bytes; an album's record of its
// pictures, which holds the times their files were written, is left out.
std::map<std::string, std::string> FilesWithContents(const std::string& folder);

// Every page of an album folder (.htm and .html files, all folders down).
std::vector<std::string> AlbumPages(const std::string& albumFolder);

// The href and src values of a page's tags, as written.
std::vector<std::string> PageLinks(const std::string& pagePath);

// "page: link" for every href and src of every album page that does not lead to an existing
// file (relative to the page's folder); empty when all links resolve.
std::vector<std::string> UnresolvedLinks(const std::string& albumFolder);

}  // namespace velmor::test
