#pragma once
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "pictures/FolderPictures.h"

namespace velmor {
class PictureList;
class Prompter;
}  // namespace velmor

namespace velmor::cli {

// Where a command takes its pictures from: a project file (with its adjustments), a folder,
// or the picture files named as operands.
struct PictureSourceChoice {
  enum class Kind { None, Project, Folder, Files };
  Kind kind = Kind::None;
  std::string path;                // the project file or the folder
  std::vector<std::string> files;  // Kind::Files
};

// --project FILE, --folder DIR, --sort ORDER, --no-auto-orient, --no-colour-management and
// --metadata KEEP.
void AddPictureSourceOptions(ArgumentParser& parser);
// The source the options and `files` name; more than one is recorded as a problem.
// --no-auto-orient switches the turning of camera photos off for the rest of the run,
// --no-colour-management the turning of pictures with a colour profile into sRGB; --sort sets
// the order of a folder's pictures (SetFolderOrder; for --folder only) and --metadata what
// the written pictures keep of the photos' metadata (SetWrittenMetadata).
PictureSourceChoice ReadPictureSource(ArgumentParser& parser, const std::vector<std::string>& files);

// Fills `list` from a project file or from picture files: a project is opened with its
// adjustments (its messages told through `prompter`), files are added in the given order and
// every file that is no readable picture is named on standard error. Nothing is decoded for
// the list (a batch reads each picture itself): a file is judged by its format's header check
// where the format has one, else decoded to see that it reads, on `workers` threads (0: one per hardware thread). False
// when the project cannot be opened or some file was passed over.
bool LoadPictureList(const PictureSourceChoice& source, PictureList& list, Prompter& prompter, int workers);

// One line on standard error for each file a folder run passes over, naming it and why.
void ReportPassedOver(const FolderPictures& pictures);

}  // namespace velmor::cli
