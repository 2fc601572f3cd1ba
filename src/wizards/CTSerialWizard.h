#pragma once
#include <string>

#include "album/WizardRecords.h"
#include "core/Messages.h"

namespace velmor {

class Archive;
class Prompter;

// What the file dialogs of the wizard settings commands offer.
inline constexpr const char* kWizardSettingsFilter = Messages::tr("Velmor Project files (*.vws)|*.vws||");
inline constexpr const char* kWizardSettingsExtension = "vws";
inline constexpr const char* kWizardSettingsIncompleteMessage =
    Messages::tr("The wizard settings file ended early: only the settings stored before its end were loaded.");

// Saves and loads the records of all three wizards as one file: twelve records one after the
// other, without header or version, then the settings added later (WizardSettings.h marks them
// `afterRecords`), which a file written before them simply lacks. The Tag Based wizard's large-page record, the Table
// Based and Tag Based source and destination folders, `useLargeImages`, `hideLargeImageChoice`, `savedTemplatePath` and
// the navigation button pictures are not stored and keep their values.
class CTSerialWizard {
 public:
  enum class LoadResult { Loaded, NothingToLoad, Incomplete };

  CTSerialWizard(SimpleWizardRecords& simple, TableWizardRecords& table, TagWizardRecords& tag);

  // Stores or loads the twelve records and the later settings in file order. Loading goes field by field: when the
  // archive runs short, the fields read so far keep their new values, the rest their old
  // ones, and the result is false.
  bool Serialize(Archive& archive);

  // Writes the file through a temporary file renamed over `path`; on failure the old file
  // stays, the reason is told and the result is false.
  bool SaveWizardSettings(const std::string& path, Prompter& prompter);
  // Reads the file into the records. A file that cannot be read or is empty changes nothing
  // and is not reported; one that ends early is loaded up to its end and reported.
  LoadResult LoadWizardSettings(const std::string& path, Prompter& prompter);

 private:
  SimpleWizardRecords& simple_;
  TableWizardRecords& table_;
  TagWizardRecords& tag_;
};

}  // namespace velmor
