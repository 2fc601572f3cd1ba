/*
 * Writes the thumbnail options and the last used folders to the default QSettings and reads them
 * back under the same keys. Stored values are not taken on trust: numbers pass a range check in
 * TakeInt, the name pattern must load completely, and the picture type must be accepted, or the
 * caller's field stays as it is. Saving and loading therefore have to agree on key names, value
 * types and ranges. Folders are stored per purpose and once more under a shared key that serves as
 * the fallback.
 */
#include "gui/SessionSettings.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <cstdint>

#include "core/Archive.h"
#include "gui/GuiText.h"
#include "pictures/ThumbnailOptions.h"

namespace velmor {
namespace {

const QString kOptionsGroup = QStringLiteral("thumbnailOptions/");
const QString kFoldersGroup = QStringLiteral("lastFolders/");
const QString kAnyPurpose = QStringLiteral("any");

QString Key(const QString& group, const char* name) { return group + QLatin1String(name); }

// A settings key holds no "/" or "\\" (they would open groups): a purpose text is used with
// those replaced.
QString FolderKey(const QString& purpose) {
  // `a/b` and `a|b` both become `lastFolders/a|b`, so purposes that differ only in these
  // characters share one folder.
  QString name = purpose;
  name.replace(QLatin1Char('/'), QLatin1Char('|')).replace(QLatin1Char('\\'), QLatin1Char('|'));
  return kFoldersGroup + name;
}

// Copies a stored integer into `field` when there is one within [low, high].
void TakeInt(const QSettings& settings, const char* name, int low, int high, int32_t& field) {
  // toInt clears `ok` for a missing or non-numeric value, which tells a stored 0 from no value.
  bool ok = false;
  const int value = settings.value(Key(kOptionsGroup, name)).toInt(&ok);
  if (ok && value >= low && value <= high) field = value;
}

// Serialize works in both directions, the archive deciding which, so it is run on a copy and the
// const options stay untouched.
QByteArray PatternBytes(const ThumbnailOptions& options) {
  Archive archive = Archive::ForStoring();
  CTRenamer pattern = options.namePattern;
  pattern.Serialize(archive);
  const std::vector<uint8_t>& bytes = archive.Bytes();
  // QByteArray copies the bytes, so the result outlives the local archive.
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

void TakePattern(const QByteArray& stored, ThumbnailOptions& options) {
  if (stored.isEmpty()) return;
  Archive archive = Archive::ForLoading({stored.begin(), stored.end()});
  CTRenamer pattern = options.namePattern;
  // Loading goes into a copy, which replaces the pattern only when it loaded and used up all the
  // bytes; damaged or overlong data cannot leave a half-read pattern behind.
  if (pattern.Serialize(archive) && archive.AtEnd()) options.namePattern = std::move(pattern);
}

}  // namespace

void SaveThumbnailOptions(const ThumbnailOptions& options) {
  QSettings settings;
  settings.setValue(Key(kOptionsGroup, "pictureType"), ToQt(options.pictureType));
  settings.setValue(Key(kOptionsGroup, "width"), options.thumbWidth);
  settings.setValue(Key(kOptionsGroup, "height"), options.thumbHeight);
  settings.setValue(Key(kOptionsGroup, "resizeMode"), static_cast<int>(options.resizeMode));
  settings.setValue(Key(kOptionsGroup, "jpegQuality"), options.jpegQuality);
  settings.setValue(Key(kOptionsGroup, "namePattern"), PatternBytes(options));
  settings.setValue(Key(kOptionsGroup, "sampleName"), ToQt(options.sampleName));
  settings.setValue(Key(kOptionsGroup, "border"), options.useBorder);
  settings.setValue(Key(kOptionsGroup, "borderWidth"), options.borderWidth);
  settings.setValue(Key(kOptionsGroup, "borderColor"), options.borderColor);
}

void LoadThumbnailOptions(ThumbnailOptions& options) {
  const QSettings settings;
  // A scratch object lets TypeAccepted judge the stored type before the caller's options change.
  ThumbnailOptions typed;
  typed.pictureType = FromQt(settings.value(Key(kOptionsGroup, "pictureType")).toString());
  if (typed.TypeAccepted()) options.pictureType = typed.pictureType;
  TakeInt(settings, "width", 1, INT32_MAX, options.thumbWidth);
  TakeInt(settings, "height", 1, INT32_MAX, options.thumbHeight);
  // TakeInt fills an int32_t, so the mode passes through one. It starts as the current mode: a
  // stored 7 is refused and the cast gives that mode back.
  int32_t mode = static_cast<int32_t>(options.resizeMode);
  TakeInt(settings, "resizeMode", 0, 3, mode);
  options.resizeMode = static_cast<ResizeMode>(mode);
  TakeInt(settings, "jpegQuality", 0, 100, options.jpegQuality);
  TakePattern(settings.value(Key(kOptionsGroup, "namePattern")).toByteArray(), options);
  options.sampleName = FromQt(settings.value(Key(kOptionsGroup, "sampleName"), ToQt(options.sampleName)).toString());
  options.useBorder = settings.value(Key(kOptionsGroup, "border"), options.useBorder).toBool();
  TakeInt(settings, "borderWidth", 1, INT32_MAX, options.borderWidth);
  bool ok = false;
  const uint color = settings.value(Key(kOptionsGroup, "borderColor")).toUInt(&ok);
  // Only 24-bit values are taken, so 0x1000000 is refused.
  if (ok && color <= 0xFFFFFF) options.borderColor = color;
}

std::string LastThumbnailFolder() {
  // This key is written by RememberThumbnailFolder alone; SaveThumbnailOptions leaves it
  // untouched.
  const QString folder = QSettings().value(Key(kOptionsGroup, "destinationFolder")).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? FromQt(folder) : std::string();
}

void RememberThumbnailFolder(const std::string& folder) {
  QSettings().setValue(Key(kOptionsGroup, "destinationFolder"), ToQt(folder));
}

QString LastFolder(const QString& purpose) {
  const QSettings settings;
  const QString folder = settings.value(FolderKey(purpose)).toString();
  return folder.isEmpty() ? settings.value(FolderKey(kAnyPurpose)).toString() : folder;
}

void RememberFolder(const QString& purpose, const QString& folder) {
  // An empty folder would overwrite both remembered places.
  if (folder.isEmpty()) return;
  QSettings settings;
  settings.setValue(FolderKey(purpose), folder);
  // The latest call wins here, whatever its purpose; LastFolder reads it for a purpose with no
  // folder of its own.
  settings.setValue(FolderKey(kAnyPurpose), folder);
}

}  // namespace velmor
