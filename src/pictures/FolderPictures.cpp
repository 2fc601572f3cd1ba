/*
 * Sorts the files of a folder, judging by name alone, into those whose name has a known picture
 * format and the rest; no file is opened here.
 */
#include "pictures/FolderPictures.h"

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "pictures/PictureOperations.h"

namespace velmor {

FolderPictures PictureFilesOf(const std::string& folder) {
  FolderPictures pictures;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (entry.isFolder || IsOwnTemporaryName(entry.name)) continue;
    const bool picture = FormatOfFileName(entry.name) != kFormatUnknown;
    (picture ? pictures.files : pictures.passedOver).push_back(JoinPath(folder, entry.name));
  }
  return pictures;
}

}  // namespace velmor
