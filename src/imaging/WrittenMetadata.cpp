#include "imaging/WrittenMetadata.h"

#include <atomic>

#include "imaging/CxImage.h"
#include "imaging/Exiv2File.h"

// exiv2 writes the metadata into JPEG, PNG and WebP alike from one description of it, which
// the writers of each format would otherwise have to place themselves (APP1, eXIf, RIFF EXIF).

namespace velmor {

namespace {

std::atomic<MetadataChoice> writtenMetadata{MetadataChoice::Credit};

constexpr const char* kCreditKeys[] = {"Exif.Image.Artist", "Exif.Image.Copyright", "Exif.Image.ImageDescription",
                                       "Exif.Photo.DateTimeOriginal"};

// Entries that describe the stored photo rather than the written picture.
constexpr const char* kStaleExifKeys[] = {"Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension",
                                          "Exif.Image.ImageWidth", "Exif.Image.ImageLength"};
constexpr const char* kStaleXmpKeys[] = {"Xmp.tiff.Orientation",     "Xmp.tiff.ImageWidth",      "Xmp.tiff.ImageLength",
                                         "Xmp.exif.PixelXDimension", "Xmp.exif.PixelYDimension", "Xmp.xmp.Thumbnails"};

bool CarriesMetadata(int format) { return format == kFormatJpeg || format == kFormatPng || format == kFormatWebp; }

// The credit goes out as EXIF wherever the photo kept it: an artist, copyright or caption
// written only into XMP or IPTC (as photo libraries often do) is not lost with them.
void KeepCredit(const Exiv2::Image& source, Exiv2::ExifData& kept) {
  const Exiv2::ExifData& exif = source.exifData();
  for (const char* key : kCreditKeys) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found != exif.end()) kept.add(*found);
  }
  const PhotoFacts facts = PhotoFactsOf(source);
  for (const auto& [key, text] :
       {std::pair{"Exif.Image.Artist", &facts.artist}, std::pair{"Exif.Image.Copyright", &facts.copyright},
        std::pair{"Exif.Image.ImageDescription", &facts.caption}}) {
    if (!text->empty() && kept.findKey(Exiv2::ExifKey(key)) == kept.end()) kept[key] = *text;
  }
}

template <typename Data, typename Key, size_t count>
void Erase(Data& data, const char* const (&keys)[count]) {
  for (const char* key : keys) {
    const auto found = data.findKey(Key(key));
    if (found != data.end()) data.erase(found);
  }
}

void KeepAll(const Exiv2::Image& source, Exiv2::Image& target) {
  Exiv2::ExifData exif = source.exifData();
  Exiv2::ExifThumb(exif).erase();
  Erase<Exiv2::ExifData, Exiv2::ExifKey>(exif, kStaleExifKeys);
  Exiv2::XmpData xmp = source.xmpData();
  Erase<Exiv2::XmpData, Exiv2::XmpKey>(xmp, kStaleXmpKeys);
  target.setExifData(exif);
  target.setIptcData(source.iptcData());
  target.setXmpData(xmp);
}

bool HoldsMetadata(const Exiv2::Image& image) {
  return !image.exifData().empty() || !image.iptcData().empty() || !image.xmpData().empty();
}

std::vector<uint8_t> WrittenBytes(Exiv2::Image& image) {
  Exiv2::BasicIo& io = image.io();
  io.seek(0, Exiv2::BasicIo::beg);
  const Exiv2::DataBuf written = io.read(io.size());
  return std::vector<uint8_t>(written.pData_, written.pData_ + written.size_);
}

}  // namespace

const char* MetadataChoiceWord(MetadataChoice choice) {
  switch (choice) {
    case MetadataChoice::All:
      return "all";
    case MetadataChoice::None:
      return "none";
    default:
      return "credit";
  }
}

std::optional<MetadataChoice> MetadataChoiceOf(const std::string& word) {
  for (const MetadataChoice choice : {MetadataChoice::Credit, MetadataChoice::All, MetadataChoice::None}) {
    if (word == MetadataChoiceWord(choice)) return choice;
  }
  return std::nullopt;
}

void SetWrittenMetadata(MetadataChoice choice) { writtenMetadata = choice; }
MetadataChoice WrittenMetadata() { return writtenMetadata; }

void CarryMetadata(const std::string& sourcePath, MetadataChoice choice, int format, std::vector<uint8_t>& picture) {
  if (choice == MetadataChoice::None || !CarriesMetadata(format)) return;
  const std::unique_ptr<Exiv2::Image> source = ReadMetadataOf(sourcePath);
  if (!source || !HoldsMetadata(*source)) return;
  try {
    const std::unique_ptr<Exiv2::Image> target = ReadMetadataOf(picture);
    if (!target) return;
    if (choice == MetadataChoice::All) {
      KeepAll(*source, *target);
    } else {
      Exiv2::ExifData credit;
      KeepCredit(*source, credit);
      target->setExifData(credit);
    }
    if (!HoldsMetadata(*target)) return;
    target->exifData()["Exif.Image.Orientation"] = static_cast<uint16_t>(1);
    target->writeMetadata();
    picture = WrittenBytes(*target);
  } catch (...) {
    // Metadata too large for its segment, or a value exiv2 cannot write: the picture goes
    // out as the encoder made it.
  }
}

}  // namespace velmor
