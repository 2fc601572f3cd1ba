/*
 * Makes line edits for whole numbers and reads them back. Empty text is allowed while typing, so
 * the readers leave it alone and AllNumbersGiven is the check that reports it.
 */
#include "gui/NumberEdit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/Prompter.h"
#include "gui/GuiText.h"

namespace velmor {

QLineEdit* NewNumberEdit(QWidget* parent, const QString& objectName, int maximumWidth) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(objectName);
  // Nine digits give at most 999999999, which fits an int32_t, so a typed number cannot overflow
  // in toInt.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
  edit->setMaximumWidth(maximumWidth);
  return edit;
}

void TakeNumber(const QLineEdit* edit, int32_t& field) {
  bool ok = false;
  const int value = edit->text().toInt(&ok);
  if (ok) field = value;
}

bool RaiseToOne(QLineEdit* edit) {
  bool ok = false;
  const int value = edit->text().toInt(&ok);
  // Empty text does not parse and stays, so the user can clear the edit before typing; "00" parses
  // as 0 and becomes "1".
  if (!ok || value >= 1) return false;
  edit->setText(QStringLiteral("1"));
  return true;
}

bool AllNumbersGiven(const std::vector<QLineEdit*>& edits, Prompter& prompter) {
  for (QLineEdit* edit : edits) {
    if (!edit->text().isEmpty()) continue;
    prompter.tell(FromQt(QCoreApplication::translate("velmor::NumberEdit", "Please enter an integer.")), "",
                  PromptIcon::Warning);
    edit->setFocus();
    return false;
  }
  return true;
}

}  // namespace velmor
