/*
 * Decides which picture files of an album can stay as they are, by comparing what a run is about
 * to make with a text record left by the previous run. Open loads that record into old_,
 * KeepUnchanged stamps the sources into planned_ and lets the batch keep what matches, Remember
 * moves the finished items into kept_, and Save writes kept_ out. The order matters: Remember
 * passes over items that KeepUnchanged did not plan, and Save writes only what was remembered.
 * Recipe texts are held once in recipes_, and entries refer to them by index.
 */
#include "album/PictureRecord.h"

#include <sys/stat.h>

#include <cstdio>
#include <sstream>

#include "core/FileIo.h"
#include "core/PathText.h"
#include "imaging/CodecVersions.h"
#include "imaging/ColourManagement.h"
#include "imaging/ImageOrientation.h"

namespace velmor {
namespace {

// The first line of a record; another first line is a foreign file, or a form this program
// does not know, and reads as no record.
constexpr const char* kRecordHeading = "velmor album pictures 1";

// The stamp of a regular file; a link is followed only for sources (the readers follow it),
// never for a written picture, which the run made as a file of its own.
std::optional<FileStamp> StampOf(const std::string& path, bool followLink) {
  struct stat info {};
  if ((followLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) return std::nullopt;
  // With lstat, a symbolic link put in place of a written picture is not a regular file, so it
  // gets no stamp and the picture is made again.
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  // The seconds are widened to 64 bits before the multiplication; 2 s and 5 ns give 2000000005.
  const auto nanoseconds = [](const timespec& time) { return int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; };
  return FileStamp{info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

// Texts go into the record's tab-separated lines with their backslashes, tabs and line
// breaks escaped.
std::string Escaped(const std::string& text) {
  // The backslash has to be escaped as well, or a name that really holds a backslash followed by t
  // would come back as a tab.
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Reverses Escaped. False for a lone backslash at the end or an escape that Escaped never writes;
// `out` then holds only the part read so far.
bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    const char c = text[i];
    if (c != '\\' && c != 't' && c != 'n') return false;
    out += c == 't' ? '\t' : c == 'n' ? '\n' : '\\';
  }
  return true;
}

// Empty fields are kept, so "a", tab, tab, "b" gives three fields, and an empty line gives one
// empty field. The result therefore has at least one element, which lets Read look at f[0]
// unchecked.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// FNV-1a over the record's lines, so that a damaged record is told from a sound one.
uint64_t Checksum(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  if (text.empty()) return false;
  std::istringstream in(text);
  in >> value;
  // Reaching the end of the text is part of the test: "12x" stops at the x and is refused, as is a
  // number too large for the type.
  return in && in.eof();
}

std::string GeometryText(const PictureRecipe& recipe) {
  const std::string box = std::to_string(recipe.width) + "x" + std::to_string(recipe.height) + " fit " +
                          std::to_string(static_cast<int>(recipe.resizeMode));
  // Scale 1 adds nothing to the text, while an 800 by 600 box at scale 2 ends in "times 2", so a
  // picture and its double-size copy never share a recipe.
  return recipe.scale == 1 ? box : box + " times " + std::to_string(recipe.scale);
}

}  // namespace

std::string PictureRecipeText(const PictureRecipe& recipe, const PictureRecipe* decodedWith,
                              const SourcePicture& source) {
  // The program and codec versions are part of the text, so a change in either makes every picture
  // again.
  std::string text = std::string("velmor ") + VELMOR_VERSION + "\ncodecs " + CodecVersions();
  text += "\nauto-orient " + std::to_string(AutoOrient()) + "\ncolour management " + std::to_string(ColourManagement());
  text += "\nformat " + std::to_string(source.format);
  text += "\nsize " + GeometryText(recipe);
  if (decodedWith) text += "\ndecoded with " + GeometryText(*decodedWith);
  if (const Adjustments* a = source.adjustments) {
    text += "\nadjustments " + std::to_string(a->brightnessContrast.x) + " " + std::to_string(a->brightnessContrast.y) +
            " " + std::to_string(a->rotation) + " " + std::to_string(a->colorization.x) + " " +
            std::to_string(a->colorization.y) + " " + std::to_string(a->repairFlag) + " " +
            std::to_string(a->sharpenFlag);
  }
  text += "\nborder " + std::to_string(recipe.border) + " " + std::to_string(recipe.borderWidth) + " " +
          std::to_string(recipe.borderColor);
  text += "\ntype " + recipe.pictureType + " quality " + std::to_string(recipe.jpegQuality);
  text += "\nmetadata " + std::to_string(static_cast<int>(recipe.metadata));
  return text;
}

void PictureRecord::Open(const std::string& album, bool rebuildAll) {
  open_ = true;
  album_ = album;
  std::vector<uint8_t> bytes;
  if (rebuildAll || !ReadFileBytes(JoinPath(album_, kFileName), bytes)) return;
  // Read fills old_ as it goes and may fail halfway, so the entries it had already added are
  // dropped.
  if (!Read(std::string(bytes.begin(), bytes.end()))) old_.clear();
}

// Keys leave out the album folder, so they still match after the whole album is moved; a target
// outside that prefix keeps its full path.
std::string PictureRecord::Key(const PlannedPicture& item) const {
  const std::string prefix = JoinPath(album_, "");
  return item.target.compare(0, prefix.size(), prefix) == 0 ? item.target.substr(prefix.size()) : item.target;
}

// Equal texts get the same number, whether they come from the old record or from this run, which
// lets Unchanged compare recipes as integers. Numbers stay valid because recipes_ only grows.
int PictureRecord::RecipeId(const std::string& text) {
  const auto [place, added] = recipeIds_.try_emplace(text, static_cast<int>(recipes_.size()));
  if (added) recipes_.push_back(text);
  return place->second;
}

bool PictureRecord::Unchanged(const std::string& key, const Entry& wanted) const {
  const auto found = old_.find(key);
  if (found == old_.end()) return false;
  const Entry& was = found->second;
  if (was.source != wanted.source || was.sourceStamp != wanted.sourceStamp || was.recipe != wanted.recipe) return false;
  const std::optional<FileStamp> file = StampOf(JoinPath(album_, key), false);
  // The written file's inode and change time are not compared, so changing only its permissions
  // does not cause it to be made again.
  return file && file->size == was.size && file->modified == was.modified;
}

void PictureRecord::KeepUnchanged(PictureBatch& batch, const PictureRecipe& recipe, const PictureRecipe* decodedWith) {
  if (!open_) return;
  for (const PlannedPicture& item : batch.Items()) {
    if (!item.refusal.empty() || item.replacedLater || item.target.empty()) continue;
    const std::string& path = item.source.path;
    // Each source is stamped once per run, even when several batches use it. If it changes midway,
    // the record holds the earlier stamp and the next run sees a difference.
    auto stamp = sourceStamps_.find(path);
    if (stamp == sourceStamps_.end()) stamp = sourceStamps_.emplace(path, StampOf(path, true)).first;
    // A source that cannot be stamped is made, and not remembered.
    if (!stamp->second) continue;
    // Size and modification time of the picture stay 0 here; Remember fills them in once the file
    // is written.
    planned_[Key(item)] = {path, *stamp->second, RecipeId(PictureRecipeText(recipe, decodedWith, item.source))};
  }
  batch.KeepUnchanged([&](const PlannedPicture& item) {
    const auto wanted = planned_.find(Key(item));
    return wanted != planned_.end() && Unchanged(wanted->first, wanted->second);
  });
}

void PictureRecord::Remember(const PictureBatch& batch, const std::vector<char>& written) {
  if (!open_) return;
  const std::vector<PlannedPicture>& items = batch.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string key = Key(items[i]);
    const auto plannedEntry = planned_.find(key);
    if (plannedEntry == planned_.end()) continue;
    if (items[i].kept) {
      // A kept file was not rewritten, so its old entry carries over whole; at() throws if there
      // is none.
      kept_[key] = old_.at(key);
    } else if (i < written.size() && written[i]) {
      // The stamp is taken from the finished file, so this must run after the batch has written it
      // and before anything else touches it.
      const std::optional<FileStamp> file = StampOf(JoinPath(album_, key), false);
      if (!file) continue;
      Entry entry = plannedEntry->second;
      entry.size = file->size;
      entry.modified = file->modified;
      kept_[key] = entry;
    }
  }
}

std::string PictureRecord::Text() const {
  // Only the recipes that the remembered pictures use are written, renumbered in order.
  std::map<int, int> numbers;
  std::string recipeLines, pictureLines;
  for (const auto& [key, entry] : kept_) {
    // The size is taken before the insertion, so the first recipe met becomes 0 and the next new
    // one 1, whatever their places in recipes_.
    const auto [number, added] = numbers.try_emplace(entry.recipe, static_cast<int>(numbers.size()));
    if (added) recipeLines += "recipe\t" + Escaped(recipes_[entry.recipe]) + "\n";
    const FileStamp& s = entry.sourceStamp;
    pictureLines += "picture\t" + Escaped(key) + "\t" + Escaped(entry.source) + "\t" + std::to_string(s.device) + "\t" +
                    std::to_string(s.inode) + "\t" + std::to_string(s.size) + "\t" + std::to_string(s.modified) + "\t" +
                    std::to_string(s.changed) + "\t" + std::to_string(number->second) + "\t" +
                    std::to_string(entry.size) + "\t" + std::to_string(entry.modified) + "\n";
  }
  const std::string body = std::string(kRecordHeading) + "\n" + recipeLines + pictureLines;
  // The checksum covers everything before the end line, including the line break ahead of it.
  return body + "end\t" + std::to_string(Checksum(body)) + "\n";
}

bool PictureRecord::Read(const std::string& text) {
  const size_t endLine = text.rfind("\nend\t");
  // The required final line break also guarantees a character after the tab, so the length
  // computed for the number below cannot go under zero.
  if (endLine == std::string::npos || text.back() != '\n') return false;
  const std::string body = text.substr(0, endLine + 1);
  const size_t numberStart = endLine + 5;
  uint64_t checksum = 0;
  if (!ParseNumber(text.substr(numberStart, text.size() - 1 - numberStart), checksum) || checksum != Checksum(body)) {
    return false;
  }
  std::istringstream lines(body);
  std::string line;
  if (!std::getline(lines, line) || line != kRecordHeading) return false;
  std::vector<int> recipeIds;
  while (std::getline(lines, line)) {
    const std::vector<std::string> f = Fields(line);
    std::string first, second;
    if (f[0] == "recipe" && f.size() == 2 && Unescape(f[1], first)) {
      // The position in recipeIds is the number used in the file, the value is the index in
      // recipes_; the two may differ.
      recipeIds.push_back(RecipeId(first));
      continue;
    }
    Entry entry;
    FileStamp& s = entry.sourceStamp;
    size_t recipe = 0;
    if (f[0] != "picture" || f.size() != 11 || !Unescape(f[1], first) || !Unescape(f[2], second) ||
        !ParseNumber(f[3], s.device) || !ParseNumber(f[4], s.inode) || !ParseNumber(f[5], s.size) ||
        !ParseNumber(f[6], s.modified) || !ParseNumber(f[7], s.changed) || !ParseNumber(f[8], recipe) ||
        recipe >= recipeIds.size() || !ParseNumber(f[9], entry.size) || !ParseNumber(f[10], entry.modified)) {
      return false;
    }
    entry.source = second;
    entry.recipe = recipeIds[recipe];
    old_[first] = entry;
  }
  return true;
}

bool PictureRecord::Save(std::string& error) const {
  // Without an Open this counts as success and leaves any record on disk untouched.
  if (!open_) return true;
  return WriteFileAtomically(JoinPath(album_, kFileName), Text(), error);
}

}  // namespace velmor
