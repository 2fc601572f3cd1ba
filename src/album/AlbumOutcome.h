#pragma once
#include <string>
#include <vector>

#include "core/JobControl.h"

namespace velmor {

// What an album run came to.
struct AlbumOutcome {
  bool made = false;       // the run made its album (false after a refusal message or a cancel)
  bool cancelled = false;  // the job control was cancelled before the run ended
  int picturesWritten = 0;
  int pagesWritten = 0;
  std::string folder;                   // the album folder
  std::string firstPage;                // full path of the album's first page, once written; empty without pages
  std::vector<ItemFailure> failures;    // pictures, pages and files that could not be read or written, each once
  std::vector<std::string> passedOver;  // files of the source folder that are of no picture type

  // Made, not cancelled, and nothing failed.
  bool Clean() const { return made && !cancelled && failures.empty(); }
};

// The message after a run that could not write everything; empty for a clean run.
std::string AlbumFailureReport(const AlbumOutcome& outcome);

// What a cancelled run left behind: "The album in <folder> is unfinished: N pictures written,
// no pages" (or "M pages").
std::string AlbumUnfinishedMessage(const AlbumOutcome& outcome);

}  // namespace velmor
