/*
 * Builds the working area from a list column and a column with preview and actions, and wires its
 * buttons to the callbacks it is given. The constructor creates the areas first, then links the
 * tab order, which looks the buttons up by object name. Callbacks are copied into the buttons, so
 * the caller's PanelButtons need not outlive construction. The child widgets belong to their Qt
 * parents; the member pointers merely refer to them.
 */
#include "gui/PicturePanels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "gui/CTPreview.h"
#include "gui/GuiResources.h"

namespace velmor {
namespace {

// Keyboard focus on the flat picture buttons is drawn as a frame, as the other controls show it.
const char* const kFocusFrameStyle = "QToolButton:focus { border: 1px solid palette(highlight); border-radius: 3px; }";

}  // namespace

PicturePanels::PicturePanels(QAbstractItemModel* pictures, const PanelButtons& buttons, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 4);
  layout->setSpacing(10);
  // Stretch 3 against 1 for the right column: of extra width, the list gets about three parts in
  // four, as far as minimum sizes allow.
  layout->addWidget(CreateListArea(pictures, buttons), 3);
  auto* right = new QVBoxLayout;
  right->addWidget(CreatePreviewArea());
  right->addWidget(CreateActionButtons(buttons));
  // Takes the spare height, so the preview and the actions stay together at the top.
  right->addStretch();
  layout->addLayout(right, 1);
  // Comes after all areas are built, since it needs list_, showPreview_ and the named buttons.
  SetTabOrder();
  setStyleSheet(QLatin1String(kFocusFrameStyle));
}

// Creates a button as a child of the panel; the layout it is later added to moves it under the
// area or group it serves. The object name matters beyond styling, because SetTabOrder finds the
// button by it.
QToolButton* PicturePanels::MakeButton(const char* name, const char* icon, const QString& tooltip,
                                       std::function<void()> onClick) {
  auto* button = new QToolButton(this);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QIcon(IconResource(icon)));
  button->setIconSize(QSize(24, 24));
  // The tooltip is rich text, so the translated words are escaped to show "<" or "&" literally;
  // the accessible name takes them plain.
  button->setToolTip(QStringLiteral("<b>%1</b>").arg(tooltip.toHtmlEscaped()));
  button->setAccessibleName(tooltip);
  button->setAutoRaise(true);
  // Reached with Tab; a click leaves the keys with the list.
  button->setFocusPolicy(Qt::TabFocus);
  // Passing the panel as context ends the connection when the panel is destroyed.
  connect(button, &QToolButton::clicked, this, std::move(onClick));
  return button;
}

QWidget* PicturePanels::CreateListArea(QAbstractItemModel* pictures, const PanelButtons& buttons) {
  auto* area = new QWidget(this);
  list_ = new QTreeView(area);
  list_->setObjectName(QStringLiteral("pictureList"));
  // The view does not take ownership of the model.
  list_->setModel(pictures);
  list_->setRootIsDecorated(false);
  // The view measures one row and uses that height for all, which keeps long lists quick but
  // requires rows of equal height.
  list_->setUniformRowHeights(true);
  list_->setIconSize(QSize(kListThumbnailSize, kListThumbnailSize));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setAllColumnsShowFocus(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->header()->setStretchLastSection(true);
  list_->header()->setSectionsClickable(false);
  list_->setMinimumWidth(280);

  // The inner lambda copies buttons.move, because it runs on clicks long after the reference has
  // ended. The outer one may hold the reference, being called just within this function.
  const auto move = [&buttons](MoveKind kind) { return [move = buttons.move, kind] { move(kind); }; };
  auto* moves = new QVBoxLayout;
  moves->setSpacing(4);
  // Together with the stretch after the last button, this centres the four buttons beside the
  // list.
  moves->addStretch();
  moves->addWidget(MakeButton("buttonSendTop", "send-top", tr("Send Top"), move(MoveKind::SendTop)));
  moves->addWidget(MakeButton("buttonMoveUp", "move-up", tr("Move Up"), move(MoveKind::MoveUp)));
  moves->addWidget(MakeButton("buttonMoveDown", "move-down", tr("Move Down"), move(MoveKind::MoveDown)));
  moves->addWidget(MakeButton("buttonSendBottom", "send-bottom", tr("Send bottom"), move(MoveKind::SendBack)));
  moves->addStretch();

  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(list_, 1);
  layout->addLayout(moves);
  return area;
}

QWidget* PicturePanels::CreatePreviewArea() {
  auto* group = new QGroupBox(tr("Picture preview"), this);
  preview_ = new CTPreview(group);
  showPreview_ = new QCheckBox(tr("show preview"), group);
  showPreview_->setObjectName(QStringLiteral("showPreview"));
  // Set before outside code can connect to the box, so listeners get no signal for this initial
  // state and must read it.
  showPreview_->setChecked(true);
  size_ = new QLabel(tr("Size : "), group);
  size_->setObjectName(QStringLiteral("sizeText"));
  // The size text never widens the column, which would narrow the list under the mouse.
  size_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  auto* layout = new QVBoxLayout(group);
  layout->addWidget(preview_);
  layout->addWidget(showPreview_);
  layout->addWidget(size_);
  return group;
}

QWidget* PicturePanels::CreateActionButtons(const PanelButtons& buttons) {
  // As with the move buttons, the callback is copied along with its argument: rotate(-90) yields a
  // click handler that later calls the copied function with -90.
  const auto apply = [&buttons](AdjustmentAction action) { return [apply = buttons.apply, action] { apply(action); }; };
  const auto rotate = [&buttons](int degrees) { return [rotate = buttons.rotate, degrees] { rotate(degrees); }; };
  auto* group = new QGroupBox(tr("Actions"), this);
  auto* layout = new QHBoxLayout(group);
  // Narrow margins keep the seven buttons within the preview's smallest width.
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addStretch();
  // Brightness and colorize take no argument, so their callbacks are handed over directly.
  layout->addWidget(MakeButton("buttonBrightness", "brightness", tr("Brightness and Contrast"), buttons.brightness));
  layout->addWidget(MakeButton("buttonRotateCw", "rotate-cw", tr("Rotate 90 CW"), rotate(90)));
  layout->addWidget(MakeButton("buttonRotateCcw", "rotate-ccw", tr("Rotate 90 CCW"), rotate(-90)));
  layout->addWidget(MakeButton("buttonColorize", "colorize", tr("Colorize"), buttons.colorize));
  layout->addWidget(MakeButton("buttonRepair", "repair", tr("Repair"), apply(AdjustmentAction::Repair)));
  layout->addWidget(MakeButton("buttonSharpen", "sharpen", tr("Sharpen"), apply(AdjustmentAction::Sharpen)));
  layout->addWidget(MakeButton("buttonBack", "back", tr("Back to orginal"), apply(AdjustmentAction::Back)));
  layout->addStretch();
  return group;
}

// Links neighbours pairwise, each button becoming the predecessor of the next, from the list to
// the check box. The names must match those given to MakeButton: for an unknown name findChild
// returns null, and the chain breaks there. A new button needs its name added here at its place in
// the order.
void PicturePanels::SetTabOrder() {
  QWidget* previous = list_;
  for (const char* name :
       {"buttonSendTop", "buttonMoveUp", "buttonMoveDown", "buttonSendBottom", "buttonBrightness", "buttonRotateCw",
        "buttonRotateCcw", "buttonColorize", "buttonRepair", "buttonSharpen", "buttonBack"}) {
    // findChild searches all levels, so it finds buttons that layouts have moved under an area or
    // group.
    QWidget* next = findChild<QToolButton*>(QLatin1String(name));
    setTabOrder(previous, next);
    previous = next;
  }
  setTabOrder(previous, showPreview_);
}

}  // namespace velmor
