#include "gui/EngineText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "gui/GuiText.h"

namespace velmor {
namespace {

// The translation of `text` when a translator holds it; a null string otherwise.
QString Known(const QString& text) {
  if (text.isEmpty()) return {};
  const QByteArray source = text.toUtf8();
  const QString translated = QCoreApplication::translate("velmor::Messages", source.constData());
  return translated == text ? QString() : translated;
}

QString Line(const QString& line) {
  if (const QString whole = Known(line); !whole.isNull()) return whole;
  if (line.endsWith(u':')) {
    if (const QString head = Known(line.chopped(1)); !head.isNull()) return head + u':';
  }
  static const QRegularExpression count(QStringLiteral("^(\\d+) (.+)$"));
  if (const QRegularExpressionMatch match = count.match(line); match.hasMatch()) {
    const QString rest = Line(match.captured(2));
    if (rest != match.captured(2)) return match.captured(1) + u' ' + rest;
  }
  // A known text that a value follows ends in a space ("Files renamed : "); a name that merely
  // begins like a known text ("Open Project.vpf") is left alone.
  for (qsizetype length = line.size() - 1; length > 0; --length) {
    if (line.at(length - 1) != u' ') continue;
    if (const QString head = Known(line.left(length)); !head.isNull()) return head + Line(line.mid(length));
  }
  if (const qsizetype colon = line.indexOf(QStringLiteral(": ")); colon > 0) {
    return line.left(colon + 2) + Line(line.mid(colon + 2));
  }
  return line;
}

}  // namespace

QString EngineText(const std::string& text) {
  const QString whole = ToQt(text);
  if (const QString translated = Known(whole); !translated.isNull()) return translated;
  QStringList lines = whole.split(u'\n');
  for (QString& line : lines) line = Line(line);
  return lines.join(u'\n');
}

}  // namespace velmor
