#pragma once
#include <cstdint>
#include <string>

#include "core/Archive.h"
#include "imaging/CxImage.h"
#include "imaging/PictureFormats.h"

namespace velmor {

// The format code of a file name or path, whatever the letter case of its extension
// (FormatOfExtension of the picture format table for the exact, lower-case lookup).
ImageFormat FormatOfFileName(const std::string& name);

// What the user changed about a picture. The file itself is never touched: these values are
// applied to a fresh copy whenever the picture is shown or written.
struct Adjustments {
  Point brightnessContrast{0, 0};  // x: brightness, y: contrast, each -100 to 100
  int32_t rotation = 0;            // degrees clockwise, a multiple of 90 from -270 to 270
  Point colorization{-1, -1};      // x: hue, y: saturation, 0 to 255; hue -1: not colorized
  bool repairFlag = false;
  bool sharpenFlag = false;

  bool operator==(const Adjustments&) const = default;
};

// Applies the adjustments in their fixed order, each only when set: brightness and contrast,
// rotation, colorize, repair, sharpen.
void ApplyAdjustments(CxImage& image, const Adjustments& adjustments);

// Where a picture lands when it is fitted into a box: centred and never enlarged. The ratio
// width / height is single precision and every result is truncated toward zero; each branch
// compares one side only (the width of a landscape picture, the height of any other), so a
// nearly square picture may overflow the other side.
struct FittedBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FittedBox&) const = default;
};
FittedBox FitIntoBox(int pictureWidth, int pictureHeight, int boxX, int boxY, int boxWidth, int boxHeight);

// Draws `picture` into the box of `target` as FitIntoBox places it, each target pixel taking
// the nearest source pixel. An empty picture draws nothing.
void DrawFitted(CxImage& target, const CxImage& picture, int x, int y, int width, int height);

// Resamples `image` in place (nearest pixel) to fit `width` x `height` with the arithmetic of
// FitIntoBox applied to its source size; never enlarges. An empty picture stays empty.
void FitForPreview(CxImage& image, int width, int height);

// The size of the picture list's row icons and the reduced copy kept for the preview.
inline constexpr int kListThumbnailSize = 50;
inline constexpr int kPreviewImageWidth = 230;
inline constexpr int kPreviewImageHeight = 220;

// The 50 x 50 row icon of a `pictureWidth` x `pictureHeight` picture: a grey checkerboard
// inside a one-pixel dark frame, with `picture` (the picture itself or a reduced copy of it)
// stretched into the place DrawFitted gives the full size in the 48 x 48 area at (1, 1).
// Drawing from the reduced copy spares a pass over the full-size pixels. An empty picture
// leaves the checkerboard bare.
CxImage MakeListThumbnail(const CxImage& picture, int pictureWidth, int pictureHeight);

}  // namespace velmor
