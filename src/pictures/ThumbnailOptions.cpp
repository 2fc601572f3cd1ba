/*
 * Checks the thumbnail options and paints the small preview of what the chosen type does to a
 * picture. TypeAccepted holds the accepted type texts, and CheckType adds the message to the user.
 * UpdateOptionsPreview reads the options without running those checks: it takes the first picture
 * of the list, sends it through RoundTrip where the type calls for it, and fits the result into
 * the canvas from OptionsCanvas.
 */
#include "pictures/ThumbnailOptions.h"

#include <vector>

#include "core/Prompter.h"
#include "pictures/PictureList.h"
#include "pictures/PictureOperations.h"

namespace velmor {

namespace {

// White with a thin grey frame.
CxImage OptionsCanvas() {
  CxImage canvas;
  canvas.Create(kOptionsPreviewWidth, kOptionsPreviewHeight);
  const PixelColor white{255, 255, 255};
  const PixelColor grey{160, 160, 160};
  for (int y = 0; y < kOptionsPreviewHeight; ++y) {
    for (int x = 0; x < kOptionsPreviewWidth; ++x) {
      const bool frame = x == 0 || y == 0 || x == kOptionsPreviewWidth - 1 || y == kOptionsPreviewHeight - 1;
      canvas.SetPixelColor(x, y, frame ? grey : white);
    }
  }
  return canvas;
}

// Encodes `picture` in `format` and decodes it again, so that it shows what the file would.
bool RoundTrip(CxImage& picture, int format) {
  std::vector<uint8_t> bytes;
  if (!picture.Encode(bytes, format)) return false;
  // Decoding goes into a separate picture, so a failed decode does not replace the caller's.
  CxImage decoded;
  if (!decoded.Decode(bytes.data(), bytes.size(), format)) return false;
  picture = std::move(decoded);
  return true;
}

}  // namespace

bool ThumbnailOptions::TypeAccepted() const {
  return pictureType == kTypeSameAsOriginal || pictureType == kTypeJpg || pictureType == kTypeGif ||
         pictureType == kTypePng || pictureType == kTypeWebp;
}

bool ThumbnailOptions::CheckType(Prompter& prompter) const {
  if (TypeAccepted()) return true;
  prompter.tell(kWrongTypeMessage, "Velmor", PromptIcon::Warning);
  return false;
}

int32_t AtLeastOne(int32_t value) { return value < 1 ? 1 : value; }

void ThumbnailOptions::RaiseSizesToOne() {
  thumbWidth = AtLeastOne(thumbWidth);
  thumbHeight = AtLeastOne(thumbHeight);
  borderWidth = AtLeastOne(borderWidth);
}

CxImage UpdateOptionsPreview(const ThumbnailOptions& options, const PictureList& list) {
  CxImage canvas = OptionsCanvas();
  if (list.Empty()) return canvas;
  // RoundTrip overwrites what it is given, so the work is done on this local picture.
  CxImage copy = list.entries.front().previewImage;
  if (!copy.IsValid()) return canvas;
  bool shown = true;
  if (options.QualityEnabled()) {
    copy.SetJpegQuality(options.jpegQuality);
    shown = RoundTrip(copy, FormatOfSaveType(options.pictureType));
  } else if (options.pictureType == kTypeGif) {
    // GIF holds at most 256 colours, so the reduction to 8 bits comes first; if it fails, nothing
    // is encoded.
    shown = copy.DecreaseBpp(8, true) && RoundTrip(copy, kFormatGif);
  }
  // Without a faithful round trip the canvas stays empty rather than show an unreduced picture.
  if (shown) DrawFitted(canvas, copy, 1, 1, kOptionsPreviewWidth - 2, kOptionsPreviewHeight - 2);
  return canvas;
}

}  // namespace velmor
