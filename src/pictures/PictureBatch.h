#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "imaging/WrittenMetadata.h"
#include "pictures/PictureOperations.h"
#include "pictures/ResizeMode.h"

namespace velmor {

class CTRenamer;
class JobControl;
class PictureList;

// One picture of a batch's source.
struct SourcePicture {
  std::string path;
  std::string title;      // the file name without its extension, for naming
  std::string extension;  // the file name's extension as written
  ImageFormat format = kFormatUnknown;
  const Adjustments* adjustments = nullptr;  // pictures of the list only
  int index = 0;                             // its number in the batch's naming
};

// The entries of `list` in list order, each numbered by its index.
std::vector<SourcePicture> SourcesOfList(const PictureList& list);

// What a batch makes of every picture: the box and mode of ResizeToFit, the frame of
// DrawBorder, and the type, quality and kept metadata of SaveAs.
struct PictureRecipe {
  int width = 100;
  int height = 100;
  ResizeMode resizeMode = ResizeMode::Stretch;
  bool border = false;
  int borderWidth = 1;
  uint32_t borderColor = 0;  // 0x00BBGGRR
  std::string pictureType = "jpg";
  int jpegQuality = 100;
  MetadataChoice metadata = MetadataChoice::Credit;
  // The picture is made at `scale` times the size the box gives, its border `scale` times as
  // wide: a high-density copy (2) is then exactly twice its picture, which a page showing
  // either at the same size needs.
  int scale = 1;
};

// How a batch names its files: after `pattern` (NameForIndex with each picture's index), or
// without one the title followed by the number firstNumber + index.
struct BatchNaming {
  CTRenamer* pattern = nullptr;
  int firstNumber = 0;
  std::string suffix;  // after the name, before the extension ("@2x" for high-density copies)
};

// One picture of a planned batch and the file it becomes.
struct PlannedPicture {
  SourcePicture source;
  std::string baseName;        // the file name without the type's extension
  std::string target;          // the path of the file written; empty for an unknown type
  std::string refusal;         // why the picture is passed over, decided when planned; empty to make it
  bool replacedLater = false;  // a later picture of the batch is written to the same file
  bool kept = false;           // the file an earlier run wrote is what this item would make: it is left as it is
};

// A batch of pictures made into files of one folder: planned in one sequential step, which
// names every picture, then made item by item. Items share nothing but the recipe, so each
// can be made on its own (MakeItem) in any order.
class PictureBatch {
 public:
  // Names the pictures in source order. The pattern's counters are saved before and restored
  // after, so the pattern is left as it was found. A picture is refused when its file name is
  // not a single path component, or when its file would replace one of the batch's sources.
  // When several pictures are named alike, the last of them in source order makes the file
  // and the others are passed over, so that the file is the same whatever the worker count.
  static PictureBatch Plan(std::vector<SourcePicture> sources, const PictureRecipe& recipe, BatchNaming naming,
                           const std::string& folder);

  const std::vector<PlannedPicture>& Items() const { return items_; }
  // Keeps the files of the items for which `unchanged` is true as they are: such an item is
  // no work of the batch, so it is neither made nor reported to the job.
  void KeepUnchanged(const std::function<bool(const PlannedPicture&)>& unchanged);
  // The files named for more than one picture, each once, in source order.
  std::vector<std::string> RepeatedTargets() const;

  // Load (a JPEG reduced as far as the recipe's size allows), ResizeToFit, the adjustments
  // (pictures of the list), DrawBorder, SaveAs, each item with a picture object of its own.
  // Empty when the file was written, else why not: its refusal, or the step that failed (a
  // size over the pixel budget fails the resize). An item replaced by a later one is done
  // without any work.
  std::string MakeItem(size_t item) const;

  // Makes every item on the job's worker threads: the items are added
  // to the job's work and, in item order whichever finishes first, each is reported as
  // started and finished and, when it failed, as a failure under its source path. No item
  // starts once the job is cancelled. Returns the number of files written (a file written for
  // several pictures counts once). With `written`, entry i tells whether item i's file was
  // written by this run.
  int Run(JobControl& job, std::vector<char>* written = nullptr) const;
  // Makes two batches planned over the same pictures (an album's thumbnails and its large
  // pictures) with one decode per picture, reduced for the larger of the two sizes, on the
  // job's worker threads; each picture's item of `first` is reported before its item of
  // `second`. When the decode cannot be reduced, `second` loads the picture again, so that a
  // worker never holds two full-size pictures. Returns the number of files written; the
  // vectors, when given, tell it per item as Run does.
  static int RunPaired(const PictureBatch& first, const PictureBatch& second, JobControl& job,
                       std::vector<char>* firstWritten = nullptr, std::vector<char>* secondWritten = nullptr);

 private:
  // Steps after the load, on `image` decoded for this batch's size or larger.
  std::string MakeItemFrom(CxImage image, size_t item) const;
  TargetSize Target() const;
  // The items the batch has to make: all but the kept ones.
  int WorkCount() const;
  // Reports a made item to the job (a kept item is not reported); true when this run wrote
  // its file and no later item replaces it.
  bool Report(JobControl& job, size_t item, const std::string& failure) const;

  PictureRecipe recipe_;
  std::string folder_;
  std::vector<PlannedPicture> items_;
};

// Why a batch item was not made.
inline constexpr const char* kUnreadablePictureReason = Messages::tr("the picture cannot be read");
inline constexpr const char* kUnwritableFileReason = Messages::tr("cannot be written: ");
inline constexpr const char* kUnmakableSizeReason = Messages::tr("the picture cannot be made at ");
inline constexpr const char* kNotAFileNameReason = Messages::tr("the name is not a single file name: ");
inline constexpr const char* kOwnSourceReason =
    Messages::tr("the file would replace one of the batch's own pictures: ");

}  // namespace velmor
