/*
 * Turns the picture options of a command line into one source and loads that source into a
 * PictureList. ReadPictureSource also switches settings that hold for the whole run (orientation,
 * colour management, folder order, metadata), so it has to run before any picture is read or
 * written. LoadPictureList handles projects and named files; a folder choice just carries its path
 * for the caller to use.
 */
#include "cli/PictureSources.h"

#include "cli/CommandSupport.h"
#include "core/FolderListing.h"
#include "core/OrderedWorkers.h"
#include "core/PathText.h"
#include "imaging/ColourManagement.h"
#include "imaging/ImageOrientation.h"
#include "imaging/WrittenMetadata.h"
#include "pictures/CTSerialProject.h"
#include "pictures/PictureList.h"
#include "pictures/PictureOperations.h"
#include "pictures/PictureOrder.h"

namespace velmor::cli {

void AddPictureSourceOptions(ArgumentParser& parser) {
  parser.AddOption("project", "FILE", "the pictures of a project file (.vpf), with their adjustments");
  parser.AddOption("folder", "DIR", "the pictures of a folder");
  parser.AddFlag("no-auto-orient", "keep camera photos as stored, not turned upright by their orientation tag");
  parser.AddFlag("no-colour-management",
                 "keep the colour numbers of pictures with a colour profile, not turned into sRGB");
  parser.AddOption("sort", "ORDER",
                   "the order of a folder's pictures: name, or date (taken: the photo's EXIF date, else a date\n"
                   "in the file name, else the file's time; an album's pages follow it) (name)");
  parser.AddOption("metadata", "KEEP",
                   "what written JPEG, PNG and WebP pictures keep of the photos' metadata: credit (artist,\n"
                   "copyright, caption and date taken), all (location included) or none; the orientation is\n"
                   "always written upright and embedded thumbnails are left out (credit)");
}

PictureSourceChoice ReadPictureSource(ArgumentParser& parser, const std::vector<std::string>& files) {
  if (parser.Has("no-auto-orient")) SetAutoOrient(false);
  if (parser.Has("no-colour-management")) SetColourManagement(false);
  const std::vector<std::string> orders = {"name", "date"};
  const std::vector<std::string> keeps = {"credit", "all", "none"};
  // The choice comes back as a position in `orders`, so 1 means "date"; reordering that list would
  // change the meaning of the test.
  SetFolderOrder(parser.Choice("sort", orders, 0) == 1 ? PictureOrder::DateTaken : PictureOrder::Name);
  // The fallback 0 stands for "credit", so the index fits `keeps`. The result of MetadataChoiceOf
  // is dereferenced unchecked, so each word in `keeps` must be one it knows.
  SetWrittenMetadata(*MetadataChoiceOf(keeps[parser.Choice("metadata", keeps, 0)]));
  if (parser.Has("sort") && !parser.Has("folder")) parser.Fail("--sort orders the pictures of --folder only");
  PictureSourceChoice source;
  // The three conditions add up as 0 or 1 each: --project together with --folder gives 2 and is
  // refused. With 0 no problem is recorded and the kind stays None, so a command that needs
  // pictures has to check for that itself.
  const int given = parser.Has("project") + parser.Has("folder") + !files.empty();
  if (given > 1) {
    parser.Fail("give the pictures one way only: --project, --folder or picture files");
  } else if (parser.Has("project")) {
    source.kind = PictureSourceChoice::Kind::Project;
    source.path = parser.Text("project");
  } else if (parser.Has("folder")) {
    source.kind = PictureSourceChoice::Kind::Folder;
    source.path = parser.Text("folder");
  } else if (!files.empty()) {
    source.kind = PictureSourceChoice::Kind::Files;
    source.files = files;
  }
  return source;
}

// A project is read by CTSerialProject straight into `list`. Files are checked in parallel first
// and then added one by one, so one bad file does not keep the others out. A folder choice has no
// `files`, so it adds nothing here and counts as a success.
bool LoadPictureList(const PictureSourceChoice& source, PictureList& list, Prompter& prompter, int workers) {
  if (source.kind == PictureSourceChoice::Kind::Project) {
    CTSerialProject project(list);
    if (project.OpenProject(source.path, prompter)) return true;
    ReportProblem("cannot open the project file " + source.path);
    return false;
  }
  // A batch reads each picture itself, so the list takes the names of the files that will
  // read, without making the preview copies and row icons a window shows.
  std::vector<char> readable(source.files.size(), 0);
  // Each worker writes just the element of its own index, so no lock is needed. That holds because
  // `readable` is a vector of char: a vector<bool> packs neighbours into shared words, and writing
  // those from several threads would be a data race.
  RunOrdered(
      static_cast<int>(source.files.size()), workers,
      [&](int index, int) {
        const std::string& file = source.files[index];
        const ImageFormat format = FormatOfFileName(file);
        // The format is tested first, so a file whose name gives no known format is rejected
        // without being opened.
        readable[index] = format != kFormatUnknown && CxImage::CanLoad(file, format);
      },
      [](int) {});
  // This pass runs on one thread after the checks are done, which keeps both the entries and the
  // messages in the order the files were given.
  std::vector<PictureEntry> entries;
  for (size_t i = 0; i < source.files.size(); ++i) {
    if (readable[i]) {
      entries.push_back(PictureList::NamedEntry(source.files[i]));
    } else {
      ReportProblem("not a picture Velmor can read: " + source.files[i]);
    }
  }
  // Must be worked out before the move below, which leaves `entries` with an unspecified size.
  // With one unreadable file among three, two are appended and the result is false.
  const bool allAdded = entries.size() == source.files.size();
  list.AppendEntries(std::move(entries));
  return allAdded;
}

void ReportPassedOver(const FolderPictures& pictures) {
  for (const std::string& file : pictures.passedOver)
    ReportProblem("passed over, not a picture type Velmor reads: " + file);
}

}  // namespace velmor::cli
