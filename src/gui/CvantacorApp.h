#pragma once
#include <QApplication>
#include <QTranslator>
#include <string>
#include <vector>

#include "gui/ScreenFit.h"

namespace velmor {

// The program: sets up the application, shows the splash window unless the command line
// says "--no-splash", opens the main window, adds the picture files named on the command line
// (as the desktop's "open with" passes them) and runs until it closes. Nothing is saved on
// the way out.
class CvantacorApp : public QApplication {
  Q_OBJECT
 public:
  // Call before constructing: the embedded browser needs shared OpenGL contexts.
  static void PrepareAttributes();

  CvantacorApp(int& argc, char** argv);
  int Run();

  // The files named on the command line as absolute paths (relative ones are taken from the
  // current folder).
  static std::vector<std::string> AbsolutePaths(const QStringList& files);

 private:
  // The system locale's translations: the program's own "velmor_<locale>.qm" from the
  // program folder's translations/ and Qt's for its standard buttons and dialogs. Without
  // them every text stays in English.
  void LoadTranslations();

  QTranslator ownTexts_;
  QTranslator qtTexts_;
  ScreenFit screenFit_;
};

}  // namespace velmor
