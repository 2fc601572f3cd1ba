/*
 * Prepares the attributes before the application object exists, then runs it.
 */
#include "gui/CvantacorApp.h"

int main(int argc, char** argv) {
  velmor::CvantacorApp::PrepareAttributes();
  velmor::CvantacorApp app(argc, argv);
  return app.Run();
}
