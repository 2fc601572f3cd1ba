/*
 * Composes the preview pane as an image: the empty pane is painted first and the fitted picture
 * drawn over it. The functions that take a list get its current entry, copy the unadjusted source
 * image, adjust that copy and draw it. The adjustments thus start from the same pixels at every
 * call and never pile up.
 */
#include "pictures/PicturePreview.h"

#include "pictures/PictureList.h"

namespace velmor {

namespace {

// The picture's box inside the pane starts at (1, 1).
constexpr int kBoxX = 1, kBoxY = 1;

PreviewView EmptyView(const PreviewPane& pane) { return {EmptyPreviewPane(pane), {}}; }

// The unadjusted picture the pane shows of `entry`.
const CxImage& Source(const PictureEntry& entry, const PreviewPane& pane) {
  // A reference, not a copy: callers copy it before adjusting, and the pane's picture must live
  // until they have.
  return pane.picture ? *pane.picture : entry.previewImage;
}

}  // namespace

CxImage EmptyPreviewPane(const PreviewPane& size) {
  CxImage pane;
  pane.Create(size.width, size.height);
  const PixelColor white{255, 255, 255};
  const PixelColor black{0, 0, 0};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const bool outline = x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1;
      pane.SetPixelColor(x, y, outline ? black : white);
    }
  }
  return pane;
}

CxImage DrawPreview(const CxImage& picture, const PreviewPane& size) {
  CxImage pane = EmptyPreviewPane(size);
  // In the default pane the box covers rows 1 to 218, so rows 219 to 226 stay white above the
  // outline in row 227.
  DrawFitted(pane, picture, kBoxX, kBoxY, size.BoxWidth(), size.BoxHeight());
  return pane;
}

PreviewView RefreshPreview(const PictureList& list, bool showPreview, const PreviewPane& pane) {
  const PictureEntry* current = list.Current();
  if (current == nullptr || !showPreview) return EmptyView(pane);
  CxImage copy = Source(*current, pane);
  ApplyAdjustments(copy, *current);
  return {DrawPreview(copy, pane), current->sizeText};
}

CxImage LivePreviewBrightness(const PictureList& list, bool showPreview, int brightness, int contrast,
                              const PreviewPane& pane) {
  const PictureEntry* current = list.Current();
  if (current == nullptr || !showPreview) return EmptyPreviewPane(pane);
  Adjustments trial = *current;
  // Replaced before anything is applied, so the trial pair takes its usual place ahead of
  // rotation, colorize, repair and sharpen.
  trial.brightnessContrast = {brightness, contrast};
  CxImage copy = Source(*current, pane);
  ApplyAdjustments(copy, trial);
  return DrawPreview(copy, pane);
}

CxImage LivePreviewColorize(const PictureList& list, bool showPreview, int hue, int saturation,
                            const PreviewPane& pane) {
  const PictureEntry* current = list.Current();
  if (current == nullptr || !showPreview) return EmptyPreviewPane(pane);
  CxImage copy = Source(*current, pane);
  ApplyAdjustments(copy, *current);
  // Runs after the stored repair and sharpening, and over a stored colorization. The casts keep
  // the low eight bits, so both values belong in 0 to 255.
  if (copy.IsValid()) copy.Colorize(static_cast<uint8_t>(hue), static_cast<uint8_t>(saturation));
  return DrawPreview(copy, pane);
}

}  // namespace velmor
