#pragma once
#include <string>

namespace velmor {

// What a photo's metadata tells about it, for album pages: each text trimmed and in UTF-8,
// empty when the photo does not tell it.
struct PhotoFacts {
  std::string caption;    // EXIF ImageDescription, else XMP dc:description, else IPTC Caption
  std::string dateTaken;  // EXIF DateTimeOriginal as written: "YYYY:MM:DD HH:MM:SS"
  std::string camera;     // EXIF Make and Model, the maker's name once
  std::string artist;     // EXIF Artist, else XMP dc:creator, else IPTC By-line
  std::string copyright;  // EXIF Copyright, else XMP dc:rights, else IPTC Copyright Notice
};

// The facts of the picture file at `path` (JPEG, TIFF, PNG, WebP, HEIF/AVIF). Reads only the
// metadata, not the picture. A missing, unknown or damaged file gives empty facts.
PhotoFacts ReadPhotoFacts(const std::string& path);

}  // namespace velmor
