#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "pictures/PictureList.h"

namespace velmor {

class Archive;
class Prompter;

inline constexpr const char* kProjectExtension = "vpf";
inline constexpr const char* kProjectDamagedMessage =
    Messages::tr("The project file ends early or holds malformed data");
inline constexpr const char* kProjectUnequalMessage =
    Messages::tr("The project file is damaged: its lists have different lengths");
inline constexpr const char* kOpenProjectCaption = Messages::tr("Open Project");
inline constexpr const char* kSaveProjectCaption = Messages::tr("Save Project");

// Why project bytes could not be read.
enum class ProjectReadError { None, Damaged, UnequalLengths };

// Stores the picture list in a project file and reads it back. The file is ten sequences,
// nothing else: colorizations, folders, ids, paths, names, repair flags, rotations, size
// texts, sharpen flags, brightness/contrast pairs. It holds no pixels: opening a project
// reads every picture file again.
class CTSerialProject {
 public:
  explicit CTSerialProject(PictureList& list) : list_(list) {}

  // Writes the list or reads it, by the archive's direction. A read replaces the entries'
  // stored fields (preview copies and row icons stay empty until RebuildPictureList); when
  // it fails the list is left as it was and false is returned.
  bool Serialize(Archive& archive);

  // Writes the project through a temporary file renamed over `path`; a failure is told and
  // the old file stays.
  bool SaveProject(const std::string& path, Prompter& prompter);

  // Replaces the list with the project at `path`. An unreadable or empty file is ignored
  // silently; a damaged one is told and the list kept. When the list has pictures the user
  // is asked first ("Are You sure ?"), and Cancel keeps the list. True when opened.
  bool OpenProject(const std::string& path, Prompter& prompter);

  // The entries stored in project bytes, with the ids as written; the whole input must be
  // one project.
  static ProjectReadError ReadEntries(std::vector<uint8_t> bytes, std::vector<PictureEntry>& entries);
  static std::vector<uint8_t> StoredBytes(const std::vector<PictureEntry>& entries);

 private:
  static ProjectReadError ReadEntries(Archive& archive, std::vector<PictureEntry>& entries);
  static void WriteEntries(Archive& archive, const std::vector<PictureEntry>& entries);

  PictureList& list_;
};

}  // namespace velmor
