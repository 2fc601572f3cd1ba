#pragma once
#include <string>

#include "imaging/CxImage.h"

namespace velmor {

class PictureList;

// The preview pane: 230 x 228 pixels, a white area outlined in black, the picture fitted
// into the 228 x 218 box at (1, 1). A larger pane keeps those margins.
inline constexpr int kPreviewPaneWidth = 230;
inline constexpr int kPreviewPaneHeight = 228;

// The pane to draw: its size, and the current picture's unadjusted copy to draw in place of
// the stored preview copy (a larger one for a larger pane), or null for the stored copy.
struct PreviewPane {
  int width = kPreviewPaneWidth;
  int height = kPreviewPaneHeight;
  const CxImage* picture = nullptr;
  int BoxWidth() const { return width - 2; }
  int BoxHeight() const { return height - 10; }
};

// What the pane and the size line beside it show.
struct PreviewView {
  CxImage pane;             // the size of the PreviewPane asked for
  std::string pictureSize;  // "640x480" of the file shown; empty with nothing shown
};

// The empty pane: white, outlined in black.
CxImage EmptyPreviewPane(const PreviewPane& pane = {});
// The pane with `picture` drawn fitted into it; an empty picture gives the empty pane.
CxImage DrawPreview(const CxImage& picture, const PreviewPane& pane = {});

// The current picture with its stored adjustments and its size; the empty pane and no size
// when there is no current picture or `showPreview` is off.
PreviewView RefreshPreview(const PictureList& list, bool showPreview, const PreviewPane& pane = {});

// The current picture as it would look with brightness `brightness` and contrast `contrast`
// in place of its stored pair; nothing stored changes. The empty pane without a current
// picture or with `showPreview` off.
CxImage LivePreviewBrightness(const PictureList& list, bool showPreview, int brightness, int contrast,
                              const PreviewPane& pane = {});

// The current picture with its stored adjustments and then colorized with `hue` and
// `saturation` on top; nothing stored changes. The empty pane as above.
CxImage LivePreviewColorize(const PictureList& list, bool showPreview, int hue, int saturation,
                            const PreviewPane& pane = {});

}  // namespace velmor
