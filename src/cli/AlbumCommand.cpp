// velmor-cli album simple|table|tag: the Finish of each album wizard, with the wizard's
// records taken from a wizard settings file and the common values from options.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "album/AlbumRunner.h"
#include "album/WizardRecords.h"
#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/PictureSources.h"
#include "cli/TerminalJob.h"
#include "cli/TerminalPrompter.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "library/CTTempLibrary.h"
#include "pictures/PictureList.h"
#include "wizards/AlbumFinish.h"
#include "wizards/CTSerialWizard.h"
#include "wizards/LibraryChoice.h"

namespace velmor::cli {

namespace {

// RunAlbumCommand accepts only these words and, after testing for "simple" and "table", treats the
// remaining one as "tag". A further kind therefore needs its own branch there, as well as in
// MakeParser.
const std::vector<std::string> kKinds = {"simple", "table", "tag"};
// The order must follow the values of NavigationKind, because ReadArguments casts the result of
// the choice straight to that enum.
const std::vector<std::string> kNavigationWords = {"none", "text", "picture"};

const char* const kOverview =
    "Usage: velmor-cli album simple|table|tag [options] (--folder DIR | --project FILE | PICTURE...)\n"
    "\n"
    "Makes an HTML album in the destination folder, as the wizard of the same name does on Finish:\n"
    "  simple   one look for every album: a library template (or a template file), rows, columns,\n"
    "           large pictures on or off\n"
    "  table    every value of the Table Based wizard\n"
    "  tag      a template laid out with tags (<pic1>, <link1:page.htm>, <navnext>, ...)\n"
    "The values without an option come from a wizard settings file (--settings FILE.vws) or are\n"
    "the wizard's defaults.\n"
    "\n"
    "Picture tags, in every kind of template. On album pages, N is the picture's number on the page\n"
    "(its thumbnail); on large pages, the page's large picture:\n"
    "  <picwidthN> <picheightN>     <largewidth> <largeheight>   size in pixels\n"
    "  <piccaptionN>                <largecaption>               caption from the photo's metadata\n"
    "  <picdateN>                   <largedate>                  date taken\n"
    "  <piccameraN>                 <largecamera>                camera\n"
    "  <picaltN>                    <largealt>                   alt text: the caption, else the file's title\n"
    "  <picsrcsetN>                 <largesrcset>                srcset with the picture at twice the size\n"
    "                                                            (name@2x.ext, made with --high-density)\n"
    "Texts are HTML-escaped; a tag of a picture the page does not have gives empty text.\n"
    "Made again into the same folder, an album keeps every picture whose source and settings are\n"
    "unchanged since the last run there and writes only the others; its pages are always written.\n"
    "--full rebuilds every picture.\n"
    "\n"
    "Run 'velmor-cli album simple --help' (or table, tag) for the options.\n";

// What the command line says about the album; values not given stay as the settings say.
struct AlbumArguments {
  std::string kind;
  PictureSourceChoice source;
  // Unset is not the same as empty: DestinationAgreed uses it to tell a folder given with --dest
  // from one that came out of the settings file.
  std::optional<std::string> destination;
  // For this and the next three texts, empty stands for "not given".
  std::string templatePath;
  std::string libraryTemplate;
  std::string title;
  std::string settingsPath;
  std::optional<int32_t> rows;
  std::optional<int32_t> columns;
  // Has three states: true for --large, false for --no-large, and unset to keep what the settings
  // say.
  std::optional<bool> large;
  std::optional<NavigationKind> navigation;
  // This flag and the next two can only switch something on. When they are false the run functions
  // leave the record as it is, so a value of 1 from the settings file stays.
  bool modernMarkup = false;
  bool highDensity = false;
  bool full = false;  // rebuild every picture
  int jobs = 0;       // pictures made at once; 0 for one per hardware thread
};

// Everything a run works on: the wizards' records and the picture list.
struct AlbumJob {
  explicit AlbumJob(TerminalPrompter& prompter) : prompter(prompter) {}

  // Held by reference, so the prompter must outlive the job; RunAlbumCommand declares it first for
  // that reason.
  TerminalPrompter& prompter;
  int jobs = 0;
  // Filled by TakeSource for a project or for single files only; a folder source travels as a path
  // in the wizard's record instead.
  PictureList pictures;
  // All three record sets exist whatever the kind, because LoadSettings hands all of them to the
  // settings loader. The run function then works on just one of them.
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
};

// Builds the options for one kind of album. ReadArguments asks for every option regardless of
// kind, so it relies on an option that is not declared here reading as not given.
ArgumentParser MakeParser(const std::string& kind) {
  ArgumentParser parser("album " + kind, "[options] (--folder DIR | --project FILE | PICTURE...)",
                        kind == "simple"
                            ? "Makes a Simple album: fixed picture sizes and look, a table of rows x columns."
                        : kind == "table" ? "Makes a Table Based album with every value of the Table Based wizard."
                                          : "Makes a Tag Based album: pages laid out by the tags of the template.");
  parser.AddOption("dest", "DIR", "the album folder (made when missing)");
  AddPictureSourceOptions(parser);
  AddJobsOption(parser);
  parser.AddFlag("full",
                 "rebuild every picture (without it, the pictures whose source and settings are unchanged\n"
                 "since the last run into the folder are kept as they are)");
  parser.AddOption("template", "FILE", "the album template");
  // RunTag reads neither a library template nor a title, so the tag album does not offer them.
  if (kind != "tag") {
    parser.AddOption("library-template", "NAME", "a template of the library by name (see 'velmor-cli library list')");
    parser.AddOption("title", "TEXT", "the album title, in place of <album_title>");
  }
  parser.AddOption("settings", "FILE", "a wizard settings file (.vws) with the wizard's other values");
  parser.AddSection("Common values (over the settings file)");
  if (kind != "tag") {
    parser.AddOption("rows", "N", "rows of the table on each page");
    parser.AddOption("columns", "N", "columns of the table on each page");
  }
  parser.AddFlag("large", "make large pictures and their pages");
  parser.AddFlag("no-large", "make thumbnails only");
  if (kind != "tag") {
    parser.AddFlag("modern-markup", "width, height, alt text and lazy loading on the pictures of the pages");
  }
  // SimpleSettings has no high-density field, so there is nothing this flag could set for a simple
  // album.
  if (kind != "simple") {
    parser.AddFlag("high-density", "also thumbnails and large pictures at twice the size (name@2x.ext)");
  }
  if (kind == "table") parser.AddOption("navigation", "KIND", "none, text or picture links between pages");
  if (kind == "tag") {
    parser.AddOption("navigation", "KIND",
                     "none, text or picture: picture copies the button pictures (the settings file's, else\n"
                     "Velmor's own) into images/nav for the template to use");
  }
  if (kind == "simple") {
    parser.AddEpilogue(
        "Example:\n"
        "  velmor-cli album simple --folder holiday --dest holiday-album --library-template 'Light Album' \\\n"
        "      --title 'Summer 2024' --rows 3 --columns 4 --large\n");
  } else if (kind == "table") {
    parser.AddEpilogue(
        "Example:\n"
        "  velmor-cli album table --project holiday.vpf --dest holiday-album --template site/album.htm \\\n"
        "      --settings holiday.vws --navigation text\n");
  } else {
    parser.AddEpilogue(
        "Example:\n"
        "  velmor-cli album tag --folder holiday --dest holiday-album --template site/tags.htm --navigation picture\n");
  }
  return parser;
}

// Only collects values and checks which options go together; no record is touched here. A conflict
// is noted with parser.Fail and reading goes on, so the caller must test parser.Failed() before
// using the result.
AlbumArguments ReadArguments(ArgumentParser& parser, const std::string& kind) {
  AlbumArguments arguments;
  arguments.kind = kind;
  arguments.source = ReadPictureSource(parser, parser.Operands());
  arguments.jobs = ReadJobs(parser);
  arguments.full = parser.Has("full");
  if (parser.Has("dest")) arguments.destination = parser.Text("dest");
  arguments.templatePath = parser.Text("template");
  arguments.libraryTemplate = parser.Text("library-template");
  arguments.title = parser.Text("title");
  arguments.settingsPath = parser.Text("settings");
  if (parser.Has("template") && parser.Has("library-template")) {
    parser.Fail("give either --template or --library-template");
  }
  // The optional is filled only when the option is present. With --rows 3 alone, columns stays
  // unset and the count from the settings file or the defaults remains in force.
  if (parser.Has("rows")) arguments.rows = parser.Number("rows", 1, 1, 10000);
  if (parser.Has("columns")) arguments.columns = parser.Number("columns", 1, 1, 10000);
  if (parser.Has("large") && parser.Has("no-large")) parser.Fail("give either --large or --no-large");
  // Once either flag is present, Has("large") alone gives the answer: --no-large makes it false.
  // With neither flag the optional stays unset.
  if (parser.Has("large") || parser.Has("no-large")) arguments.large = parser.Has("large");
  arguments.modernMarkup = parser.Has("modern-markup");
  arguments.highDensity = parser.Has("high-density");
  if (parser.Has("navigation")) {
    arguments.navigation = static_cast<NavigationKind>(parser.Choice("navigation", kNavigationWords, 0));
  }
  return arguments;
}

// The picture source into the run's record: a folder by its path, a project or files through
// the picture list. Nothing given keeps what the settings file said.
bool TakeSource(const AlbumArguments& arguments, AlbumJob& job, SourceKind& kind, std::string& folder) {
  switch (arguments.source.kind) {
    case PictureSourceChoice::Kind::None:
      return true;
    case PictureSourceChoice::Kind::Folder:
      kind = SourceKind::Folder;
      folder = arguments.source.path;
      // Tells about the passed-over files of the folder before the album is started; the result
      // does not depend on it.
      ReportPassedOver(PictureFilesOf(folder));
      return true;
    case PictureSourceChoice::Kind::Project:
    case PictureSourceChoice::Kind::Files:
      kind = SourceKind::PictureList;
      return LoadPictureList(arguments.source, job.pictures, job.prompter, arguments.jobs);
  }
  // Each case above returns, so only a value outside the listed kinds gets here.
  return false;
}

// Must run before the options are applied, since loading writes into the same records and would
// overwrite them. An empty path counts as success and leaves the wizards' defaults in place.
bool LoadSettings(const std::string& path, AlbumJob& job) {
  if (path.empty()) return true;
  switch (CTSerialWizard(job.simple, job.table, job.tag).LoadWizardSettings(path, job.prompter)) {
    case CTSerialWizard::LoadResult::Loaded:
      return true;
    case CTSerialWizard::LoadResult::NothingToLoad:
      ReportProblem("cannot read the wizard settings file " + path + " (missing, unreadable or empty)");
      return false;
    // Nothing is printed here, unlike in the case above; the loader was given the prompter.
    // Returning false keeps partly loaded records from being used for an album.
    case CTSerialWizard::LoadResult::Incomplete:
      return false;
  }
  return false;
}

// The library dialog's OK for the template called `name`: the choice, or nothing after the
// reason was told.
std::optional<LibraryTemplateChoice> ChooseFromLibrary(const std::string& name, const std::string& title) {
  CTTempLibrary library(DataFolder());
  if (!OpenLibrary(library)) return std::nullopt;
  const int index = library.Find(name);
  // A negative index means that no template has this name; it must not reach LibraryChoiceOf.
  if (index < 0) {
    ReportProblem("the library has no template named \"" + name + "\" (see 'velmor-cli library list')");
    return std::nullopt;
  }
  // The returned choice holds its own strings, so it stays valid after the local library object is
  // gone.
  return LibraryChoiceOf(library, index, title);
}

// A template that cannot be read is refused before anything is written: the run would make
// pages without it. Empty paths are left to the wizard's own checks.
bool TemplatesReadable(const std::vector<std::string>& paths) {
  // Stops at the first path that fails, so at most one template is reported per run.
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    // The descriptor serves only as the test for a readable regular file. It is closed straight
    // away, so none stays open from one path to the next.
    const int fd = OpenRegularFile(path);
    if (fd >= 0) {
      ::close(fd);
      continue;
    }
    ReportProblem("cannot read the template " + path + " (missing, unreadable or not a file)");
    return false;
  }
  return true;
}

// The album folder named by a settings file (only the Simple wizard's is stored) is used only
// when the user agrees (--yes): a received settings file could point an album anywhere.
// Given by --dest, it is taken as is.
bool DestinationAgreed(const AlbumArguments& arguments, const std::string& destination, TerminalPrompter& prompter) {
  // With --dest there is nothing to ask, and an empty folder gives nothing to agree to; the second
  // case passes on to the wizard's Finish.
  if (arguments.destination || destination.empty()) return true;
  return prompter.ask("The settings file " + arguments.settingsPath + " puts the album into " + destination +
                          " (no --dest given). Write it there?",
                      "Velmor");
}

// Runs a wizard's Finish with the progress bar and Ctrl+C, prints the album's first page and
// tells what could not be written.
int Finish(AlbumJob& job, const std::string& destination,
           AlbumOutcome (*finish)(AlbumJob& job, const AlbumFinishContext& context)) {
  // Has to stay alive during the finish call, because the context passed there uses its Control().
  TerminalJob terminal(job.prompter, "Making the album");
  terminal.Control().SetWorkers(job.jobs);
  const AlbumOutcome outcome = finish(job, {job.pictures, job.prompter, terminal.Control(), DataFolder()});
  // What an interrupted album holds: its pictures and pages written, not the items started.
  if (outcome.cancelled) return terminal.ReportInterruptedWith(AlbumUnfinishedMessage(outcome));
  // No album was made. Without recorded failures nothing is printed here, but the exit status
  // still says that it failed.
  if (!outcome.made) {
    if (!outcome.failures.empty()) ReportProblem(AlbumFailureReport(outcome));
    return kExitFailure;
  }
  // An album can be made and still have no first page; the folder is then named, as there is no
  // page path to print.
  if (outcome.firstPage.empty()) {
    std::printf("Album made in %s (no pages: no pictures)\n", destination.c_str());
  } else {
    std::printf("%s\n", outcome.firstPage.c_str());
  }
  // An album that was made may still have items that failed. Its page path has been printed by
  // then, the report follows, and the exit status is a failure although the folder holds an album.
  if (outcome.Clean()) return kExitSuccess;
  ReportProblem(AlbumFailureReport(outcome));
  return kExitFailure;
}

// Lays the options over the loaded settings, settles the template, does the checks and only then
// starts the Finish. The settings are already in `job` at this point, so each option that is given
// wins over the file.
int RunSimple(const AlbumArguments& arguments, AlbumJob& job) {
  SimpleSettings& simple = job.simple.simple;
  if (!TakeSource(arguments, job, simple.sourceKind, simple.sourceFolder)) return kExitFailure;
  if (arguments.destination) simple.destinationFolder = *arguments.destination;
  if (arguments.rows) simple.rows = *arguments.rows;
  if (arguments.columns) simple.columns = *arguments.columns;
  if (arguments.large) simple.useLargePreview = *arguments.large ? 1 : 0;
  if (arguments.modernMarkup) simple.modernMarkup = 1;
  if (arguments.full) simple.rebuildAll = 1;
  // Meant for values from the settings file, since these never went through the option parser: a
  // stored row count of 0 becomes 1. The returned flag is of use to a wizard page and is ignored
  // here.
  ApplyLowerBounds(simple);

  if (!arguments.libraryTemplate.empty()) {
    const auto choice = ChooseFromLibrary(arguments.libraryTemplate, arguments.title);
    if (!choice) return kExitFailure;
    // Sets both template paths, the library name and the title, which is why the title is assigned
    // separately only in the other branch.
    ApplyLibraryChoice(*choice, simple);
  } else {
    if (!arguments.templatePath.empty()) UseSimpleTemplateFile(simple, arguments.templatePath);
    // The title is not kept in the settings file, so without --title it is simply empty.
    simple.albumTitle = arguments.title;
  }
  // Only the value 1 counts as on; any other number in the record is taken as off.
  const bool large = simple.useLargePreview == 1;
  // The large template matters only with large pictures. Otherwise an empty path takes its place,
  // which TemplatesReadable skips, so an unreadable leftover path does not stop the run.
  if (!TemplatesReadable({simple.templatePath, large ? simple.largeTemplatePath : ""})) return kExitBadArguments;
  // Asked after the template check, so that the user is not questioned about a run that would be
  // refused anyway, and before Finish, so that a refusal starts no album.
  if (!DestinationAgreed(arguments, simple.destinationFolder, job.prompter)) return kExitFailure;
  return Finish(job, simple.destinationFolder, [](AlbumJob& job, const AlbumFinishContext& context) {
    return FinishSimpleAlbum(job.simple, context);
  });
}

// Follows the same order as RunSimple, but spreads the options over several records: folders,
// table, thumbnails, large images and navigation.
int RunTable(const AlbumArguments& arguments, AlbumJob& job) {
  TableWizardRecords& records = job.table;
  if (!TakeSource(arguments, job, records.folders.sourceKind, records.folders.sourceFolder)) return kExitFailure;
  if (arguments.destination) records.folders.destinationFolder = *arguments.destination;
  if (arguments.rows) records.table.rows = *arguments.rows;
  if (arguments.columns) records.table.columns = *arguments.columns;
  if (arguments.large) records.largeImages.useLargeImages = *arguments.large ? 1 : 0;
  if (arguments.navigation) records.navigation.navigationKind = *arguments.navigation;
  if (arguments.modernMarkup) records.table.modernMarkup = 1;
  // Both picture records get the flag, because each has its own and the option covers thumbnails
  // and large pictures together.
  if (arguments.highDensity) records.thumbnails.highDensity = records.largeImages.highDensity = 1;
  if (arguments.full) records.folders.rebuildAll = 1;
  // Each record has its own overload, and the sizes and border widths have no option here, so a
  // value below 1 from the settings file is raised at this point.
  ApplyLowerBounds(records.table);
  ApplyLowerBounds(records.thumbnails);
  ApplyLowerBounds(records.largeImages);

  if (!arguments.libraryTemplate.empty()) {
    const auto choice = ChooseFromLibrary(arguments.libraryTemplate, arguments.title);
    if (!choice) return kExitFailure;
    ApplyLibraryChoice(*choice, records);
    // ApplyLibraryChoice does not touch this flag, so it is set here to match the template path
    // just written.
    records.table.templateFromLibrary = 1;
  } else {
    // Without --template both the path and the flag keep what the settings file said, so the two
    // still belong together.
    if (!arguments.templatePath.empty()) {
      records.table.templatePath = arguments.templatePath;
      records.table.templateFromLibrary = 0;
    }
    records.table.albumTitle = arguments.title;
  }
  // True only when large pictures are on and their pages do not share the album template. With the
  // wizard's defaults sameAsThumbnailTemplate is 1, so this is false and just the table template
  // is checked.
  const bool ownLargeTemplate =
      records.largeImages.useLargeImages == 1 && records.largePage.sameAsThumbnailTemplate != 1;
  if (!TemplatesReadable({records.table.templatePath, ownLargeTemplate ? records.largePage.templatePath : ""})) {
    return kExitBadArguments;
  }
  // No question about the folder is needed as in RunSimple: this wizard's destination is not
  // stored in the settings file, so it comes from --dest or is empty.
  return Finish(job, records.folders.destinationFolder,
                [](AlbumJob& job, const AlbumFinishContext& context) { return FinishTableAlbum(job.table, context); });
}

// Takes no rows, columns, title or library template, because the layout comes from the tags in the
// template.
int RunTag(const AlbumArguments& arguments, AlbumJob& job) {
  TagWizardRecords& records = job.tag;
  if (!TakeSource(arguments, job, records.folders.sourceKind, records.folders.sourceFolder)) return kExitFailure;
  if (arguments.destination) records.folders.destinationFolder = *arguments.destination;
  if (arguments.large) records.largeImages.useLargeImages = *arguments.large ? 1 : 0;
  // The Tag Based wizard never shows this record, but its run reads it, so the option and the
  // settings file are the ways to set it.
  if (arguments.navigation) records.navigation.navigationKind = *arguments.navigation;
  if (arguments.highDensity) records.thumbnails.highDensity = records.largeImages.highDensity = 1;
  if (arguments.full) records.folders.rebuildAll = 1;
  ApplyLowerBounds(records.thumbnails);
  ApplyLowerBounds(records.largeImages);
  if (!arguments.templatePath.empty()) records.tagTemplate.templatePath = arguments.templatePath;

  // There is one path to check, as this wizard's large page record keeps its constructor values
  // and no option sets a template there.
  if (!TemplatesReadable({records.tagTemplate.templatePath})) return kExitBadArguments;
  return Finish(job, records.folders.destinationFolder,
                [](AlbumJob& job, const AlbumFinishContext& context) { return FinishTagAlbum(job.tag, context); });
}

}  // namespace

// Takes the kind from the first argument and parses the rest with the parser for that kind. The
// steps run from cheap to costly: arguments are checked first, then the settings file is loaded,
// and only then does a run function look at pictures and templates.
int RunAlbumCommand(const std::vector<std::string>& arguments) {
  // Without arguments the kind is empty, which fails the lookup below and leads to the message
  // asking for a kind.
  const std::string kind = arguments.empty() ? "" : arguments.front();
  if (kind == "--help" || kind == "-h") {
    std::fputs(kOverview, stdout);
    return kExitSuccess;
  }
  // Getting past this test also proves that `arguments` is not empty, which the `begin() + 1`
  // further down depends on.
  if (std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end()) {
    // The same overview that --help prints to standard output goes to standard error here,
    // together with the reason.
    std::fprintf(stderr, "velmor-cli album: %s\n\n%s",
                 kind.empty() ? "give the kind of album" : ("unknown kind of album '" + kind + "'").c_str(), kOverview);
    return kExitBadArguments;
  }
  ArgumentParser parser = MakeParser(kind);
  // A status returned here ends the command at once; an empty result means that parsing may go on
  // to ReadArguments.
  if (auto status = ParseArguments(parser, {arguments.begin() + 1, arguments.end()})) return *status;
  const AlbumArguments album = ReadArguments(parser, kind);
  // Catches the conflicts noted by ReadArguments before any settings file is opened.
  if (parser.Failed()) return BadArguments(parser);

  // With --yes given, the prompter is told so from the start; that is the consent
  // DestinationAgreed relies on.
  TerminalPrompter prompter(stderr, parser.Has("yes"));
  AlbumJob job(prompter);
  job.jobs = album.jobs;
  // Comes before the run functions so that their options are written over the loaded values and
  // not the other way round.
  if (!LoadSettings(album.settingsPath, job)) return kExitFailure;
  if (kind == "simple") return RunSimple(album, job);
  if (kind == "table") return RunTable(album, job);
  // The kind was checked against kKinds, so "tag" is the only one left.
  return RunTag(album, job);
}

}  // namespace velmor::cli
