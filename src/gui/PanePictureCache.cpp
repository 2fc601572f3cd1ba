/*
 * Holds one decoded picture and decodes anew when the path, id or box size differs from the last
 * request. The returned pointer refers to that one picture, so a later call can change what it
 * shows.
 */
#include "gui/PanePictureCache.h"

#include "pictures/PictureList.h"
#include "pictures/PictureOperations.h"

namespace velmor {

const CxImage* PanePictureCache::For(const PictureEntry* entry, int boxWidth, int boxHeight) {
  if (entry == nullptr || (boxWidth <= kPreviewImageWidth && boxHeight <= kPreviewImageHeight)) return nullptr;
  const Key key{entry->picturePath, entry->pictureId, boxWidth, boxHeight};
  if (key != key_) {
    // Stored before loading, whatever the outcome, so repeated requests with the same key do not
    // read the file again.
    key_ = key;
    const TargetSize fitted = [boxWidth, boxHeight](PictureSize full) {
      const FittedBox box = FitIntoBox(full.width, full.height, 0, 0, boxWidth, boxHeight);
      return PictureSize{box.width, box.height};
    };
    if (picture_.Load(entry->picturePath, FormatOfFileName(entry->picturePath), fitted)) {
      FitForPreview(picture_, boxWidth, boxHeight);
    }
  }
  return picture_.IsValid() ? &picture_ : nullptr;
}

}  // namespace velmor
