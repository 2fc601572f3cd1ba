#pragma once
#include <string>
#include <vector>

#include "album/WizardRecords.h"
#include "album/AlbumOutcome.h"
#include "core/JobControl.h"

namespace velmor {

class PictureList;
class Prompter;

// Everything a Finish works on besides the wizard's own records. `libraryFolder` is the
// data folder holding the template library (where library templates are copied from).
struct AlbumFinishContext {
  const PictureList& pictures;
  Prompter& prompter;
  JobControl& job;
  std::string libraryFolder;
};

// Each wizard's Finish, shared by the desktop wizards and the command line: the wizard's
// checks with their messages, the destination folder made when missing, the run from the
// wizard's records alone (RunTableAlbum and so on) reporting to `context.job`, and after a
// made album with a library template the copy of the template's files (its template pages,
// the preview page, its preview picture and its large-page template left out) into the album and, with large pictures, into its
// "largepages". The Tag Based Finish with picture navigation gives the buttons without a
// picture the program's own. A run from a folder names in its outcome the folder's files that
// are of no picture type. The records are left as they were.
AlbumOutcome FinishSimpleAlbum(const SimpleWizardRecords& records, const AlbumFinishContext& context);
// The Simple Finish's own checks (destination, template, source), the first one failed told
// through `prompter`: a window asks before it starts the run and its progress window.
bool SimpleFinishAllowed(const SimpleSettings& simple, const PictureList& pictures, Prompter& prompter);
AlbumOutcome FinishTableAlbum(const TableWizardRecords& records, const AlbumFinishContext& context);
AlbumOutcome FinishTagAlbum(const TagWizardRecords& records, const AlbumFinishContext& context);

// A Simple album template given as a file outside the library: the record takes its path,
// no library name, and for its large pages the "largepreview." page beside it when that page
// holds the album tag (as library templates have), else the template itself.
void UseSimpleTemplateFile(SimpleSettings& simple, const std::string& templatePath);

}  // namespace velmor
