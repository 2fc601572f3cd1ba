#include "imaging/PhotoFacts.h"

#include <algorithm>
#include <cctype>

#include "imaging/Exiv2File.h"

// Photo metadata is read with exiv2 rather than libexif (which turns JPEG photos upright):
// captions live as often in XMP and IPTC as in EXIF, and photos come as TIFF, PNG, WebP and
// HEIF too; exiv2 reads all three kinds of metadata from all of these with one interface.

namespace velmor {

namespace {

// Texts cameras write into ImageDescription by themselves: no caption a person gave.
constexpr const char* kCameraPlaceholders[] = {"OLYMPUS DIGITAL CAMERA", "SONY DSC", "DIGITAL CAMERA"};

bool IsValidUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Older programs wrote Latin-1 where UTF-8 is expected now; such text is turned into UTF-8.
std::string AsUtf8(const std::string& text) {
  if (IsValidUtf8(text)) return text;
  std::string utf8;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// Without the NULs and blanks that fixed-length fields are padded with.
std::string Trimmed(std::string text) {
  const auto blank = [](char c) { return c == '\0' || std::isspace(static_cast<unsigned char>(c)); };
  while (!text.empty() && blank(text.back())) text.pop_back();
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  text.erase(text.begin(), first);
  return AsUtf8(text);
}

template <typename Data, typename Key>
std::string TextOf(const Data& data, const Key& key) {
  const auto found = data.findKey(key);
  return found == data.end() ? std::string() : Trimmed(found->toString());
}

std::string ExifText(const Exiv2::ExifData& exif, const char* key) { return TextOf(exif, Exiv2::ExifKey(key)); }

// An XMP text; of a language alternative the x-default entry, else its first.
std::string XmpText(const Exiv2::XmpData& xmp, const char* key) {
  const auto found = xmp.findKey(Exiv2::XmpKey(key));
  if (found == xmp.end()) return {};
  const Exiv2::Value& value = found->value();
  if (value.typeId() != Exiv2::langAlt) return Trimmed(value.toString());
  const auto& entries = static_cast<const Exiv2::LangAltValue&>(value).value_;
  if (entries.empty()) return {};
  const auto preferred = entries.find("x-default");
  return Trimmed((preferred != entries.end() ? preferred : entries.begin())->second);
}

std::string Caption(const Exiv2::Image& image) {
  std::string caption = ExifText(image.exifData(), "Exif.Image.ImageDescription");
  const bool placeholder = std::any_of(std::begin(kCameraPlaceholders), std::end(kCameraPlaceholders),
                                       [&](const char* text) { return caption == text; });
  if (placeholder) caption.clear();
  if (caption.empty()) caption = XmpText(image.xmpData(), "Xmp.dc.description");
  if (caption.empty()) caption = TextOf(image.iptcData(), Exiv2::IptcKey("Iptc.Application2.Caption"));
  return caption;
}

// The first of the EXIF, XMP and IPTC entries that holds a text.
std::string FirstText(const Exiv2::Image& image, const char* exif, const char* xmp, const char* iptc) {
  std::string text = ExifText(image.exifData(), exif);
  if (text.empty()) text = XmpText(image.xmpData(), xmp);
  if (text.empty()) text = TextOf(image.iptcData(), Exiv2::IptcKey(iptc));
  return text;
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Many makers repeat their name in the model ("Canon" and "Canon EOS R6", "NIKON CORPORATION"
// and "NIKON Z 6"): the model alone then says it all.
std::string Camera(const Exiv2::ExifData& exif) {
  const std::string make = ExifText(exif, "Exif.Image.Make");
  const std::string model = ExifText(exif, "Exif.Image.Model");
  const std::string makerWord = make.substr(0, make.find(' '));
  if (make.empty() || (!makerWord.empty() && StartsWithIgnoringCase(model, makerWord))) return model;
  if (model.empty()) return make;
  return make + " " + model;
}

}  // namespace

PhotoFacts PhotoFactsOf(const Exiv2::Image& image) {
  PhotoFacts facts;
  try {
    const Exiv2::ExifData& exif = image.exifData();
    facts.caption = Caption(image);
    facts.dateTaken = ExifText(exif, "Exif.Photo.DateTimeOriginal");
    facts.camera = Camera(exif);
    facts.artist = FirstText(image, "Exif.Image.Artist", "Xmp.dc.creator", "Iptc.Application2.Byline");
    facts.copyright = FirstText(image, "Exif.Image.Copyright", "Xmp.dc.rights", "Iptc.Application2.Copyright");
  } catch (...) {
    // A value exiv2 cannot turn into text leaves the facts read so far.
  }
  return facts;
}

PhotoFacts ReadPhotoFacts(const std::string& path) {
  const std::unique_ptr<Exiv2::Image> image = ReadMetadataOf(path);
  return image ? PhotoFactsOf(*image) : PhotoFacts();
}

}  // namespace velmor
