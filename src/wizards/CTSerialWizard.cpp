#include "wizards/CTSerialWizard.h"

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

void Io(Archive& archive, SimpleSettings& record) {
  IoEnum(archive, record.sourceKind);
  archive.Io(record.sourceFolder);
  archive.Io(record.destinationFolder);
  archive.Io(record.templatePath);
  archive.Io(record.rows);
  archive.Io(record.columns);
  archive.Io(record.tableBorderColor);
  archive.Io(record.useLargePreview);
  archive.Io(record.largeTemplatePath);
  archive.Io(record.libraryTemplateName);
}

void Io(Archive& archive, FolderSettings& record) {
  IoPattern(archive, record.pageNaming);
  IoEnum(archive, record.sourceKind);
  archive.Io(record.pageNameSample);
  IoByte(archive, record.tagMode);
}

void Io(Archive& archive, TableSettings& record) {
  IoPattern(archive, record.hiddenNaming);
  archive.Io(record.templatePath);
  archive.Io(record.rows);
  archive.Io(record.columns);
  archive.Io(record.cellSpacing);
  archive.Io(record.cellPadding);
  archive.Io(record.tableBorder);
  archive.Io(record.tableBorderColor);
  IoEnum(archive, record.horizontalAlign);
  IoEnum(archive, record.verticalAlign);
  archive.Io(record.proportionalCells);
  archive.Io(record.cellWidth);
  archive.Io(record.cellHeight);
  archive.Io(record.tableWidth);
  archive.Io(record.tableHeight);
  IoByte(archive, record.templateFromLibrary);
  archive.Io(record.libraryTemplateName);
}

void Io(Archive& archive, ThumbnailSettings& record) {
  IoPattern(archive, record.fileNaming);
  archive.Io(record.pictureType);
  archive.Io(record.width);
  archive.Io(record.height);
  IoEnum(archive, record.resizeMode);
  archive.Io(record.jpegQuality);
  archive.Io(record.fileNameSample);
  archive.Io(record.useBorder);
  archive.Io(record.borderWidth);
  archive.Io(record.borderColor);
  IoByte(archive, record.tagMode);
}

// Unlike the thumbnails, the picture type follows the resize mode here.
void Io(Archive& archive, LargeImageSettings& record) {
  IoPattern(archive, record.fileNaming);
  archive.Io(record.width);
  archive.Io(record.height);
  IoEnum(archive, record.resizeMode);
  archive.Io(record.pictureType);
  archive.Io(record.jpegQuality);
  archive.Io(record.fileNameSample);
  archive.Io(record.useBorder);
  archive.Io(record.borderWidth);
  archive.Io(record.borderColor);
  IoByte(archive, record.tagMode);
}

void Io(Archive& archive, LargePageSettings& record) {
  archive.Io(record.templatePath);
  archive.Io(record.sameAsThumbnailTemplate);
  IoEnum(archive, record.target);
  archive.Io(record.windowName);
  archive.Io(record.largePageNavigation);
  archive.Io(record.reservedText1);
  archive.Io(record.reservedText2);
}

// The next picture's path comes before the previous picture's.
void Io(Archive& archive, NavigationSettings& record) {
  IoEnum(archive, record.navigationKind);
  archive.Io(record.previousText);
  archive.Io(record.nextText);
  archive.Io(record.nextImagePath);
  archive.Io(record.previousImagePath);
  archive.Io(record.upText);
  archive.Io(record.upImagePath);
  IoByte(archive, record.tagMode);
}

void Io(Archive& archive, TagTemplateSettings& record) {
  archive.Io(record.reservedNumber);
  archive.Io(record.reservedText1);
  archive.Io(record.reservedText2);
  archive.Io(record.templatePath);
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
