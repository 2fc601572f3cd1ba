#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "core/Messages.h"
#include "imaging/CxImage.h"

namespace velmor {

class JobControl;
class PictureList;
class PreviewBrowser;
class Prompter;
class CTRenamer;
struct ExportPassValues;
struct FolderSettings;
struct LargeImageSettings;
struct NavigationSettings;
struct PictureSource;
struct ThumbnailSettings;
struct SimpleSettings;
struct TableWizardRecords;
struct TagWizardRecords;

// The tags and file names the engine knows.
inline constexpr const char* kAlbumTag = "<velmor_fa>";
inline constexpr const char* kAlbumTitleTag = "<album_title>";
inline constexpr const char* kPreviewPageName = "tmpprv.htm";

// The messages that end a run.
inline constexpr const char* kRunCaption = Messages::tr("Velmor");
inline constexpr const char* kNoDestinationMessage = Messages::tr("Destination folder doesn't exist");
inline constexpr const char* kLinkedFolderMessage = Messages::tr("An album folder is a link to another place: ");
inline constexpr const char* kNoAlbumTagMessage = Messages::tr("No tag <velmor_fa> found. Select different template");
inline constexpr const char* kEmptyFolderMessage = Messages::tr("Selected folder is empty");
inline constexpr const char* kEmptyPictureListMessage = Messages::tr("Picture List is empty");
inline constexpr const char* kSimpleEmptyPictureListMessage = Messages::tr("Picture list is empty");
inline constexpr const char* kPageNameReason = Messages::tr("the page name is not a single file name");
inline constexpr const char* kNoSupportedFormatMessage =
    Messages::tr("Source folder doesn't contain any supported format");

// How the large pages of a run are made: their template, the album folder, and which
// navigation they carry.
struct LargePageRun {
  std::string templatePath;
  std::string destination;
  bool showNavigation = false;
  NavigationKind navigationKind = NavigationKind::None;  // Text or Picture
  bool targetAllowsUp = false;  // the links open in the same window; picture links also need upImagePath
};

// What the last run wrote: thumbnails and large pictures, album pages and large pages.
struct RunTally {
  int picturesWritten = 0;
  int pagesWritten = 0;
};

// The messages of the tag language and the tag run.
inline constexpr const char* kMissingLinkEndMessage = Messages::tr(" Error on page,  '>' expected");
inline constexpr const char* kNoTagsMessage = Messages::tr("No tags found");

// The album engine: turns pictures, the album settings and an HTML template into an album
// folder, and writes the live preview pages that its browser view shows. It keeps the
// working copy of the album settings and the lists of the page or album under construction;
// each run or preview rebuilds the lists it uses and leaves them filled until the next one.
//
// The work is split by job: the template machinery and album folders here, the album page
// table, the large pages, picture export, each run and the previews in files of their own.
class CPrzegladara {
 public:
  static constexpr int kSnapshotWidth = 750;
  static constexpr int kSnapshotHeight = 845;

  // `browser` may be null: previews are then written but not shown, and captures do nothing.
  CPrzegladara(Prompter& prompter, PreviewBrowser* browser);

  // ---- Framework -------------------------------------------------------------------------
  void SetDefaults();
  // The job control that the next runs report progress and failures to and stop on; null
  // (the default) for none. A run reports each page as an item, a page that cannot be
  // written as a failure, and stops between items once the job is cancelled (returning
  // false without a message).
  void SetJob(JobControl* job) { job_ = job; }
  JobControl* Job() const { return job_; }
  // Fills templateLines from the file, without line breaks or empty lines; an unreadable file
  // leaves them empty.
  void ReadTemplate(const std::string& path);
  // True when some template line holds `tag` (given in lower case) in any mix of cases.
  bool TemplateHasTag(const std::string& tag) const;
  // headLines and tailLines become the template before and after the (first) tag of each
  // line that holds it; nothing when no line holds it.
  void SplitAtTag(const std::string& tag);
  // Puts `title` in place of the first "<album_title>" of each head and tail line.
  void ReplaceAlbumTitle(const std::string& title);
  // Writes headLines, outputLines, tailLines, each line followed by CR LF; false when the
  // file cannot be written.
  bool WritePageFile(const std::string& path) const;
  // "images", "images/thumbnails", and as asked "images/largeimages", "images/nav",
  // "largepages" below `destination`, one level each; failures are passed over. False, after
  // saying so, when one is a symbolic link to a folder: the album would be written elsewhere.
  bool MakeAlbumFolders(const std::string& destination, bool large, bool nav) const;
  // thumbnailNames, and largeImageNames when `large` (else empty), from the album's picture
  // folders, in listing order.
  void ListExported(const std::string& destination, bool large);
  // Album pages needed for thumbnailNames at the run's columns x rows.
  int PageCount() const;

  // ---- Album page table ------------------------------------------------------------------
  static std::string HtmlColor(Colour colour);
  // -1 for an empty text, else the number before the "%" (or of the whole text).
  static int ParseSizeText(const std::string& text);
  // The share of one cell of a table size text split into `parts`.
  static std::string CellSizeText(const std::string& text, int parts);
  // outputLines = the table and navigation lines of album page `page` of `pageCount`; with
  // `largePictures` the thumbnails link to their large pages.
  void BuildTableLines(int page, int pageCount, bool largePictures);
  // Makes album page `page` into `destination` from runSettings.templatePath.
  void WriteAlbumPage(int page, int pageCount, const std::string& destination, bool largePictures);

  // ---- Large picture pages ---------------------------------------------------------------
  // The page name of large picture `index`: its title and the album template's extension.
  std::string LargePageName(size_t index) const;
  void WriteLargePage(size_t index, size_t count, const LargePageRun& run);

  // ---- Tag language ----------------------------------------------------------------------
  // Pictures per page of a tag template: N when <pic1> to <picN> all stand in templateLines.
  int CountPictureTags() const;
  // outputLines = templateLines as album page `pageIndex` of `pageCount` with `perPage`
  // pictures. A preview shows the sample picture for every picture tag and replaces only the
  // picture and page number tags; link tags are replaced, and name the large page templates
  // of their pictures, only when `linkLargePages`.
  void SubstitutePageTags(int pageCount, int pageIndex, int perPage, bool preview, bool linkLargePages);
  // outputLines = templateLines (a large page template) for the large page of `pictureIndex`.
  void SubstituteLargeTags(int pictureIndex, int pictureCount);
  // The nearest picture after (`forward`) or before `pictureIndex` with a large page
  // template; -1 when there is none.
  int FindLinkedNeighbour(int pictureIndex, bool forward) const;

  // ---- Tag based run ---------------------------------------------------------------------
  // An album from a tag template; true when it was made, false after a failure message.
  bool GenerateTagAlbum(TagWizardRecords& records, const PictureList& pictures);
  // Album page `pageIndex` of `pageCount` into `destination`, from runSettings.templatePath.
  void WriteTagPage(int pageIndex, int pageCount, int perPage, const std::string& destination, bool linkLargePages);
  // The large page of `pictureIndex` into destination/largepages, from the template its link
  // named (a plain file name in the album template's folder); nothing when no link named one.
  void WriteTagLargePage(int pictureIndex, int pictureCount, const std::string& destination);
  // Writes "tmpprv.htm" beside the album template (the template with the sample picture in
  // its picture tags) and has the browser view show it.
  void RebuildTagPreview();

  // ---- Picture export ------------------------------------------------------------------
  // Exports every picture of `source` with the values of `pass` as one PictureBatch that
  // reports to the job control (when set). False when the source is refused (after its
  // message: a missing folder, an empty list, and in the Simple run a folder without any
  // supported file), when the pass's naming pattern is refused or its overwrite question is
  // answered Cancel, or when the job was cancelled.
  bool ExportPass(const PictureSource& source, ExportPassValues& pass);
  // The thumbnail pass and, when `large` is given, the large picture pass, with one decode
  // per picture for both (PictureBatch::RunPaired); the same files as the two passes one
  // after the other.
  bool ExportPasses(const PictureSource& source, ExportPassValues& thumbnails, ExportPassValues* large);
  // Copies a navigation button picture unchanged into destination/images/nav; a picture of
  // an unsupported type, or one that does not load, is passed over.
  static void CopyButtonPicture(const std::string& path, const std::string& destination);

  // ---- Runs ------------------------------------------------------------------------------
  // Each returns true when the album was made and false after a failure message.
  bool GenerateSimpleAlbum(const SimpleSettings& simple, const PictureList& pictures);
  bool GenerateTableAlbum(TableWizardRecords& records, const PictureList& pictures);

  // ---- Preview pages ---------------------------------------------------------------------
  // Writes "tmpprv.htm" beside the album template (the template with a table of sample
  // pictures) and has the browser view show it.
  void RebuildTablePreview();
  void BuildPreviewTable();
  void NavigatePreview(const std::string& path);
  std::string CurrentPreviewUrl() const;
  // Draws what the browser view shows into the snapshot of runSettings.albumKind.
  void CapturePreview();
  // The program's start page, shown before any preview.
  void ShowStartPage();
  const CxImage& Snapshot(AlbumKind kind) const;
  static CxImage StartSnapshot();

  // ---- State -----------------------------------------------------------------------------
  AlbumRunSettings runSettings;
  std::vector<std::string> templateLines;
  std::vector<std::string> headLines;
  std::vector<std::string> tailLines;
  std::vector<std::string> outputLines;
  std::vector<std::string> largeImageNames;  // file names in album order
  std::vector<std::string> thumbnailNames;   // file names in album order; entry k is picture k
  std::vector<std::string> pageNames;        // entry k is album page k
  std::vector<std::string> largePageTemplates;
  RunTally lastRun;

 private:
  // The job's count of items done and of failures at one moment of a run.
  struct JobMark {
    int done = 0;
    size_t failures = 0;
  };

  // Tells a message that ends a run; returns false for the run to return.
  bool Refuse(const char* message);
  bool SourceAccepted(const PictureSource& source);

  // ---- Job control of a run (RunJob.cpp) ----
  // True once the run's job control asks the run to stop.
  bool Cancelled() const;
  JobMark MarkJob() const;
  // The pictures written since `mark`: the items done then less those that failed.
  int ItemsWrittenSince(const JobMark& mark) const;
  // Writes the pages called `names` as items of the job, `writePage(i)` writing page i;
  // false when the job was cancelled before the last one.
  bool WriteRunPages(const std::vector<std::string>& names, const std::function<void(size_t)>& writePage);
  // Counts a page written to `path`, or reports to the job that it could not be written.
  void ReportPage(const std::string& path, bool written);
  std::vector<std::string> LargePageNames() const;

  // The run's columns and rows, below 1 taken as 1 so that no page count divides by zero.
  int LayoutColumns() const;
  int LayoutRows() const;
  int PicturesPerPage() const { return LayoutColumns() * LayoutRows(); }
  // The text after the last "." of the album template's file name.
  std::string TemplateExtension() const;
  // The thumbnail pass, the large picture pass and the button copies of a Table or Tag run.
  bool ExportRunPictures(const FolderSettings& folders, ThumbnailSettings& thumbnails, LargeImageSettings& largeImages,
                         const NavigationSettings& navigation, const PictureList& pictures);
  // pageNames from the page naming pattern, whose counters are left as they were.
  void NamePages(CTRenamer& pageNaming, int pageCount);
  // False, reporting the page to the job control, when the name of page `page` is not a
  // single file name (a pattern's custom text holding "/", or "." or ".."): it is not written.
  bool PageNameUsable(int page);
  // The table tag and the cell tag shared by album pages and the preview.
  std::string TableTag() const;
  std::string CellTag(int columns, int rows) const;
  std::string PictureLine(size_t index, bool largePictures) const;
  void AddPageNavigation(int page, int pageCount);
  void AddLargeNavigation(size_t index, size_t count, const LargePageRun& run, std::vector<std::string>& lines) const;
  // The album page that holds picture `index`; empty when the album has no page.
  std::string PageHolding(size_t index) const;
  // The passes of SubstitutePageTags that go by picture number.
  void ReplacePictureTags(int firstPicture, bool preview);
  void ReplaceLinkTags(int pageIndex, int perPage);
  // Writes outputLines alone to `path`; false when the file cannot be written.
  bool WriteWholePage(const std::string& path);

  Prompter& prompter_;
  PreviewBrowser* browser_;
  JobControl* job_ = nullptr;
  std::array<CxImage, 3> previewSnapshot_;
};

}  // namespace velmor
