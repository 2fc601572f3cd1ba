#pragma once
#include <QApplication>

namespace velmor {

// The program: sets up the application, shows the splash window unless the command line
// says "--no-splash", opens the main window and runs until it closes. Nothing is saved on
// the way out.
class CvantacorApp : public QApplication {
  Q_OBJECT
 public:
  // Call before constructing: the embedded browser needs shared OpenGL contexts.
  static void PrepareAttributes();

  CvantacorApp(int& argc, char** argv);
  int Run();
};

}  // namespace velmor
