#include "imaging/PhotoFacts.h"

#include <libexif/exif-data.h>

#include <memory>

namespace velmor {

namespace {

// The text of an ASCII entry, without its padding; empty when the entry is missing.
std::string EntryText(ExifData* exif, ExifIfd ifd, ExifTag tag) {
  ExifEntry* entry = exif_content_get_entry(exif->ifd[ifd], tag);
  if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data) return {};
  std::string text(reinterpret_cast<const char*>(entry->data), entry->size);
  text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
  return text;
}

}  // namespace

PhotoFacts ReadPhotoFacts(const std::string& path) {
  std::unique_ptr<ExifData, void (*)(ExifData*)> exif(exif_data_new_from_file(path.c_str()), exif_data_unref);
  if (!exif) return {};
  PhotoFacts facts;
  facts.caption = EntryText(exif.get(), EXIF_IFD_0, EXIF_TAG_IMAGE_DESCRIPTION);
  facts.dateTaken = EntryText(exif.get(), EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
  const std::string make = EntryText(exif.get(), EXIF_IFD_0, EXIF_TAG_MAKE);
  const std::string model = EntryText(exif.get(), EXIF_IFD_0, EXIF_TAG_MODEL);
  // Most models already begin with their maker's name.
  facts.camera = model.rfind(make, 0) == 0 || make.empty() ? model : model.empty() ? make : make + " " + model;
  facts.artist = EntryText(exif.get(), EXIF_IFD_0, EXIF_TAG_ARTIST);
  facts.copyright = EntryText(exif.get(), EXIF_IFD_0, EXIF_TAG_COPYRIGHT);
  return facts;
}

}  // namespace velmor
