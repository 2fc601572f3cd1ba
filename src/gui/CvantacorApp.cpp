#include "gui/CvantacorApp.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <memory>

#include "gui/CSplashWnd.h"
#include "gui/CvantacorDlg.h"
#include "gui/GuiResources.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/QtColorChooser.h"
#include "gui/QtFileChooser.h"
#include "gui/QtPrompter.h"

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
  parser.addPositionalArgument(QStringLiteral("files"), tr("Pictures to add to the picture list."),
                               QStringLiteral("[files...]"));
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
  CvantacorDlg window(services);
  window.show();
  if (splash) splash->Finish(&window);
  window.AddDroppedFiles(AbsolutePaths(parser.positionalArguments()));
  return exec();
}

std::vector<std::string> CvantacorApp::AbsolutePaths(const QStringList& files) {
  std::vector<std::string> paths;
  for (const QString& file : files) paths.push_back(FromQt(QFileInfo(file).absoluteFilePath()));
  return paths;
}

}  // namespace velmor
