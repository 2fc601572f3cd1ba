#pragma once
#include <string>
#include <vector>

#include "core/Messages.h"

namespace velmor {

// The files of a folder that a folder run makes pictures of (their extensions name a picture
// type) and those it passes over (every other file), each in the listing's order. Subfolders
// and the program's own temporary files are in neither.
struct FolderPictures {
  std::vector<std::string> files;
  std::vector<std::string> passedOver;
};
FolderPictures PictureFilesOf(const std::string& folder);

// What the window says of files it could not take as pictures, with their paths below.
inline constexpr const char* kFilesNotAddedMessage =
    Messages::tr("Some files were not added: Velmor cannot read them as pictures.");

}  // namespace velmor
