#include "gui/CTProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/JobControl.h"
#include "gui/GuiText.h"

namespace velmor {

CTProgressDialog::CTProgressDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      caption_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      item_(new QLabel(this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)) {
  setObjectName(QStringLiteral("progressDialog"));
  caption_->setObjectName(QStringLiteral("progressCaption"));
  caption_->setWordWrap(true);
  item_->setObjectName(QStringLiteral("progressItem"));
  cancelButton_->setObjectName(QStringLiteral("progressCancel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(caption_);
  layout->addWidget(bar_);
  layout->addWidget(item_);
  layout->addWidget(cancelButton_, 0, Qt::AlignRight);
  bar_->setTextVisible(true);
  // A long path must not widen the window.
  item_->setTextInteractionFlags(Qt::NoTextInteraction);
  item_->setMinimumWidth(1);
  setFixedWidth(460);
  connect(cancelButton_, &QPushButton::clicked, this, &CTProgressDialog::reject);
}

int CTProgressDialog::Position() const { return bar_->value(); }

int CTProgressDialog::Maximum() const { return bar_->maximum(); }

void CTProgressDialog::Start(const QString& caption, std::function<void()> cancel) {
  // Said twice: the title names the window in the desktop's task list, the label stands out.
  setWindowTitle(caption);
  caption_->setText(caption);
  item_->clear();
  bar_->setRange(0, 0);  // busy until the batch has planned its items
  bar_->setValue(0);
  cancel_ = std::move(cancel);
  running_ = true;
  cancelButton_->setEnabled(true);
  if (parentWidget()) PlaceOver(parentWidget()->window());
}

void CTProgressDialog::ShowProgress(const JobProgress& progress) {
  bar_->setRange(0, progress.total);
  bar_->setValue(progress.done);
  const QString item = ToQt(progress.item);
  item_->setText(item_->fontMetrics().elidedText(item, Qt::ElideMiddle, item_->width()));
  item_->setToolTip(item);
}

void CTProgressDialog::Ended() {
  running_ = false;
  accept();
}

void CTProgressDialog::reject() {
  if (!running_) {
    QDialog::reject();
    return;
  }
  // The batch stops before its next item; the window closes when it has.
  cancelButton_->setEnabled(false);
  if (cancel_) cancel_();
}

void CTProgressDialog::PlaceOver(QWidget* window) {
  const QRect frame = window->frameGeometry();
  move(frame.left() + 50, frame.top() + 220);
}

}  // namespace velmor
