#pragma once
#include <QDialog>

namespace velmor {

// "About Velmor": the program's picture, name and version, and an OK button.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);
};

}  // namespace velmor
