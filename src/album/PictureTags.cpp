// The picture tags of every kind of template: the size, caption, date taken, camera, alt text
// and srcset of a picture, numbered on album pages (<picwidth1>, <piccaption2>, ...) and
// unnumbered on large pages (<largewidth>, <largecaption>, ...); and the attributes the modern
// picture markup adds to the <img> lines the engine writes. Tags are found in any case and
// every occurrence in a line is replaced; the values are HTML-escaped, since captions come
// from the photos.
#include <cctype>
#include <optional>

#include "album/AlbumRunner.h"
#include "core/FolderListing.h"
#include "core/PathText.h"

namespace velmor {
namespace {

const char* const kAlbumPagePrefix = "pic";
const char* const kLargePagePrefix = "large";

// The value of the tag field `field` ("width", "caption", ...) for the picture of `facts`,
// which the page reaches at `path`; empty text for a known field without a picture, nothing
// for an unknown field.
std::optional<std::string> FieldValue(const std::string& field, const AlbumPictureFacts* facts,
                                      const std::string& path) {
  static const char* const kFields[] = {"width", "height", "caption", "date", "camera", "alt", "srcset"};
  if (std::find(std::begin(kFields), std::end(kFields), field) == std::end(kFields)) return std::nullopt;
  if (!facts) return std::string();
  if (field == "width") return facts->width > 0 ? std::to_string(facts->width) : "";
  if (field == "height") return facts->height > 0 ? std::to_string(facts->height) : "";
  if (field == "caption") return HtmlEscaped(facts->caption);
  if (field == "date") return HtmlEscaped(facts->dateTaken);
  if (field == "camera") return HtmlEscaped(facts->camera);
  if (field == "alt") return HtmlEscaped(facts->alt);
  return HtmlEscaped(SourceSet(path, facts->hasHighDensity));
}

// Replaces each tag "<" prefix field number ">" of `line` (the number only when `numbered`)
// by `value(field, number)`; a tag without a value stays as written.
template <typename Value>
void ReplaceFieldTags(std::string& line, const std::string& prefix, bool numbered, Value&& value) {
  size_t position = 0;
  while ((position = line.find('<', position)) != std::string::npos) {
    size_t end = position + 1;
    while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]))) ++end;
    const std::string word = LowerCase(line.substr(position + 1, end - position - 1));
    const size_t digits = end;
    while (numbered && end < line.size() && end - digits < 9 && std::isdigit(static_cast<unsigned char>(line[end])))
      ++end;
    std::optional<std::string> replacement;
    if (word.compare(0, prefix.size(), prefix) == 0 && (end > digits) == numbered && end < line.size() &&
        line[end] == '>') {
      const int number = numbered ? std::stoi(line.substr(digits, end - digits)) : 0;
      replacement = value(word.substr(prefix.size()), number);
    }
    if (!replacement) {
      ++position;
      continue;
    }
    line.replace(position, end + 1 - position, *replacement);
    position += replacement->size();
  }
}

}  // namespace

const AlbumPictureFacts& AlbumRunner::FactsOf(const std::string& path) const {
  auto known = factsRead_.find(path);
  if (known != factsRead_.end()) return known->second;
  const auto source = exportedFrom.find(path);
  const AlbumPictureFacts facts = source == exportedFrom.end()
                                      ? AlbumPictureFacts::Read(path, "", "")
                                      : AlbumPictureFacts::Read(path, source->second.path, source->second.title);
  return factsRead_.emplace(path, facts).first->second;
}

void AlbumRunner::ReplacePagePictureTags(std::vector<std::string>& lines, int firstPicture, int perPage,
                                         bool preview) const {
  const std::string sample = ProgramFolder() + "img/prv.jpg";
  for (std::string& line : lines) {
    ReplaceFieldTags(line, kAlbumPagePrefix, true, [&](const std::string& field, int number) {
      if (number < 1 || number > perPage) return std::optional<std::string>();
      if (preview) return FieldValue(field, &FactsOf(sample), sample);
      const int64_t picture = int64_t{firstPicture} + number - 1;
      if (picture < 0 || static_cast<size_t>(picture) >= thumbnailNames.size()) return FieldValue(field, nullptr, "");
      const std::string path = "images/thumbnails/" + thumbnailNames[picture];
      return FieldValue(field, &FactsOf(JoinPath(albumFolder_, path)), path);
    });
  }
}

void AlbumRunner::ReplaceLargePictureTags(std::vector<std::string>& lines, size_t index) const {
  const bool known = index < largeImageNames.size();
  const std::string path = known ? "../images/largeimages/" + largeImageNames[index] : "";
  const AlbumPictureFacts* facts =
      known ? &FactsOf(JoinPath(albumFolder_, "images/largeimages/" + largeImageNames[index])) : nullptr;
  for (std::string& line : lines) {
    ReplaceFieldTags(line, kLargePagePrefix, false,
                     [&](const std::string& field, int) { return FieldValue(field, facts, path); });
  }
}

std::string AlbumRunner::ModernAttributes(const std::string& path, const std::string& fromPage, bool lazy) const {
  if (!runSettings.modernMarkup) return "";
  const AlbumPictureFacts& facts = FactsOf(JoinPath(albumFolder_, path));
  std::string attributes;
  if (facts.width > 0) {
    attributes += " width=" + std::to_string(facts.width) + " height=" + std::to_string(facts.height);
  }
  attributes += " alt=\"" + HtmlEscaped(facts.alt) + "\"";
  if (facts.hasHighDensity) attributes += " srcset=\"" + HtmlEscaped(SourceSet(fromPage + path, true)) + "\"";
  if (lazy) attributes += " loading=\"lazy\"";
  return attributes;
}

std::string AlbumRunner::ButtonAttributes(const std::string& path, const std::string& alt) const {
  if (!runSettings.modernMarkup) return "";
  const AlbumPictureFacts& facts = FactsOf(JoinPath(albumFolder_, path));
  std::string attributes;
  if (facts.width > 0) {
    attributes += " width=" + std::to_string(facts.width) + " height=" + std::to_string(facts.height);
  }
  return attributes + " alt=\"" + HtmlEscaped(alt) + "\"";
}

}  // namespace velmor
