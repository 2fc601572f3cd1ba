#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace velmor {

// One command of a window: its action's object name, the menu text with its mnemonic, an
// icon resource name, its keys and what it runs. The first key is the one the menu shows
// unless there are more, which the menu then lists all, in Qt's notation for the desktop.
struct CommandSpec {
  const char* name;
  QString text;
  const char* icon = nullptr;
  QList<QKeySequence> keys = {};
  QString toolTip = {};  // empty: Qt's own, from the text
  std::function<void()> run = {};
};

// The actions of a window's commands by name, and the menus and toolbar made of them.
class CommandActions {
 public:
  explicit CommandActions(QWidget* owner) : owner_(owner) {}

  QAction* Add(const CommandSpec& spec);
  // The action named `name`; null when there is none.
  QAction* Action(const QString& name) const;
  // Appends a menu to `bar` holding the named actions in order, "-" giving a separator.
  QMenu* AddMenu(QMenuBar* bar, const QString& title, std::initializer_list<const char*> names) const;
  void AddToToolBar(QToolBar* bar, std::initializer_list<const char*> names) const;

 private:
  QWidget* owner_;
  std::map<QString, QAction*> actions_;
};

}  // namespace velmor
