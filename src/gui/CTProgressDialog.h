#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmor {

struct JobProgress;

// The progress window of the long batches (RunJob): a small modal window, 460 pixels wide,
// at its owner's left edge + 50 and top edge + 220, with the batch's caption, the bar (items
// done of those planned), the item being worked on and a Cancel button. Cancel, Escape and
// the close box ask the batch to stop; the window stays until the batch has ended (Ended()).
class CTProgressDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CTProgressDialog(QWidget* owner);
  int Position() const;
  int Maximum() const;

  // Prepares the window for one batch: the caption (its title and its first line), an empty
  // bar, and what Cancel does.
  void Start(const QString& caption, std::function<void()> cancel);
  void ShowProgress(const JobProgress& progress);
  // The batch has ended: the window closes.
  void Ended();

  void reject() override;

 private:
  void PlaceOver(QWidget* window);

  QLabel* caption_;
  QProgressBar* bar_;
  QLabel* item_;
  QPushButton* cancelButton_;
  std::function<void()> cancel_;
  bool running_ = false;
};

}  // namespace velmor
