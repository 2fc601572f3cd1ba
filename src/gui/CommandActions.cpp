/*
 * Builds the actions of a window from command specs, files them under their object names and fills
 * menus and toolbars by looking those names up. Commands have to be added before a menu or toolbar
 * names them, because the lookup gives null for a name it does not hold.
 */
#include "gui/CommandActions.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include "gui/GuiResources.h"

namespace velmor {
namespace {

// Menus show only an action's first key; a command with alternatives names them all after
// a tab, which the menu shows in its key column.
QString MenuText(const CommandSpec& spec) {
  if (spec.keys.size() < 2) return spec.text;
  QStringList keys;
  for (const QKeySequence& key : spec.keys) keys << key.toString(QKeySequence::NativeText);
  // "Send &Top" with two keys becomes "Send &Top", a tab, then something like "Ctrl+Alt+Up,
  // Ctrl+Home".
  return spec.text + QLatin1Char('\t') + keys.join(QStringLiteral(", "));
}

template <typename Target>
void AddActions(Target* target, const CommandActions& actions, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (QLatin1String(name) == QLatin1String("-")) {
      target->addSeparator();
    } else {
      target->addAction(actions.Action(QLatin1String(name)));
    }
  }
}

}  // namespace

QAction* CommandActions::Add(const CommandSpec& spec) {
  auto* action = new QAction(MenuText(spec), owner_);
  action->setObjectName(QLatin1String(spec.name));
  if (spec.icon) action->setIcon(QIcon(IconResource(spec.icon)));
  action->setShortcuts(spec.keys);
  if (!spec.toolTip.isEmpty()) action->setToolTip(spec.toolTip);
  // The connection holds its own copy of `run`, so the spec may be a temporary; `owner_` as
  // context ends it together with the window.
  if (spec.run) QObject::connect(action, &QAction::triggered, owner_, spec.run);
  // Adding a name twice makes lookups find the later action.
  actions_[action->objectName()] = action;
  return action;
}

QAction* CommandActions::Action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

QMenu* CommandActions::AddMenu(QMenuBar* bar, const QString& title, std::initializer_list<const char*> names) const {
  QMenu* menu = bar->addMenu(title);
  AddActions(menu, *this, names);
  return menu;
}

void CommandActions::AddToToolBar(QToolBar* bar, std::initializer_list<const char*> names) const {
  AddActions(bar, *this, names);
}

}  // namespace velmor
