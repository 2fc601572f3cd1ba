#pragma once
#include <QWidget>
#include <functional>

#include "pictures/PictureActions.h"

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QToolButton;
class QTreeView;

namespace velmor {

class CTPreview;

// What the picture buttons of the panels run.
struct PanelButtons {
  std::function<void(MoveKind)> move;  // the four buttons beside the list
  std::function<void()> brightness;
  std::function<void(int degrees)> rotate;
  std::function<void()> colorize;
  std::function<void(AdjustmentAction)> apply;  // Repair, Sharpen, Back to orginal
};

// The main window's working area: the picture list with its move buttons, and beside it the
// "Picture preview" group ("show preview" and the size under the pane) above the "Actions"
// group. A larger window widens the list most and the preview some; the size text never
// widens anything. Tab goes from the list through the move buttons and the action buttons to
// "show preview".
class PicturePanels : public QWidget {
  Q_OBJECT
 public:
  PicturePanels(QAbstractItemModel* pictures, const PanelButtons& buttons, QWidget* parent);

  QTreeView* List() const { return list_; }
  CTPreview* Preview() const { return preview_; }
  QCheckBox* ShowPreviewBox() const { return showPreview_; }
  QLabel* SizeLabel() const { return size_; }

 private:
  QWidget* CreateListArea(QAbstractItemModel* pictures, const PanelButtons& buttons);
  QWidget* CreatePreviewArea();
  QWidget* CreateActionButtons(const PanelButtons& buttons);
  QToolButton* MakeButton(const char* name, const char* icon, const QString& tooltip, std::function<void()> onClick);
  void SetTabOrder();

  QTreeView* list_ = nullptr;
  CTPreview* preview_ = nullptr;
  QCheckBox* showPreview_ = nullptr;
  QLabel* size_ = nullptr;
};

}  // namespace velmor
