#pragma once
#include <cstdint>
#include <string>

#include "core/Messages.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"
#include "pictures/ResizeMode.h"
#include "tools/CTRenamer.h"

namespace velmor {

class PictureList;
class Prompter;

// The picture type texts the options accept, compared exactly.
inline constexpr const char* kTypeSameAsOriginal = "Same as orginal";
inline constexpr const char* kTypeJpg = "jpg";
inline constexpr const char* kTypeGif = "gif";
inline constexpr const char* kTypePng = "png";
inline constexpr const char* kTypeWebp = "webp";
inline constexpr const char* kWrongTypeMessage = Messages::tr("Wrong type declaration");

// How the thumbnail maker turns each picture into a thumbnail file. Held for the run of the
// program, starting from these defaults; never stored.
struct ThumbnailOptions {
  std::string pictureType = kTypeSameAsOriginal;
  int32_t thumbWidth = 100;   // at least 1
  int32_t thumbHeight = 100;  // at least 1
  ResizeMode resizeMode = ResizeMode::Stretch;
  int32_t jpegQuality = 100;  // 0 to 100
  CTRenamer namePattern;      // the plain defaults: the source name unchanged
  std::string sampleName = "OrginalName.ext";
  bool useBorder = false;
  int32_t borderWidth = 1;          // at least 1, pixels
  uint32_t borderColor = 0xFFFFFF;  // 0x00BBGGRR, white

  // One of "Same as orginal", "jpg", "gif", "png", "webp".
  bool TypeAccepted() const;
  // TypeAccepted, telling "Wrong type declaration" when not.
  bool CheckType(Prompter& prompter) const;
  // The quality slider only means something for a type that takes one (JPEG, WebP).
  bool QualityEnabled() const { return QualityOfSaveType(pictureType).Exists(); }
  // Width, height and border width below 1 become 1, as the edits do while typing.
  void RaiseSizesToOne();
};

// A typed number for the width, height and border edits: below 1 becomes 1.
int32_t AtLeastOne(int32_t value);

// The options dialog's preview: 148 x 208, white with a thin grey frame, showing the first
// picture of the list after a JPEG or WebP (at the chosen quality) or GIF round trip done in memory,
// or unchanged for the other types; size, fit and border are not shown. Only the canvas
// when the list is empty or the round trip fails.
inline constexpr int kOptionsPreviewWidth = 148;
inline constexpr int kOptionsPreviewHeight = 208;
CxImage UpdateOptionsPreview(const ThumbnailOptions& options, const PictureList& list);

}  // namespace velmor
