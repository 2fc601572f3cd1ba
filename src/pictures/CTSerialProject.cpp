/*
 * Turns the picture list into the bytes of a project file and back. Entries are taken apart into
 * ten parallel sequences, where position i in each belongs to entry i, and ProjectSequences reads
 * or writes them through one shared function. Reads build a separate vector and replace the target
 * only after the checks have passed. SaveProject and OpenProject add the file access and the
 * messages to the user, and opening ends by rebuilding the picture list from the stored fields.
 */
#include "pictures/CTSerialProject.h"

#include <utility>

#include "core/Archive.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/Messages.h"
#include "core/Prompter.h"

namespace velmor {

namespace {

// The stored fields of the list as the ten sequences of a project file.
struct ProjectSequences {
  std::vector<Point> colorizations;
  std::vector<std::string> folders;
  std::vector<int32_t> ids;
  std::vector<std::string> paths;
  std::vector<std::string> names;
  std::vector<bool> repairFlags;
  std::vector<int32_t> rotations;
  std::vector<std::string> sizes;
  std::vector<bool> sharpenFlags;
  std::vector<Point> brightnessContrast;

  // Reads or writes all ten in their file order; false when a read ran short.
  bool Io(Archive& archive) {
    // This order is the file format. Moving or inserting a sequence would make existing projects
    // unreadable, and since reading shares the line, a save followed by an open would not show the
    // change. The first failure ends the chain.
    return archive.Io(colorizations) && archive.Io(folders) && archive.Io(ids) && archive.Io(paths) &&
           archive.Io(names) && archive.Io(repairFlags) && archive.Io(rotations) && archive.Io(sizes) &&
           archive.Io(sharpenFlags) && archive.Io(brightnessContrast);
  }

  // Must hold before the sequences are indexed together: with three paths but two rotations,
  // building the third entry would read past the end of `rotations`.
  bool LengthsEqual() const {
    const size_t n = colorizations.size();
    return folders.size() == n && ids.size() == n && paths.size() == n && names.size() == n &&
           repairFlags.size() == n && rotations.size() == n && sizes.size() == n && sharpenFlags.size() == n &&
           brightnessContrast.size() == n;
  }
};

}  // namespace

void CTSerialProject::WriteEntries(Archive& archive, const std::vector<PictureEntry>& entries) {
  ProjectSequences sequences;
  // Each entry adds one element to every sequence, so the lengths stay equal: three pictures give
  // ten sequences of three. A stored field added to PictureEntry needs a sequence, a line here and
  // its counterpart in ReadEntries.
  for (const PictureEntry& entry : entries) {
    sequences.colorizations.push_back(entry.colorization);
    sequences.folders.push_back(entry.pictureFolder);
    sequences.ids.push_back(entry.pictureId);
    sequences.paths.push_back(entry.picturePath);
    sequences.names.push_back(entry.pictureName);
    sequences.repairFlags.push_back(entry.repairFlag);
    sequences.rotations.push_back(entry.rotation);
    sequences.sizes.push_back(entry.sizeText);
    sequences.sharpenFlags.push_back(entry.sharpenFlag);
    sequences.brightnessContrast.push_back(entry.brightnessContrast);
  }
  sequences.Io(archive);
}

// Reads one project from the archive's current position and leaves whatever follows unread.
// Running short gives Damaged, while complete sequences that do not fit together give
// UnequalLengths.
ProjectReadError CTSerialProject::ReadEntries(Archive& archive, std::vector<PictureEntry>& entries) {
  ProjectSequences sequences;
  if (!sequences.Io(archive)) return ProjectReadError::Damaged;
  if (!sequences.LengthsEqual()) return ProjectReadError::UnequalLengths;
  // Fresh entries, so fields that the project does not store keep their initial values.
  std::vector<PictureEntry> read(sequences.paths.size());
  for (size_t i = 0; i < read.size(); ++i) {
    PictureEntry& entry = read[i];
    entry.colorization = sequences.colorizations[i];
    // The strings can be moved out because `sequences` is discarded when the function returns.
    entry.pictureFolder = std::move(sequences.folders[i]);
    entry.pictureId = sequences.ids[i];
    entry.picturePath = std::move(sequences.paths[i]);
    entry.pictureName = std::move(sequences.names[i]);
    entry.repairFlag = sequences.repairFlags[i];
    entry.rotation = sequences.rotations[i];
    entry.sizeText = std::move(sequences.sizes[i]);
    entry.sharpenFlag = sequences.sharpenFlags[i];
    entry.brightnessContrast = sequences.brightnessContrast[i];
  }
  entries = std::move(read);
  return ProjectReadError::None;
}

ProjectReadError CTSerialProject::ReadEntries(std::vector<uint8_t> bytes, std::vector<PictureEntry>& entries) {
  Archive archive = Archive::ForLoading(std::move(bytes));
  // The archive overload replaces its target as soon as the sequences fit, before the end of the
  // input is checked. Reading into a local vector keeps `entries` unchanged when extra bytes
  // follow.
  std::vector<PictureEntry> read;
  ProjectReadError error = ReadEntries(archive, read);
  // A project is the ten sequences and nothing after them.
  if (error == ProjectReadError::None && !archive.AtEnd()) error = ProjectReadError::Damaged;
  if (error == ProjectReadError::None) entries = std::move(read);
  return error;
}

std::vector<uint8_t> CTSerialProject::StoredBytes(const std::vector<PictureEntry>& entries) {
  Archive archive = Archive::ForStoring();
  WriteEntries(archive, entries);
  return archive.Bytes();
}

bool CTSerialProject::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    WriteEntries(archive, list_.entries);
    return true;
  }
  // Bytes after the project are accepted here, unlike in the overload that takes a byte vector, so
  // the list can be one part of a longer archive.
  return ReadEntries(archive, list_.entries) == ProjectReadError::None;
}

bool CTSerialProject::SaveProject(const std::string& path, Prompter& prompter) {
  std::string error;
  // The complete contents are built in memory before the file is written.
  if (WriteFileAtomically(path, StoredBytes(list_.entries), error)) return true;
  prompter.tell(Messages::tr("The project could not be saved. ") + error, kSaveProjectCaption, PromptIcon::Error);
  return false;
}

// The file is read and checked in full before the user is asked, so nobody is asked to give up the
// present list for a project that cannot be opened. The list is first touched after the
// confirmation.
bool CTSerialProject::OpenProject(const std::string& path, Prompter& prompter) {
  std::vector<uint8_t> bytes;
  // A folder is no project (and reading one as a stream throws).
  if (IsFolder(path) || !ReadFileBytes(path, bytes) || bytes.empty()) return false;
  std::vector<PictureEntry> entries;
  // Passing a byte vector selects the overload that also refuses data after the tenth sequence.
  switch (ReadEntries(std::move(bytes), entries)) {
    case ProjectReadError::None:
      break;
    case ProjectReadError::Damaged:
      prompter.tell(kProjectDamagedMessage, kOpenProjectCaption, PromptIcon::Error);
      return false;
    case ProjectReadError::UnequalLengths:
      prompter.tell(kProjectUnequalMessage, kOpenProjectCaption, PromptIcon::Error);
      return false;
  }
  // The open replaces the list, so the user confirms first; Cancel keeps what is there.
  if (!list_.Empty() && !prompter.ask(kDeleteQuestion, kDeleteAllCaption)) return false;
  list_.Clear();
  list_.entries = std::move(entries);
  // Has to come after the assignment, because the new entries carry just their stored fields until
  // it has run.
  list_.RebuildPictureList(prompter);
  return true;
}

}  // namespace velmor
