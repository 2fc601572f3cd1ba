#include "pictures/PicturePreview.h"

#include "pictures/PictureList.h"

namespace velmor {

namespace {

// The picture's box inside the pane.
constexpr int kBoxX = 1, kBoxY = 1, kBoxWidth = 228, kBoxHeight = 218;

PreviewView EmptyView() { return {EmptyPreviewPane(), "Size : "}; }

}  // namespace

CxImage EmptyPreviewPane() {
  CxImage pane;
  pane.Create(kPreviewPaneWidth, kPreviewPaneHeight);
  const PixelColor white{255, 255, 255};
  const PixelColor black{0, 0, 0};
  for (int y = 0; y < kPreviewPaneHeight; ++y) {
    for (int x = 0; x < kPreviewPaneWidth; ++x) {
      const bool outline = x == 0 || y == 0 || x == kPreviewPaneWidth - 1 || y == kPreviewPaneHeight - 1;
      pane.SetPixelColor(x, y, outline ? black : white);
    }
  }
  return pane;
}

CxImage DrawPreview(const CxImage& picture) {
  CxImage pane = EmptyPreviewPane();
  DrawFitted(pane, picture, kBoxX, kBoxY, kBoxWidth, kBoxHeight);
  return pane;
}

PreviewView RefreshPreview(const PictureList& list, bool showPreview) {
  const PictureEntry* current = list.Current();
  if (current == nullptr || !showPreview) return EmptyView();
  CxImage copy = current->previewImage;
  ApplyAdjustments(copy, *current);
  return {DrawPreview(copy), "Size : " + current->sizeText + " pixels"};
}

CxImage LivePreviewBrightness(const PictureList& list, bool showPreview, int brightness, int contrast) {
  const PictureEntry* current = list.Current();
  if (current == nullptr || !showPreview) return EmptyPreviewPane();
  Adjustments trial = *current;
  trial.brightnessContrast = {brightness, contrast};
  CxImage copy = current->previewImage;
  ApplyAdjustments(copy, trial);
  return DrawPreview(copy);
}

CxImage LivePreviewColorize(const PictureList& list, bool showPreview, int hue, int saturation) {
  const PictureEntry* current = list.Current();
  if (current == nullptr || !showPreview) return EmptyPreviewPane();
  CxImage copy = current->previewImage;
  ApplyAdjustments(copy, *current);
  if (copy.IsValid()) copy.Colorize(static_cast<uint8_t>(hue), static_cast<uint8_t>(saturation));
  return DrawPreview(copy);
}

}  // namespace velmor
