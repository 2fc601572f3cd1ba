#include "gui/CvantacorApp.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QStyleFactory>
#include <memory>

#include "gui/CSplashWnd.h"
#include "gui/CvantacorDlg.h"
#include "gui/GuiResources.h"
#include "gui/GuiServices.h"
#include "gui/QtColorChooser.h"
#include "gui/QtFileChooser.h"
#include "gui/QtPrompter.h"
#include "gui/Workspace.h"

namespace velmor {

void CvantacorApp::PrepareAttributes() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

CvantacorApp::CvantacorApp(int& argc, char** argv) : QApplication(argc, argv) {
  InitGuiResources();
  setApplicationName(QStringLiteral("Velmor"));
  setApplicationDisplayName(QStringLiteral("Velmor"));
  setApplicationVersion(QStringLiteral(VELMOR_VERSION));
  setOrganizationName(QStringLiteral("Brenwick"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/velmor.svg")));
  if (QStyleFactory::keys().contains(QStringLiteral("Fusion"))) setStyle(QStringLiteral("Fusion"));
}

int CvantacorApp::Run() {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Prepares pictures for the web."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption noSplash(QStringLiteral("no-splash"), QStringLiteral("Start without the splash window."));
  parser.addOption(noSplash);
  parser.process(*this);

  std::unique_ptr<CSplashWnd> splash;
  if (!parser.isSet(noSplash)) {
    splash = std::make_unique<CSplashWnd>();
    splash->show();
    processEvents();
  }

  QtPrompter prompter;
  QtFileChooser files;
  QtColorChooser colors;
  GuiServices services{prompter, files, colors};
  Workspace workspace(prompter);
  CvantacorDlg window(services, workspace);
  window.show();
  if (splash) splash->Finish(&window);
  return exec();
}

}  // namespace velmor
