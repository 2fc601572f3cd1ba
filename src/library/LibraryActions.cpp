/*
 * Checks folders offered as templates, copies them into the library and removes them again.
 * InspectTemplateFolder fills a TemplateCandidate, which AddTemplateToLibrary passes to
 * InstallTemplate before it saves the index. Adding and removing both take the data folder's lock,
 * reload the index through StartChange and only then judge names and counts. InstallTemplate
 * itself neither locks nor saves, so its caller has to do both.
 */
#include "library/LibraryActions.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "core/FolderLock.h"
#include "core/Messages.h"
#include "core/PathText.h"
#include "core/Prompter.h"
#include "library/CTTempLibrary.h"
#include "library/TemplateFolders.h"

namespace velmor {

namespace {

// Both tags must stay in lower case: TemplateFileHasTag lowers the file's text but not the tag it
// looks for.
constexpr const char* kContentTag = "<velmor_fa>";
constexpr const char* kTitleTag = "<album_title>";

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsHtmlExtension(const std::string& extension) {
  const std::string lower = LowerCase(extension);
  return lower == "htm" || lower == "html";
}

// The page was found without regard to case, but the library and the wizards open it as
// "template." + extension: a "Template.html" is given that name in the library's copy, or
// it could not be found again on a case-sensitive file system.
std::string NormalisePageName(const std::string& folder, const std::string& pageFile) {
  const std::string pageName = "template." + ExtensionOf(pageFile);
  if (pageFile != pageName && !PathExists(JoinPath(folder, pageName))) {
    ::rename(JoinPath(folder, pageFile).c_str(), JoinPath(folder, pageName).c_str());
  }
  // The rename's own result is not looked at; what exists afterwards decides. If the wanted name
  // is still missing, the page keeps the name it was found under, so the index entry names a file
  // that is there.
  return PathExists(JoinPath(folder, pageName)) ? pageName : pageFile;
}

// Under the data folder's lock, the change starts from the index as it is on disk now, so
// that what another program changed meanwhile is kept.
bool StartChange(CTTempLibrary& library, const FolderLock& lock, std::string& error) {
  // The lock belongs to the caller, which keeps it as a local variable so that it lasts through
  // the change and the saving of the index.
  if (!lock.Held()) {
    error = lock.Error();
    return false;
  }
  return library.LoadLibraryIndex(error);
}

}  // namespace

std::string TemplateCandidate::TemplatePath() const { return JoinPath(folderPath, templateFile); }

bool TemplateFileHasTag(const std::string& path, const std::string& tag) {
  std::vector<uint8_t> bytes;
  // The type is tested before opening, so a folder or a pipe named like a page counts as having no
  // tag.
  if (!IsRegularFile(path) || !ReadFileBytes(path, bytes)) return false;
  return LowerCase(std::string(bytes.begin(), bytes.end())).find(tag) != std::string::npos;
}

bool InspectTemplateFolder(const std::string& folder, TemplateCandidate& candidate, Prompter& prompter) {
  const auto entries = ListFolder(folder);
  // A linked page is not copied into the library, so it does not count.
  const auto found = std::find_if(entries.begin(), entries.end(), [](const FolderEntry& entry) {
    return !entry.isLink && MatchesPattern(entry.name, "template.*");
  });
  if (found == entries.end()) {
    prompter.tell(kNoTemplateFileMessage, kLibraryCaption, PromptIcon::Warning);
    return false;
  }
  const std::string extension = ExtensionOf(found->name);
  if (!IsHtmlExtension(extension)) {
    prompter.tell(kWrongExtensionMessage, kLibraryCaption, PromptIcon::Warning);
    return false;
  }
  // Collected in a fresh candidate and assigned at the end, so an early return cannot leave the
  // caller's candidate half filled.
  TemplateCandidate inspected;
  inspected.folderPath = folder;
  inspected.templateFile = found->name;
  if (!TemplateFileHasTag(inspected.TemplatePath(), kContentTag)) {
    prompter.tell(kNoTagMessage, kLibraryCaption, PromptIcon::Warning);
    return false;
  }
  inspected.hasAlbumTitle = TemplateFileHasTag(inspected.TemplatePath(), kTitleTag);
  // The large-picture page must share the main page's extension: beside template.htm only
  // largepreview.htm is looked for. A missing file simply gives false.
  inspected.hasLargePreview = TemplateFileHasTag(JoinPath(folder, "largepreview." + extension), kContentTag);
  candidate = inspected;
  return true;
}

CxImage MakePreviewPicture(const CxImage& rendering) {
  constexpr int side = CTTempPrevData::kSide;
  CxImage picture;
  if (rendering.IsValid()) {
    picture.Copy(rendering);
    // A rendering that already measures 80 x 80 is returned unscaled. If resampling fails, control
    // falls through to the plain picture, so the caller gets a picture either way.
    if ((picture.GetWidth() == side && picture.GetHeight() == side) || picture.Resample(side, side, 0)) {
      return picture;
    }
  }
  picture.Create(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) picture.SetPixelColor(x, y, PixelColor{236, 236, 236, 255});
  }
  return picture;
}

// Builds the copy in a temporary folder, corrects the page name there, renames the folder into
// place and only then adds the entry. Each step that can fail comes before AddEntry, so a false
// return leaves no entry to take back. `passedOver` is likewise written only on success.
bool InstallTemplate(CTTempLibrary& library, const TemplateCandidate& candidate, const std::string& templateName,
                     const CxImage& rendering, std::string& error, std::vector<std::string>* passedOver) {
  const std::string folder = library.TemplateFolder(templateName);
  std::error_code made;
  std::filesystem::create_directories(library.LibraryFolderPath(), made);
  // The copy is made under a hidden name and takes the template's name whole, so that a copy
  // cut short never stands in the library under a name.
  std::string building = JoinPath(library.LibraryFolderPath(), ".velmor-XXXXXX");
  // mkdtemp replaces the X characters inside `building`, which from here on holds the real folder
  // name. The folder lies in the library itself so that the later rename stays within one
  // directory.
  if (::mkdtemp(building.data()) == nullptr) {
    error = Messages::tr("Cannot create the template folder ") + folder + ": " + std::strerror(errno);
    return false;
  }
  struct stat libraryFolder;
  // mkdtemp makes a folder with mode 0700. Masking with 0777 takes just the permission bits, so a
  // library with mode 0755 gives the template 0755 too.
  if (::stat(library.LibraryFolderPath().c_str(), &libraryFolder) == 0) {
    ::chmod(building.c_str(), libraryFolder.st_mode & 0777);  // as open as the library, not private
  }
  // With false for skipTemplates the template pages are copied as well; the library needs them.
  std::vector<std::string> links = CopyTemplateFolder(candidate.folderPath, building, false);
  const std::string page = NormalisePageName(building, candidate.templateFile);
  // rename fails when a folder with content already has this name, so an installed template is not
  // overwritten. The error text is built before RemoveFolderTree runs, because its system calls
  // could change errno.
  if (::rename(building.c_str(), folder.c_str()) != 0) {
    error = Messages::tr("Cannot create the template folder ") + folder + ": " + std::strerror(errno);
    RemoveFolderTree(building);
    return false;
  }
  CTTempPrevData preview;
  preview.hasAlbumTitle = candidate.hasAlbumTitle;
  preview.hasLargePreview = candidate.hasLargePreview;
  preview.picture = MakePreviewPicture(rendering);
  if (passedOver) *passedOver = std::move(links);
  library.AddEntry(preview, templateName, page);
  return true;
}

bool IsAcceptableNewTemplateName(const std::string& name) {
  return IsSafeTemplateName(name) && std::none_of(name.begin(), name.end(), [](char c) {
           // Without the cast, bytes of UTF-8 letters could be negative where char is signed: 0xC3
           // would be -61, fall below 0x20 and be refused as a control character.
           const auto byte = static_cast<unsigned char>(c);
           return byte < 0x20 || byte == 0x7f;
         });
}

bool AddTemplateToLibrary(CTTempLibrary& library, const TemplateCandidate& candidate, const std::string& templateName,
                          const CxImage& rendering, Prompter& prompter, std::vector<std::string>* passedOver) {
  if (candidate.folderPath.empty() || !IsAcceptableNewTemplateName(templateName)) {
    prompter.tell(kFieldsNotFilledMessage, kLibraryCaption, PromptIcon::Warning);
    return false;
  }
  // Held until the function returns, so the reload, the name check, the copy and the save form one
  // change to other programs that take the lock.
  const FolderLock lock(library.DataFolderPath());
  std::string error;
  if (!StartChange(library, lock, error)) {
    prompter.tell(error, kLibraryCaption, PromptIcon::Error);
    return false;
  }
  // Asked after the reload, so a name that another program has just added is seen. The folder is
  // tested as well, because one can stand there without an index entry.
  if (library.Find(templateName) >= 0 || PathExists(library.TemplateFolder(templateName))) {
    prompter.tell(kFieldsNotFilledMessage, kLibraryCaption, PromptIcon::Warning);
    return false;
  }
  if (!InstallTemplate(library, candidate, templateName, rendering, error, passedOver)) {
    prompter.tell(error, kLibraryCaption, PromptIcon::Error);
    return false;
  }
  if (!library.SaveLibraryIndex(error)) {
    // Undoes InstallTemplate, relying on AddEntry having put the new entry last.
    library.RemoveEntry(library.Count() - 1);
    RemoveFolderTree(library.TemplateFolder(templateName));
    prompter.tell(error, kLibraryCaption, PromptIcon::Error);
    return false;
  }
  return true;
}

bool RemoveTemplateFromLibrary(CTTempLibrary& library, int index, Prompter& prompter) {
  if (index < 0 || index >= library.Count()) return false;
  // The name is remembered because reloading can shift positions. If the user picked B at index 1
  // and another program has since removed A at index 0, B is found again at index 0.
  const std::string name = library.templateNames[index];
  const FolderLock lock(library.DataFolderPath());
  std::string error;
  if (!StartChange(library, lock, error)) {
    prompter.tell(error, kLibraryCaption, PromptIcon::Error);
    return false;
  }
  // Counted after the reload, so two programs that each remove one of the last two templates
  // cannot empty the library together.
  if (library.Count() < 2) {
    prompter.tell(kLastTemplateMessage, kLibraryCaption, PromptIcon::Warning);
    return false;
  }
  index = library.Find(name);
  if (index < 0) return false;  // another program removed it meanwhile
  library.RemoveEntry(index);
  // Names come from the index file; only a plain name may lead to a folder being deleted.
  if (IsSafeTemplateName(name)) RemoveFolderTree(library.TemplateFolder(name));
  if (!library.SaveLibraryIndex(error)) prompter.tell(error, kLibraryCaption, PromptIcon::Error);
  return true;
}

}  // namespace velmor
