#include "gui/CTProgressDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>

namespace velmor {

CTProgressDialog::CTProgressDialog(QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), bar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("progressDialog"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(bar_);
  bar_->setTextVisible(true);
  setFixedSize(460, 35);
}

void CTProgressDialog::ShowOver(QWidget* window, int maximum) {
  const QRect frame = window->frameGeometry();
  move(frame.left() + 50, frame.top() + 220);
  bar_->setRange(0, maximum);
  bar_->setValue(0);
  show();
  raise();
}

void CTProgressDialog::SetPosition(int position) { bar_->setValue(position); }

int CTProgressDialog::Position() const { return bar_->value(); }

int CTProgressDialog::Maximum() const { return bar_->maximum(); }

}  // namespace velmor
