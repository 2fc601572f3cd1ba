/*
 * Fills a library that has no index data from the bundled template folders, then loads it for the
 * caller. Seeding works on a CTTempLibrary of its own, so OpenTemplateLibrary has to load the
 * index afterwards to bring the entries into the caller's object.
 */
#include "library/LibrarySeeding.h"

#include <vector>

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/FolderLock.h"
#include "core/PathText.h"
#include "core/RecordingPrompter.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"

namespace velmor {

namespace {

// An index that cannot be read counts as holding no data, the same as an empty one.
bool IndexHoldsData(const CTTempLibrary& library) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(library.IndexPath(), bytes) && !bytes.empty();
}

}  // namespace

bool SeedLibraryIfEmpty(const std::string& dataFolder, const std::string& bundledFolder, std::string& error) {
  CTTempLibrary library(dataFolder);
  const FolderLock lock(dataFolder);  // two first starts at once seed once
  if (IndexHoldsData(library)) return true;
  for (const FolderEntry& entry : ListFolder(bundledFolder)) {
    const std::string source = JoinPath(bundledFolder, entry.name);
    TemplateCandidate candidate;
    // Collects the messages of the check, which are then dropped: an unsuitable bundled folder is
    // skipped without telling the user.
    RecordingPrompter quiet;
    if (!entry.isFolder || !IsSafeTemplateName(entry.name) || PathExists(library.TemplateFolder(entry.name)) ||
        !InspectTemplateFolder(source, candidate, quiet)) {
      continue;
    }
    CxImage preview;
    // The result is not needed, since MakePreviewPicture supplies a plain picture when `preview`
    // holds none.
    preview.Load(JoinPath(source, kTemplatePreviewFile), kFormatPng);
    std::string installError;
    // A template that cannot be installed is passed over, and the loop goes on with the next one.
    InstallTemplate(library, candidate, entry.name, preview, installError);
  }
  return library.Count() == 0 || library.SaveLibraryIndex(error);
}

bool OpenTemplateLibrary(CTTempLibrary& library, const std::string& bundledFolder, std::string& error) {
  return SeedLibraryIfEmpty(library.DataFolderPath(), bundledFolder, error) && library.LoadLibraryIndex(error);
}

}  // namespace velmor
