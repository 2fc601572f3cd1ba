#pragma once
#include <string>
#include <vector>

#include "core/Messages.h"
#include "imaging/CxImage.h"

namespace velmor {

class CTTempLibrary;
class Prompter;

inline constexpr const char* kLibraryCaption = "Velmor";
inline constexpr const char* kNoTemplateFileMessage =
    Messages::tr("Seleceted folder must contain template.html or template.htm file");
inline constexpr const char* kWrongExtensionMessage = Messages::tr("Template file must heave .html or .htm extension");
inline constexpr const char* kNoTagMessage = Messages::tr("Template file must have <velmor_fa> tag");
inline constexpr const char* kFieldsNotFilledMessage = Messages::tr("One or more fieds has not been properly filled");
inline constexpr const char* kLastTemplateMessage = Messages::tr("Template must have at least one element");
inline constexpr const char* kDefaultTemplateName = "Html Template";
// A template folder may carry its own 80 x 80 picture under this name; the command line and
// the first-start seeding use it instead of rendering the page.
inline constexpr const char* kTemplatePreviewFile = "preview.png";

// A folder chosen to become a library template, as the add dialog's "Browse..." found it.
struct TemplateCandidate {
  std::string folderPath;
  std::string templateFile;  // "template.htm" or "template.html", as found in the folder
  bool hasAlbumTitle = false;
  bool hasLargePreview = false;

  std::string TemplatePath() const;
};

// True when the file can be read and holds `tag` (lower case) in any mix of cases.
bool TemplateFileHasTag(const std::string& path, const std::string& tag);

// Checks a chosen folder: its first "template.*" entry (names compared without regard to
// case; symbolic links left out) must have the extension htm or html and hold "<velmor_fa>". On success `candidate`
// describes this folder alone (flags of an earlier choice do not carry over); otherwise the
// message is told and `candidate` is left as it was.
bool InspectTemplateFolder(const std::string& folder, TemplateCandidate& candidate, Prompter& prompter);

// The library's 80 x 80 picture made from a rendering of the page (any size, scaled down by
// averaging); a plain light picture when there is no rendering.
CxImage MakePreviewPicture(const CxImage& rendering);

// Copies the folder's files into a new folder of the library that takes the template's name
// once it is complete, and adds the entry. Does not write the index. False, with the library
// unchanged, when the folder cannot be made.
// The symbolic links of the template folder, which are not copied, go to `passedOver` when
// given (paths relative to the template folder).
bool InstallTemplate(CTTempLibrary& library, const TemplateCandidate& candidate, const std::string& templateName,
                     const CxImage& rendering, std::string& error, std::vector<std::string>* passedOver = nullptr);

// A name the user may give a new template: a safe template name without control characters
// (a tab or a line break in a name would garble every list that shows it).
bool IsAcceptableNewTemplateName(const std::string& name);

// The add dialog's OK: refuses a name that is not acceptable or is taken (in the index or as
// a folder), and a candidate without a folder, with "One or more fieds has not been properly
// filled"; otherwise installs the template and saves the index. Changes of the library are
// made one at a time across programs: each holds the data folder's lock (FolderLock) and
// first reads the index anew into `library`, so that none undoes another's. Failures to make the folder
// or write the index are told; when the index cannot be written the entry and the folder
// made for it are removed again, so that the same name can be added later. True when the
// template was added; `passedOver` as for InstallTemplate.
bool AddTemplateToLibrary(CTTempLibrary& library, const TemplateCandidate& candidate, const std::string& templateName,
                          const CxImage& rendering, Prompter& prompter, std::vector<std::string>* passedOver = nullptr);

// The library dialog's "Remove": refuses to empty the library ("Template must have at least
// one element"); otherwise removes entry `index`, deletes its folder and saves the index, under
// the lock and from the index read anew as an add. True when an entry was removed.
bool RemoveTemplateFromLibrary(CTTempLibrary& library, int index, Prompter& prompter);

}  // namespace velmor
