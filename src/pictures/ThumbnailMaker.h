#pragma once
#include <cstdint>
#include <string>

#include "core/Messages.h"
#include "imaging/CxImage.h"
#include "imaging/WrittenMetadata.h"
#include "pictures/ResizeMode.h"

namespace velmor {

class JobControl;
class PictureList;
class Prompter;
struct ThumbnailOptions;

inline constexpr const char* kChooseFolderMessage = Messages::tr("Choose Destination Folder and try again.");
inline constexpr const char* kEmptyListMessage = Messages::tr("Picture list is empty!");
// After a batch in which pictures were named alike: the files, each written once, for the
// last picture of its name.
inline constexpr const char* kRepeatedNamesMessage =
    Messages::tr("More than one picture was given the same name; each of these files holds the last of them:");
inline constexpr const char* kChooseFolderTitle = Messages::tr("Choose destination Folder");

// The size ResizeToFit gives a `pictureWidth` x `pictureHeight` picture: Stretch to
// `width` x `height`; FixWidth; FixHeight; FixProportional scales both sides by width / w
// when `width` < `height`, else by height / h. Ratios and scales are single precision, results
// truncated toward zero (400 x 300 with fix width 100 gives 100 x 74). Any other mode keeps
// the size. Both sides are then multiplied by `scale` (ScaledSide).
PictureSize ResizeTarget(int pictureWidth, int pictureHeight, ResizeMode mode, int width, int height, int scale = 1);

// Resamples `image` in place (method 0) to the ResizeTarget of its source size, so that a
// picture loaded reduced comes out as large as the full one would; an empty picture stays
// empty. False, leaving the picture as it was, when it cannot be made at that size (over the
// pixel budget).
bool ResizeToFit(CxImage& image, ResizeMode mode, int width, int height, int scale = 1);
// What ResizeToFit will make of a picture, for loading it reduced.
TargetSize ResizeTargetOf(ResizeMode mode, int width, int height, int scale = 1);

// `side` pixels times `scale`, stopping at the limits of an int (a side from a settings file
// may be any int), which no picture reaches.
int ScaledSide(int side, int scale);

// When `on`, paints a frame `width` pixels wide in `colour` (0x00BBGGRR) inside the edges
// of `image`; the size does not change.
void DrawBorder(CxImage& image, bool on, int width, uint32_t colour);
PixelColor PixelColorOf(uint32_t colour);

// The extension and format code a type text writes: a save type word of the picture format
// table ("jpg", "gif", "tif", "bmp", "png", "tga", "pcx", "webp"), or "Same as orginal" with the
// picture's own extension lower-cased ("jpg" for a format that has no writer, such as HEIC).
// kFormatUnknown for any other type text.
struct SaveType {
  std::string extension;
  ImageFormat format = kFormatUnknown;
};
SaveType SaveTypeOf(const std::string& typeText, const std::string& ownExtension);

// The file name SaveAs writes: name.<extension of the type>; empty for an unknown type.
std::string SaveAsName(const std::string& name, const std::string& extension, const std::string& typeText);

// Writes `image` as folder/name.<extension of the type>, replacing a file of that name:
// JPEG and WebP at `quality`, GIF reduced to 256 colours with error diffusion first, with what
// `metadata` keeps of the metadata of the photo at `sourcePath` (CarryMetadata). False when
// nothing was written (an unknown type or a failed save).
bool SaveAs(CxImage& image, const std::string& name, const std::string& extension, const std::string& folder,
            const std::string& typeText, int quality, const std::string& sourcePath, MetadataChoice metadata);

// Writes one thumbnail per picture of `list` into `folder` as one PictureBatch: load,
// ResizeToFit, the entry's adjustments, DrawBorder, a name from the options' pattern (its
// counters restored afterwards), SaveAs keeping the WrittenMetadata choice. Refused with
// "Choose Destination Folder and try again." when `folder` is empty or not a folder, with
// "Picture list is empty!", and when the pattern's check refuses ("Wrong type of name
// declaration") or its question "One or more files may be overwriten!" is answered Cancel. The
// batch reports to `job` and stops when it is cancelled; a picture that cannot be read or
// written is passed over and reported there. Pictures named alike make one file, the last
// one's, and kRepeatedNamesMessage names such files afterwards. Returns the number of files
// written, -1 when refused.
int MakeThumbnails(const PictureList& list, ThumbnailOptions& options, const std::string& folder, Prompter& prompter,
                   JobControl& job);

}  // namespace velmor
