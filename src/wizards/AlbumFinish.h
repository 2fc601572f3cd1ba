#pragma once
#include <string>
#include <vector>

#include "album/WizardRecords.h"
#include "core/JobControl.h"

namespace velmor {

class CPrzegladara;
class PictureList;
class Prompter;

// What a wizard's Finish came to.
struct AlbumOutcome {
  bool made = false;       // the run made its album (false after a refusal message or a cancel)
  bool cancelled = false;  // the job control was cancelled before the run ended
  int picturesWritten = 0;
  int pagesWritten = 0;
  std::string firstPage;              // full path of the album's first page; empty without pages
  std::vector<ItemFailure> failures;  // pictures, pages and files that could not be read or written

  // Made, not cancelled, and nothing failed.
  bool Clean() const { return made && !cancelled && failures.empty(); }
};

// Everything a Finish works on besides the wizard's own records. `libraryFolder` is the
// data folder holding the template library (where library templates are copied from).
struct AlbumFinishContext {
  const PictureList& pictures;
  CPrzegladara& engine;
  Prompter& prompter;
  JobControl& job;
  std::string libraryFolder;
};

// Each wizard's Finish, shared by the desktop wizards and the command line: the wizard's
// checks with their messages, the destination folder made when missing, the run over the
// engine's current run settings (as the pages left them) reporting to `context.job`, and
// after a made album with a library template the copy of the template's files (its
// template pages and the preview page left out) into the album and, with large pictures,
// into its "largepages". The Tag Based Finish with picture navigation gives the buttons
// without a picture the program's own.
AlbumOutcome FinishSimpleAlbum(SimpleWizardRecords& records, const AlbumFinishContext& context);
AlbumOutcome FinishTableAlbum(TableWizardRecords& records, const AlbumFinishContext& context);
AlbumOutcome FinishTagAlbum(TagWizardRecords& records, const AlbumFinishContext& context);

// The message after a run that made its album but could not write everything; empty for a
// clean run.
std::string AlbumFailureReport(const AlbumOutcome& outcome);

// A Simple album template given as a file outside the library: the record takes its path,
// no library name, and for its large pages the "largepreview." page beside it when that page
// holds the album tag (as library templates have), else the template itself.
void UseSimpleTemplateFile(SimpleSettings& simple, const std::string& templatePath);

}  // namespace velmor
