#pragma once
#include <QFrame>

class QProgressBar;

namespace velmor {

// The small borderless progress window of the long batches: a bar alone, shown over its
// owner at the owner's left edge + 50 and top edge + 220, 460 x 35 pixels.
class CTProgressDialog : public QFrame {
  Q_OBJECT
 public:
  explicit CTProgressDialog(QWidget* owner);
  void ShowOver(QWidget* window, int maximum);
  void SetPosition(int position);
  int Position() const;
  int Maximum() const;

 private:
  QProgressBar* bar_;
};

}  // namespace velmor
