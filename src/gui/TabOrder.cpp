#include "gui/TabOrder.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace velmor {
namespace {

void CollectTabStops(QLayout& layout, QList<QWidget*>& stops);

void CollectTabStops(QWidget& widget, QList<QWidget*>& stops) {
  if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && edit->isReadOnly()) {
    edit->setFocusPolicy(Qt::ClickFocus);
    return;
  }
  if (widget.focusPolicy() & Qt::TabFocus) {
    stops.append(&widget);
  } else if (QLayout* inner = widget.layout()) {
    CollectTabStops(*inner, stops);
  }
}

// The items of `layout` in reading order: a grid's by row, then column; others as laid out.
std::vector<QLayoutItem*> ReadingOrder(QLayout& layout) {
  std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
  auto* grid = qobject_cast<QGridLayout*>(&layout);
  for (int i = 0; i < layout.count(); ++i) {
    std::pair<int, int> place{i, 0};
    if (grid) {
      int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
      grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
      place = {row, column};
    }
    items.emplace_back(place, layout.itemAt(i));
  }
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QLayoutItem*> ordered;
  for (const auto& item : items) ordered.push_back(item.second);
  return ordered;
}

void CollectTabStops(QLayout& layout, QList<QWidget*>& stops) {
  for (QLayoutItem* item : ReadingOrder(layout)) {
    if (QWidget* widget = item->widget()) {
      CollectTabStops(*widget, stops);
    } else if (QLayout* inner = item->layout()) {
      CollectTabStops(*inner, stops);
    }
  }
}

}  // namespace

void ReadingTabOrder(QWidget& window) {
  QList<QWidget*> stops;
  if (QLayout* layout = window.layout()) CollectTabStops(*layout, stops);
  // Controls hidden for good (a choice this wizard does not offer) go last: the first control
  // in the chain is the one that gets the focus, shown or not.
  std::stable_partition(stops.begin(), stops.end(), [&window](QWidget* stop) { return stop->isVisibleTo(&window); });
  // Each stop moves behind the one before it, so the first keeps its place ahead of all others.
  for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace velmor
