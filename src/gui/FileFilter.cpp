/*
 * Builds the filter text of the file choosers: PictureFilterPairs writes names and patterns as
 * bar-separated pairs, and ChooserFilter turns such pairs into Qt's form.
 */
#include "gui/FileFilter.h"

#include <QCoreApplication>
#include <vector>

#include "gui/GuiText.h"
#include "imaging/PictureFormats.h"

namespace velmor {
namespace {

// Empty parts are dropped, so the closing "||" adds nothing, but an empty name or pattern between
// others would shift every later pair.
std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c != '|') {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// "Name (*.a)" gives "Name"; a name without a bracketed part stays as it is.
std::string NameWithoutPatterns(const std::string& name) {
  // The last " (" counts, so "A (b) (*.c)" keeps "A (b)".
  const size_t open = name.rfind(" (");
  return open == std::string::npos ? name : name.substr(0, open);
}

std::string Patterns(std::string patterns) {
  for (char& c : patterns) {
    if (c == ';') c = ' ';
  }
  // In Qt "*" also matches names without a dot.
  return patterns == "*.*" ? "*" : patterns;
}

}  // namespace

std::string ChooserFilter(const std::string& pairs) {
  const std::vector<std::string> parts = SplitAtBars(pairs);
  std::string filter;
  // A last name without a pattern is ignored; "All Files (*.*)|*.*||" gives "All Files (*)".
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!filter.empty()) filter += ";;";
    filter += NameWithoutPatterns(parts[i]) + " (" + Patterns(parts[i + 1]) + ")";
  }
  return filter;
}

std::string PictureFilterPairs(std::initializer_list<ImageFormat> offered) {
  std::string pairs = FromQt(QCoreApplication::translate("velmor::FileFilter", "All Files (*.*)")) + "|*.*|";
  std::string readable;
  for (const PictureFormat& format : PictureFormats()) {
    // Extensions "a" and "b" give "*.a;*.b".
    for (const std::string& extension : format.extensions) readable += (readable.empty() ? "*." : ";*.") + extension;
  }
  pairs += FromQt(QCoreApplication::translate("velmor::FileFilter", "All pictures")) + " (" + readable + ")|" + readable +
           "|";
  for (ImageFormat code : offered) {
    const PictureFormat* format = FindPictureFormat(code);
    // The check also keeps a null saveType out of the string below.
    if (!format || !format->saveType) continue;
    const std::string word = format->saveType;
    // One arg() call fills both %1 places.
    const QString name = QCoreApplication::translate("velmor::FileFilter", "%1 pictures (*.%1)").arg(ToQt(word));
    pairs += FromQt(name) + "|*." + word + "|";
  }
  return pairs + "|";
}

}  // namespace velmor
