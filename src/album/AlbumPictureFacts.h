#pragma once
#include <string>

namespace velmor {

// What the picture tags and the modern picture markup say of one picture file of an album.
struct AlbumPictureFacts {
  int width = 0;  // of the file; 0 when it cannot be read
  int height = 0;
  std::string caption;          // from the photo's metadata; empty when it has none
  std::string dateTaken;        // likewise
  std::string camera;           // likewise
  std::string alt;              // the caption, else the title of the photo's file
  bool hasHighDensity = false;  // its "name@2x.ext" lies beside it

  // The facts of the album file at `path`, made from the photo at `sourcePath` (whose file
  // title is `sourceTitle`); without a source (a file of an earlier run) the album file's own
  // metadata and title stand in.
  static AlbumPictureFacts Read(const std::string& path, const std::string& sourcePath, const std::string& sourceTitle);
};

// "name@2x.ext" for "name.ext": the high-density copy of an album picture.
std::string HighDensityName(const std::string& fileName);

// `text` made safe to stand in an HTML page, text or attribute value: & < > " ' as references.
std::string HtmlEscaped(const std::string& text);

// The `srcset` of a picture that the page reaches at `path`: "path 1x", and ", path@2x 2x"
// when its high-density copy is there.
std::string SourceSet(const std::string& path, bool hasHighDensity);

}  // namespace velmor
