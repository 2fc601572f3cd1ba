#include "wizards/CTSerialWizard.h"

#include <type_traits>

#include "album/WizardSettings.h"
#include "core/Archive.h"
#include "core/FileIo.h"
#include "core/Prompter.h"

namespace velmor {

namespace {

constexpr const char* kCaption = "Velmor";

// Each helper reads into the field only when the whole value is there, so a short file
// leaves the fields after its end as they were.
template <typename Enum>
void IoEnum(Archive& archive, Enum& value) {
  int32_t raw = static_cast<int32_t>(value);
  if (archive.Io(raw)) value = static_cast<Enum>(raw);
}

// A byte flag: written as 0 or 1, read as 1 for any other value than 0.
void IoByte(Archive& archive, uint8_t& value) {
  bool flag = value != 0;
  if (archive.Io(flag)) value = flag ? 1 : 0;
}

void IoPattern(Archive& archive, CTRenamer& pattern) {
  if (!archive.Failed()) pattern.Serialize(archive);
}

// A field in the form its type gives it.
template <typename Field>
void IoField(Archive& archive, Field& field) {
  if constexpr (std::is_same_v<Field, CTRenamer>) {
    IoPattern(archive, field);
  } else if constexpr (std::is_same_v<Field, uint8_t>) {
    IoByte(archive, field);
  } else if constexpr (std::is_enum_v<Field>) {
    IoEnum(archive, field);
  } else {
    archive.Io(field);
  }
}

// The settings of a record stored in its own place, or with `afterRecords` those stored
// after the twelve records, in the order of their declarations (WizardSettings.h).
template <typename Record>
void Io(Archive& archive, Record& record, bool afterRecords = false) {
  ForEachSetting(record, [&](auto& field, const SettingInfo& info, auto) {
    if (info.stored && info.afterRecords == afterRecords) IoField(archive, field);
  });
}

}  // namespace

CTSerialWizard::CTSerialWizard(SimpleWizardRecords& simple, TableWizardRecords& table, TagWizardRecords& tag)
    : simple_(simple), table_(table), tag_(tag) {}

bool CTSerialWizard::Serialize(Archive& archive) {
  Io(archive, simple_.simple);
  Io(archive, table_.folders);
  Io(archive, table_.table);
  Io(archive, table_.thumbnails);
  Io(archive, table_.largeImages);
  Io(archive, table_.largePage);
  Io(archive, table_.navigation);
  Io(archive, tag_.folders);
  Io(archive, tag_.tagTemplate);
  Io(archive, tag_.thumbnails);
  Io(archive, tag_.largeImages);
  Io(archive, tag_.navigation);
  // A file written before the later settings existed ends here.
  if (!archive.IsStoring() && archive.AtEnd()) return !archive.Failed();
  Io(archive, simple_.simple, true);
  Io(archive, table_.table, true);
  Io(archive, table_.thumbnails, true);
  Io(archive, table_.largeImages, true);
  Io(archive, tag_.thumbnails, true);
  Io(archive, tag_.largeImages, true);
  return !archive.Failed();
}

bool CTSerialWizard::SaveWizardSettings(const std::string& path, Prompter& prompter) {
  Archive archive = Archive::ForStoring();
  Serialize(archive);
  std::string error;
  if (WriteFileAtomically(path, archive.Bytes(), error)) return true;
  prompter.tell(error, kCaption, PromptIcon::Error);
  return false;
}

CTSerialWizard::LoadResult CTSerialWizard::LoadWizardSettings(const std::string& path, Prompter& prompter) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes) || bytes.empty()) return LoadResult::NothingToLoad;
  Archive archive = Archive::ForLoading(std::move(bytes));
  if (Serialize(archive)) return LoadResult::Loaded;
  prompter.tell(kWizardSettingsIncompleteMessage, kCaption, PromptIcon::Warning);
  return LoadResult::Incomplete;
}

}  // namespace velmor
