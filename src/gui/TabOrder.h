#pragma once

class QWidget;

namespace velmor {

// Tab goes through `window`'s controls in reading order: the order of its layouts (box
// layouts as laid out, grids row by row), descending into group boxes and other containers.
// Read-only fields stay selectable with the mouse but are no tab stops. The first control in
// that order is also the one a wizard focuses when it shows the page.
void ReadingTabOrder(QWidget& window);

}  // namespace velmor
