/*
 * Gathers what a page says about one picture file and builds the text that carries it. The size
 * and the high-density check come from the album file, while caption, date and camera come from
 * the source photo when one is given. HighDensityName is the one naming rule behind the check and
 * SourceSet.
 */
#include "album/AlbumPictureFacts.h"

#include "core/FolderListing.h"
#include "core/PathText.h"
#include "imaging/CxImage.h"
#include "imaging/PhotoFacts.h"
#include "pictures/PictureOperations.h"

namespace velmor {

namespace {

// The picture's size from its file, decoded as small as its format allows.
PictureSize SizeOfFile(const std::string& path) {
  CxImage image;
  const auto smallest = [](PictureSize) { return PictureSize{1, 1}; };
  if (!image.Load(path, FormatOfFileName(FileNameOf(path)), smallest)) return {};
  // The decoded pixels may be fewer than the picture's own, so the source size is returned.
  return image.GetSourceSize();
}

const char* const kHighDensityMark = "@2x";

}  // namespace

AlbumPictureFacts AlbumPictureFacts::Read(const std::string& path, const std::string& sourcePath,
                                          const std::string& sourceTitle) {
  AlbumPictureFacts facts;
  const PictureSize size = SizeOfFile(path);
  facts.width = size.width;
  facts.height = size.height;
  const PhotoFacts photo = ReadPhotoFacts(sourcePath.empty() ? path : sourcePath);
  facts.caption = photo.caption;
  facts.dateTaken = photo.dateTaken;
  facts.camera = photo.camera;
  // With a source photo but no caption, sourceTitle is used as given, even if empty.
  facts.alt = !photo.caption.empty() ? photo.caption : sourcePath.empty() ? TitleOf(path) : sourceTitle;
  facts.hasHighDensity = PathExists(JoinPath(FolderOf(path), HighDensityName(FileNameOf(path))));
  return facts;
}

std::string HighDensityName(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return fileName + kHighDensityMark;
  return fileName.substr(0, dot) + kHighDensityMark + fileName.substr(dot);
}

std::string HtmlEscaped(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Each input character is looked at once, so the ampersand of a reference just added is not
  // escaped again.
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string SourceSet(const std::string& path, bool hasHighDensity) {
  std::string set = path + " 1x";
  if (hasHighDensity) set += ", " + JoinPath(FolderOf(path), HighDensityName(FileNameOf(path))) + " 2x";
  return set;
}

}  // namespace velmor
