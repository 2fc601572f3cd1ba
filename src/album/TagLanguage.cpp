// The tag language of tag albums. An album page is the template with its picture,
// navigation, page number and link tags replaced; a large page is a template of its own
// with "<large>" and the navigation tags replaced. Tags are found in any case except
// "<pagenum>" and "<totalpages>", and each pass replaces only the first occurrence of its
// tag in a line.
#include "album/AlbumRunner.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "core/Prompter.h"

namespace velmor {
namespace {

std::string PictureTag(int number) { return "<pic" + std::to_string(number) + ">"; }
std::string LinkPrefix(int number) { return "<link" + std::to_string(number) + ":"; }

// The tags are written in lower case, so a lower-cased copy of the line finds them in any
// case; the position is the same in the line as written.
size_t FindTag(const std::string& line, const std::string& tag, bool anyCase) {
  return (anyCase ? LowerCase(line) : line).find(tag);
}

bool ReplaceFirst(std::string& line, const std::string& tag, const std::string& replacement, bool anyCase) {
  const size_t position = FindTag(line, tag, anyCase);
  if (position == std::string::npos) return false;
  line.replace(position, tag.size(), replacement);
  return true;
}

void ReplaceInEachLine(std::vector<std::string>& lines, const std::string& tag, const std::string& replacement,
                       bool anyCase) {
  for (std::string& line : lines) ReplaceFirst(line, tag, replacement, anyCase);
}

// Entry `index` of `names`, or empty text when there is none.
std::string EntryOrEmpty(const std::vector<std::string>& names, int index) {
  return index >= 0 && static_cast<size_t>(index) < names.size() ? names[index] : "";
}

}  // namespace

int AlbumRunner::CountPictureTags() const {
  int number = 1;
  while (TemplateHasTag(PictureTag(number))) ++number;
  return number - 1;
}

void AlbumRunner::SubstitutePageTags(int pageCount, int pageIndex, int perPage, bool preview, bool linkLargePages) {
  ReplacePictureTags(pageIndex * perPage, preview);
  if (!preview) {
    ReplaceInEachLine(outputLines, "<navprev>", EntryOrEmpty(pageNames, pageIndex - 1), true);
    ReplaceInEachLine(outputLines, "<navnext>", pageIndex + 1 < pageCount ? EntryOrEmpty(pageNames, pageIndex + 1) : "",
                      true);
  }
  ReplaceInEachLine(outputLines, "<pagenum>", std::to_string(pageIndex + 1), false);
  ReplaceInEachLine(outputLines, "<totalpages>", std::to_string(pageCount), false);
  if (!preview && linkLargePages) ReplaceLinkTags(pageIndex, perPage);
  ReplacePagePictureTags(outputLines, pageIndex * perPage, perPage, preview);
}

void AlbumRunner::ReplacePictureTags(int firstPicture, bool preview) {
  // One picture tag per line, in increasing number: <picN> is looked for only once every
  // lower number was found on an earlier line.
  outputLines.clear();
  int number = 1;
  int picture = firstPicture;
  const std::string previewPicture = preview ? ProgramFolder() + "img/prv.jpg" : "";
  for (std::string line : templateLines) {
    const std::string image = preview ? previewPicture
                                      : (picture >= 0 && static_cast<size_t>(picture) < thumbnailNames.size()
                                             ? "images/thumbnails/" + thumbnailNames[picture]
                                             : "");
    if (ReplaceFirst(line, PictureTag(number), image, true)) {
      ++number;
      ++picture;
    }
    outputLines.push_back(line);
  }
}

void AlbumRunner::ReplaceLinkTags(int pageIndex, int perPage) {
  if (largePageTemplates.size() < largeImageNames.size()) largePageTemplates.resize(largeImageNames.size());
  for (int number = 1; number <= perPage; ++number) {
    const std::string prefix = LinkPrefix(number);
    const int picture = pageIndex * perPage + number - 1;
    // A picture with a thumbnail but no large picture (the two folders were changed by
    // hand) is treated as no picture: its link tag goes, and no large page is made for it.
    const bool linked = picture >= 0 && static_cast<size_t>(picture) < thumbnailNames.size() &&
                        static_cast<size_t>(picture) < largeImageNames.size();
    for (std::string& line : outputLines) {
      const size_t start = FindTag(line, prefix, true);
      if (start == std::string::npos) continue;
      const size_t end = line.find('>', start + prefix.size());
      if (end == std::string::npos) {
        prompter_.tell(kMissingLinkEndMessage, kRunCaption, PromptIcon::Warning);
        continue;
      }
      if (linked) {
        largePageTemplates[picture] = line.substr(start + prefix.size(), end - start - prefix.size());
        line.replace(start, end + 1 - start, "largepages/" + LargePageName(picture));
      } else {
        line.erase(start, end + 1 - start);
      }
    }
  }
}

void AlbumRunner::SubstituteLargeTags(int pictureIndex, int pictureCount) {
  auto linkedPage = [&](int neighbour) {
    const bool valid =
        neighbour >= 0 && neighbour < pictureCount && static_cast<size_t>(neighbour) < largeImageNames.size();
    return valid ? LargePageName(neighbour) : "";
  };
  outputLines = templateLines;
  ReplaceInEachLine(outputLines, "<large>", EntryOrEmpty(largeImageNames, pictureIndex), true);
  ReplaceInEachLine(outputLines, "<navprev>", linkedPage(FindLinkedNeighbour(pictureIndex, false)), true);
  ReplaceInEachLine(outputLines, "<navnext>", linkedPage(FindLinkedNeighbour(pictureIndex, true)), true);
  if (pictureIndex >= 0) ReplaceLargePictureTags(outputLines, static_cast<size_t>(pictureIndex));
}

int AlbumRunner::FindLinkedNeighbour(int pictureIndex, bool forward) const {
  const int count = static_cast<int>(largePageTemplates.size());
  const int step = forward ? 1 : -1;
  for (int index = pictureIndex + step; index >= 0 && index < count; index += step) {
    if (!largePageTemplates[index].empty()) return index;
  }
  return -1;
}

}  // namespace velmor
