#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

// Which of a photo's metadata the pictures written from it (thumbnails, album pictures) keep.
// Credit: the photographer's credit, the caption and the date taken (EXIF Artist, Copyright,
// ImageDescription, DateTimeOriginal); no location, maker notes or anything else. All: every
// EXIF, IPTC and XMP entry, location included. None: nothing but the picture. Whatever is kept,
// the orientation is written as upright (the pixels were turned as they were read), and the
// embedded thumbnail and the stored pixel size, which describe the photo and not the written
// picture, are left out.
enum class MetadataChoice { Credit, All, None };

// The words of the command line and the settings: "credit", "all", "none".
const char* MetadataChoiceWord(MetadataChoice choice);
std::optional<MetadataChoice> MetadataChoiceOf(const std::string& word);

// The choice for the pictures this process writes; Credit until set. It holds for the whole
// process, as the turning of photos upright does.
void SetWrittenMetadata(MetadataChoice choice);
MetadataChoice WrittenMetadata();

// Writes into `picture`, a picture encoded as `format`, what `choice` keeps of the metadata of
// the photo at `sourcePath`. Formats that carry such metadata here: JPEG, PNG and WebP; others
// are left as they are. When nothing is kept (a photo without such metadata, choice None),
// the bytes stay exactly as the encoder made them. A source whose metadata cannot be read, or
// a writer that fails, leaves the picture without metadata: it is never refused for it.
void CarryMetadata(const std::string& sourcePath, MetadataChoice choice, int format, std::vector<uint8_t>& picture);

}  // namespace velmor
