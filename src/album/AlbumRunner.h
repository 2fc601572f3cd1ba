#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "album/AlbumOutcome.h"
#include "album/AlbumPictureFacts.h"
#include "album/AlbumSettings.h"
#include "album/PictureRecord.h"
#include "core/Messages.h"

namespace velmor {

class JobControl;
class PictureBatch;
class PictureList;
class Prompter;
class CTRenamer;
struct ExportPassValues;
struct FolderSettings;
struct LargeImageSettings;
struct NavigationSettings;
struct PictureSource;
struct SourcePicture;
struct ThumbnailSettings;
struct SimpleSettings;
struct SimpleWizardRecords;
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
// The most rows, and the most columns, an album page can have: more would only be empty cells.
inline constexpr int32_t kMostTableCells = 10000;
// "A table of R rows and C columns is more than an album page can hold (at most 10000 of each)".
std::string OversizedTableMessage(int32_t rows, int32_t columns);
// The most rows and columns a preview draws; the preview pane shows far fewer.
inline constexpr int32_t kMostPreviewCells = 100;
// "The folder <folder> cannot be written: <reason>", told before any picture is tried.
std::string UnwritableFolderMessage(const std::string& folder, const std::string& reason);

// How the large pages of a run are made: their template, the album folder, and which
// navigation they carry.
struct LargePageRun {
  std::string templatePath;
  std::string destination;
  bool showNavigation = false;
  NavigationKind navigationKind = NavigationKind::None;  // Text or Picture
  bool targetAllowsUp = false;  // the links open in the same window; picture links also need upImagePath
};

// What a run wrote: thumbnails and large pictures, album pages and large pages.
struct RunTally {
  int picturesWritten = 0;
  int pagesWritten = 0;
};

// The messages of the tag language and the tag run.
inline constexpr const char* kMissingLinkEndMessage = Messages::tr(" Error on page,  '>' expected");
inline constexpr const char* kNoTagsMessage = Messages::tr("No tags found");

// ---- The runs ---------------------------------------------------------------------------
// An album run is one call: the wizard's records (its run settings are made from them by the
// wizard's own function, TableRunSettings and so on), the pictures and the job go in; the
// outcome comes out. Each run has a runner of its own, so nothing of one run reaches the
// next. A refusal is told through `prompter` and ends the run with nothing made; the job's
// failures (pictures and pages that could not be read or written, each named once) and its
// cancel are in the outcome. A made album has its first page whenever it has pictures.
AlbumOutcome RunSimpleAlbum(const SimpleWizardRecords& records, const PictureList& pictures, Prompter& prompter,
                            JobControl& job);
AlbumOutcome RunTableAlbum(const TableWizardRecords& records, const PictureList& pictures, Prompter& prompter,
                           JobControl& job);
AlbumOutcome RunTagAlbum(const TagWizardRecords& records, const PictureList& pictures, Prompter& prompter,
                         JobControl& job);

// What one run, or one preview page, fills: the page machinery over one set of run settings
// that never changes while it works, the template lines and the lists of the album under
// construction. The work is split by job: the template machinery and album folders here, the
// album page table, the large pages, picture export, each run and the preview pages in files
// of their own.
class AlbumRunner {
 public:
  // `job` may be null: nothing is then reported and nothing stops the work.
  AlbumRunner(Prompter& prompter, AlbumRunSettings settings, JobControl* job = nullptr);
  AlbumRunner(const AlbumRunner&) = delete;
  AlbumRunner& operator=(const AlbumRunner&) = delete;

  // ---- Template machinery ----------------------------------------------------------------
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
  // "largepages" below `destination`, one level each; failures are passed over.
  // False, after saying so, when one is a symbolic link to a folder: the album would be
  // written elsewhere.
  bool MakeAlbumFolders(const std::string& destination, bool large, bool nav);
  // The first of those folders (and `destination` itself) that a file cannot be made in, with
  // the reason; empty when every one can be written. A probe file is made and removed.
  static std::pair<std::string, std::string> UnwritableAlbumFolder(const std::string& destination, bool large,
                                                                   bool nav);
  // Removes the program's own temporary files (".velmor-" and six characters) from the
  // album's folders that are older than this runner: what a run that was killed left behind.
  void RemoveStaleTemporaries(const std::string& destination, bool large, bool nav) const;
  // thumbnailNames, and largeImageNames when `large` (else empty), from the album's picture
  // folders, in listing order (InDateOrder); the program's own temporary files and the
  // high-density copies ("name@2x.ext" beside "name.ext") are passed over.
  void ListExported(const std::string& destination, bool large);
  // The pictures of one of those folders in listing order, or in the order the photos were
  // taken when the run's folder was put in that order (SetFolderOrder).
  std::vector<std::string> InDateOrder(const std::string& folder) const;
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
  // Makes album page `page` into `destination` from the run's template.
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
  // Album page `pageIndex` of `pageCount` into `destination`, from the run's template.
  void WriteTagPage(int pageIndex, int pageCount, int perPage, const std::string& destination, bool linkLargePages);
  // The large page of `pictureIndex` into destination/largepages, from the template its link
  // named (a plain file name in the album template's folder); nothing when no link named one.
  void WriteTagLargePage(int pictureIndex, int pictureCount, const std::string& destination);

  // ---- Picture export ------------------------------------------------------------------
  // Exports every picture of `source` with the values of `pass` as one PictureBatch that
  // reports to the job control (when set). After UsePictureRecord the pictures whose files
  // are unchanged are kept as they are, and the album's record is replaced afterwards, a
  // cancelled pass's too. False when the source is refused (after its
  // message: a missing folder, an empty list, and in the Simple run a folder without any
  // supported file), when the pass's naming pattern is refused or its overwrite question is
  // answered Cancel, or when the job was cancelled.
  bool ExportPass(const PictureSource& source, ExportPassValues& pass);
  // The thumbnail pass and, when `large` is given, the large picture pass, with one decode
  // per picture for both (PictureBatch::RunPaired); the same files as the two passes one
  // after the other.
  bool ExportPasses(const PictureSource& source, ExportPassValues& thumbnails, ExportPassValues* large);
  // From now on the passes keep the unchanged pictures of the album in `destination` (none
  // when `rebuildAll`) and leave it the record of this run's pictures.
  void UsePictureRecord(const std::string& destination, bool rebuildAll);
  // Copies a navigation button picture unchanged into destination/images/nav; a picture of
  // an unsupported type, or one that does not load, is passed over.
  static void CopyButtonPicture(const std::string& path, const std::string& destination);
  // The button pictures at `paths` into the album; a copy that would replace one of the
  // pictures of `source` is not made and is reported to the job.
  void CopyButtons(const std::vector<std::string>& paths, const std::string& destination, const PictureSource& source);

  // ---- Picture tags and markup (PictureTags.cpp) -----------------------------------------
  // The facts of the album picture file at `path`, read once per runner.
  const AlbumPictureFacts& FactsOf(const std::string& path) const;
  // Replaces the album page picture tags of `lines` (<picwidth1>, <piccaption1>, ...): number
  // n is album picture firstPicture + n - 1 for n up to `perPage`, empty text beyond the
  // album's pictures; in a preview every number is the sample picture.
  void ReplacePagePictureTags(std::vector<std::string>& lines, int firstPicture, int perPage, bool preview) const;
  // Replaces the large page tags of `lines` (<largewidth>, <largecaption>, ...) with those of
  // large picture `index`.
  void ReplaceLargePictureTags(std::vector<std::string>& lines, size_t index) const;
  // What the modern picture markup adds to the <img> of the album picture at `path` (below
  // the album folder) on a page that reaches the album folder by `fromPage`: width, height,
  // alt, the high-density srcset when the copy is there, and lazy loading when asked; empty
  // text while the markup is off.
  std::string ModernAttributes(const std::string& path, const std::string& fromPage, bool lazy) const;
  // Width, height and `alt` of a navigation button at `path` below the album folder, likewise.
  std::string ButtonAttributes(const std::string& path, const std::string& alt) const;

  // ---- Preview pages ---------------------------------------------------------------------
  // outputLines = a table of sample pictures at the run settings' layout, with the
  // navigation table they ask for.
  void BuildPreviewTable();
  // The table preview (the template with the sample table in place of the album tag) and the
  // tag preview (the template with the sample picture in its picture tags) into `path`;
  // false when there is no template or the page cannot be written.
  bool WriteTablePreviewPage(const std::string& path);
  bool WriteTagPreviewPage(const std::string& path);

  // ---- The runs (one per runner) ---------------------------------------------------------
  // Each returns true when the run went to its end and false after a refusal message or a
  // cancel; `tally` and the lists say what it wrote.
  bool GenerateSimpleAlbum(SimpleSettings& simple, const PictureList& pictures);
  bool GenerateTableAlbum(TableWizardRecords& records, const PictureList& pictures);
  bool GenerateTagAlbum(TagWizardRecords& records, const PictureList& pictures);
  // What the run into `destination` came to, `ended` as its Generate function returned: made
  // when it went to its end and wrote its first page (or had no page to write); the job's
  // failures with each item named once.
  AlbumOutcome Outcome(const std::string& destination, bool ended) const;

  // ---- State -----------------------------------------------------------------------------
  std::vector<std::string> templateLines;
  std::vector<std::string> headLines;
  std::vector<std::string> tailLines;
  std::vector<std::string> outputLines;
  std::vector<std::string> largeImageNames;  // file names in album order
  std::vector<std::string> thumbnailNames;   // file names in album order; entry k is picture k
  std::vector<std::string> pageNames;        // entry k is album page k
  std::string firstPage;                     // the path of album page 0 once written
  std::vector<std::string> largePageTemplates;
  RunTally tally;
  // The photo each picture file of this run was made from, by the file's path: where the
  // picture tags take caption, date and camera from; `order` is the photo's place in the run.
  struct ExportedFrom {
    std::string path;
    std::string title;
    int order = 0;
  };
  std::map<std::string, ExportedFrom> exportedFrom;

 private:
  // The job's count of items done and of failures at one moment of a run.
  struct JobMark {
    int done = 0;
    size_t failures = 0;
  };

  // Tells a message that ends a run; returns false for the run to return.
  bool Refuse(const std::string& message);
  bool SourceAccepted(const PictureSource& source);
  // Tells which album folder cannot be written; false then.
  bool AlbumFoldersWritable(const std::string& destination, bool large, bool nav);
  // Tells that the run settings' rows or columns are more than a page can hold; false then.
  bool TableSizeUsable();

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
  int PicturesPerPage() const;
  // The text after the last "." of the album template's file name.
  std::string TemplateExtension() const;
  // Replaces the album's picture record with what this run's passes remembered.
  void SavePictureRecord();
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
  // The cell line of album picture `index`; `lazy` for a picture below the page's first row.
  std::string PictureLine(size_t index, bool largePictures, bool lazy) const;
  void AddPageNavigation(int page, int pageCount);
  void AddLargeNavigation(size_t index, size_t count, const LargePageRun& run, std::vector<std::string>& lines) const;
  // The album page that holds picture `index`; empty when the album has no page.
  std::string PageHolding(size_t index) const;
  // The passes of SubstitutePageTags that go by picture number.
  void ReplacePictureTags(int firstPicture, bool preview);
  void ReplaceLinkTags(int pageIndex, int perPage);
  // Writes outputLines alone to `path`; false when the file cannot be written.
  bool WriteWholePage(const std::string& path);
  // Notes the source of every file `batch` makes (exportedFrom).
  void RememberSources(const PictureBatch& batch);
  // The high-density copy of `pass`, when it asks for one, over `pictures`.
  bool ExportHighDensity(const std::vector<SourcePicture>& pictures, const ExportPassValues& pass);

 public:
  // The run settings, fixed when the runner is made (public for the page machinery's tests).
  AlbumRunSettings runSettings;

 private:
  Prompter& prompter_;
  JobControl* job_ = nullptr;
  std::filesystem::file_time_type started_;  // when the runner was made
  std::string albumFolder_;                  // the album ListExported read
  mutable std::map<std::string, AlbumPictureFacts> factsRead_;
  PictureRecord pictureRecord_;
};

}  // namespace velmor
