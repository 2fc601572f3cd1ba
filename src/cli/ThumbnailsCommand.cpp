// velmor-cli thumbnails: one thumbnail file per picture, as the thumbnail maker makes them.
#include <cstdio>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/PatternOptions.h"
#include "cli/PictureSources.h"
#include "cli/TerminalJob.h"
#include "cli/TerminalPrompter.h"
#include "core/JobControl.h"
#include "imaging/PictureFormats.h"
#include "pictures/PictureList.h"
#include "pictures/PictureOrder.h"
#include "pictures/ThumbnailMaker.h"
#include "pictures/ThumbnailOptions.h"

namespace velmor::cli {

namespace {

// The type words of the option: "same" (standing for the thumbnail maker's "Same as orginal"),
// that text itself, and the save type words of the picture format table.
std::vector<std::string> TypeWords() {
  // The order matters: ReadOptions tests for index 0 to turn "same" into the real type text, while
  // every later word is used as it stands.
  std::vector<std::string> words = {"same", kTypeSameAsOriginal};
  for (const std::string& word : SaveTypeWords()) words.push_back(word);
  return words;
}

std::string TypeHelp() {
  const std::vector<std::string> words = SaveTypeWords();
  std::string help = "same (as the picture; a type Velmor only reads becomes jpg)";
  // The last word is joined with "or", the others with commas: three words A, B and C give "same
  // (...), A, B or C (same)".
  for (size_t i = 0; i < words.size(); ++i) help += (i + 1 == words.size() ? " or " : ", ") + words[i];
  return help + " (same)";
}

// Both formats must be in the picture format table, because the pointer found is used directly.
// The help text and ReadOptions take their limits from here, so the two agree.
const QualityRange& JpegQuality() { return FindPictureFormat(kFormatJpeg)->quality; }
const QualityRange& WebpQuality() { return FindPictureFormat(kFormatWebp)->quality; }

// A word's position is the ResizeMode value it selects, since ReadOptions casts the index; a new
// or moved word must match the enumeration.
const std::vector<std::string> kFitWords = {"stretch", "width", "height", "proportional"};

ArgumentParser MakeParser() {
  ArgumentParser parser("thumbnails", "--dest DIR [options] (--project FILE | --folder DIR | PICTURE...)",
                        "Writes one thumbnail file per picture into the destination folder: each picture is resized,\n"
                        "given its adjustments (from a project file), framed and named after the naming pattern.");
  parser.AddOption("dest", "DIR", "the folder the thumbnails are written to (made when missing)");
  AddPictureSourceOptions(parser);
  AddJobsOption(parser);
  parser.AddSection("Thumbnail options");
  parser.AddOption("type", "TYPE", TypeHelp());
  // The defaults in brackets here are typed out, while ReadOptions starts from those in
  // ThumbnailOptions; a change there has to be repeated in these texts.
  parser.AddOption("width", "N", "thumbnail width in pixels (100)");
  parser.AddOption("height", "N", "thumbnail height in pixels (100)");
  parser.AddOption("fit", "MODE",
                   "stretch (to width x height), width (fix width), height (fix height) or proportional "
                   "(fix prop. to dimensions) (stretch)");
  parser.AddOption("quality", "N",
                   "JPEG quality from " + std::to_string(JpegQuality().lowest) + " to " +
                       std::to_string(JpegQuality().highest) + " (100); WebP quality from " +
                       std::to_string(WebpQuality().lowest) + " to " + std::to_string(WebpQuality().highest) + " (" +
                       std::to_string(WebpQuality().standard) + ")");
  parser.AddOption("border", "N", "draw a border N pixels wide inside the picture");
  parser.AddOption("border-color", "#RRGGBB", "the border's colour (#ffffff)");
  AddPatternOptions(parser);
  parser.AddEpilogue(
      "Example:\n"
      "  velmor-cli thumbnails --dest thumbs --type jpg --width 160 --height 120 --fit proportional \\\n"
      "      --quality 80 --end counter --end-digits 3 --folder holiday\n");
  return parser;
}

void ReadOptions(ArgumentParser& parser, ThumbnailOptions& options) {
  const std::vector<std::string> typeWords = TypeWords();
  const int type = parser.Choice("type", typeWords, -1);
  // The fallback -1 keeps the type that the options already hold.
  if (type >= 0) options.pictureType = type == 0 ? kTypeSameAsOriginal : typeWords[type];
  options.thumbWidth = parser.Number("width", options.thumbWidth, 1, 65535);
  options.thumbHeight = parser.Number("height", options.thumbHeight, 1, 65535);
  options.resizeMode = static_cast<ResizeMode>(parser.Choice("fit", kFitWords, static_cast<int>(options.resizeMode)));
  // WebP's scale is its own: without --quality it is written at its own default.
  const bool webp = options.pictureType == kTypeWebp;
  // Needs pictureType settled above, because the type decides both the limits and the default of
  // --quality.
  const QualityRange& range = webp ? WebpQuality() : JpegQuality();
  options.jpegQuality =
      parser.Number("quality", webp ? range.standard : options.jpegQuality, range.lowest, range.highest);
  // Giving --border is what switches the border on; --border-color alone stores a colour but
  // leaves useBorder false.
  options.useBorder = parser.Has("border");
  options.borderWidth = parser.Number("border", options.borderWidth, 1, 65535);
  options.borderColor = parser.Colour("border-color", options.borderColor);
  ReadPatternOptions(parser, options.namePattern);
}

}  // namespace

// Reads all the options and checks the required ones before asking Failed(), so a bad command line
// ends here, before the pictures are loaded or the destination folder is made.
int RunThumbnailsCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser = MakeParser();
  if (auto status = ParseArguments(parser, arguments)) return *status;
  ThumbnailOptions options;
  ReadOptions(parser, options);
  PictureSourceChoice source = ReadPictureSource(parser, parser.Operands());
  const int jobs = ReadJobs(parser);
  if (!parser.Has("dest")) parser.Fail("--dest is needed");
  if (source.kind == PictureSourceChoice::Kind::None) parser.Fail("no pictures: give --project, --folder or files");
  if (parser.Failed()) return BadArguments(parser);

  TerminalPrompter prompter(stderr, parser.Has("yes"));
  // A folder is listed here and then handled as a plain list of files, so that the files passed
  // over are reported and the rest are in folder order before loading.
  if (source.kind == PictureSourceChoice::Kind::Folder) {
    source.kind = PictureSourceChoice::Kind::Files;
    FolderPictures pictures = PictureFilesOf(source.path);
    ReportPassedOver(pictures);
    SortPaths(pictures.files, FolderOrder());
    source.files = std::move(pictures.files);
  }
  PictureList list;
  const bool allRead = LoadPictureList(source, list, prompter, jobs);
  // An incompletely read project stops the command. With files or a folder the work goes on with
  // what was loaded, and the problem shows only in the final exit status.
  if (source.kind == PictureSourceChoice::Kind::Project && !allRead) return kExitFailure;
  const std::string destination = parser.Text("dest");
  // Made only after loading, so that a project that fails to load leaves no new folder behind.
  if (!destination.empty() && !MakeFolder(destination)) return kExitFailure;

  int written;
  std::vector<ItemFailure> failures;
  {
    // The inner block ends the job before the summary is printed: its destructor puts the earlier
    // SIGINT handler back. The failures are copied out because the job control goes with it.
    TerminalJob terminal(prompter, "Making thumbnails");
    terminal.Control().SetWorkers(jobs);
    written = MakeThumbnails(list, options, destination, prompter, terminal.Control());
    // Asked before the count is looked at, so a cancelled run reports how far it got and returns
    // the interrupted status whatever MakeThumbnails returned.
    if (terminal.Interrupted()) return terminal.ReportInterrupted("pictures");
    failures = terminal.Control().Failures();
  }
  if (written < 0) return kExitFailure;
  std::printf("%d thumbnail%s written to %s\n", written, written == 1 ? "" : "s", destination.c_str());
  if (!failures.empty()) ReportProblem(FailureReport(failures, "pictures could not be made"));
  // Partial success still counts as failure: with 9 of 10 pictures made and one in the failure
  // list, the line above says 9 were written and the status is kExitFailure.
  return allRead && failures.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace velmor::cli
