/*
 * Builds the whole window in the constructor: a picture beside a rich text, with an OK button
 * below that closes it. Nothing changes after that, so the class keeps no fields and the size is
 * fixed.
 */
#include "gui/AboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace velmor {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("About Velmor"));
  auto* picture = new QLabel(this);
  picture->setPixmap(QIcon(QStringLiteral(":/icons/velmor.svg")).pixmap(96, 96));
  picture->setAlignment(Qt::AlignTop);

  auto* text = new QLabel(this);
  text->setTextFormat(Qt::RichText);
  // The version is filled in after translation, so a translated text has to keep its %1.
  // VELMOR_VERSION must be a string literal for QStringLiteral to accept it.
  text->setText(tr("<h2 style='margin-bottom:2px'>Brenwick Velmor</h2>"
                   "<p style='margin-top:0'>Version %1</p>"
                   "<p>Prepares pictures for the web: adjusts them, makes thumbnails,<br>"
                   "renames files and replaces text in web pages.</p>"
                   "<p>Free software under the GNU General Public License,<br>"
                   "version 3 or (at your option) any later version.</p>")
                    .arg(QStringLiteral(VELMOR_VERSION)));

  auto* row = new QHBoxLayout;
  row->setSpacing(18);
  row->addWidget(picture);
  row->addWidget(text, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 14);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // Comes last because the size hint covers only what the layout already holds.
  setFixedSize(sizeHint());
}

}  // namespace velmor
