#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class QLineEdit;
class QWidget;

namespace velmor {

class Prompter;

// Line edits for whole numbers of up to nine digits, as the thumbnail options and the file
// renamer use them.
QLineEdit* NewNumberEdit(QWidget* parent, const QString& objectName, int maximumWidth);

// Stores the edit's number in `field`; an empty edit keeps the field.
void TakeNumber(const QLineEdit* edit, int32_t& field);

// Puts "1" in place of a typed 0, which reports a text change of its own. True when it did.
bool RaiseToOne(QLineEdit* edit);

// Tells "Please enter an integer." and focuses the first empty edit; true when none is empty.
bool AllNumbersGiven(const std::vector<QLineEdit*>& edits, Prompter& prompter);

}  // namespace velmor
