#pragma once
#include <QString>
#include <string>

namespace velmor {

struct ThumbnailOptions;

// What the program keeps between runs in its QSettings (besides the switches the main
// window keeps itself): the thumbnail options and the folder each kind of file dialog was
// last used in.

void SaveThumbnailOptions(const ThumbnailOptions& options);
// Takes the stored options; a value that is missing or out of its range keeps the field.
void LoadThumbnailOptions(ThumbnailOptions& options);

// The folder thumbnails were last made into; empty when none was chosen or it is gone.
std::string LastThumbnailFolder();
void RememberThumbnailFolder(const std::string& folder);

// The folder the dialogs of `purpose` were last used in; without one the folder any dialog
// was last used in, and empty when no dialog was ever used.
QString LastFolder(const QString& purpose);
void RememberFolder(const QString& purpose, const QString& folder);

}  // namespace velmor
