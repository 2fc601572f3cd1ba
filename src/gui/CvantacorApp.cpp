/*
 * Sets up the Qt application and runs the main window from locals of Run. Construction installs
 * the translations before the first translated text, the display name, is asked for. Run reads the
 * command line, optionally shows the splash window, builds the services and the workspace that the
 * window refers to, and hands over the named pictures once the window is shown.
 */
#include "gui/CvantacorApp.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <memory>

#include "core/FolderListing.h"
#include "gui/CSplashWnd.h"
#include "gui/CvantacorDlg.h"
#include "gui/GuiResources.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/QtColorChooser.h"
#include "gui/QtFileChooser.h"
#include "gui/QtPrompter.h"
#include "gui/Workspace.h"

namespace velmor {

void CvantacorApp::PrepareAttributes() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

CvantacorApp::CvantacorApp(int& argc, char** argv) : QApplication(argc, argv) {
  InitGuiResources();
  LoadTranslations();
  // Set on the application itself, the filter sees events before the windows and dialogs they are
  // meant for.
  installEventFilter(&screenFit_);
  setApplicationName(QStringLiteral("Velmor"));
  setApplicationDisplayName(tr("Velmor"));
  setApplicationVersion(QStringLiteral(VELMOR_VERSION));
  setOrganizationName(QStringLiteral("Brenwick"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/velmor.svg")));
  if (QStyleFactory::keys().contains(QStringLiteral("Fusion"))) setStyle(QStringLiteral("Fusion"));
}

void CvantacorApp::LoadTranslations() {
  const QLocale locale;
  if (ownTexts_.load(locale, QStringLiteral("velmor"), QStringLiteral("_"), ToQt(ProgramFolder() + "translations"))) {
    installTranslator(&ownTexts_);
  }
  if (qtTexts_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qtTexts_);
  }
}

int CvantacorApp::Run() {
  QCommandLineParser parser;
  parser.setApplicationDescription(tr("Prepares pictures for the web."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption noSplash(QStringLiteral("no-splash"), tr("Start without the splash window."));
  parser.addOption(noSplash);
  parser.addPositionalArgument(QStringLiteral("files"), tr("Pictures to add to the picture list."), tr("[files...]"));
  // Help, version and unknown options end the program inside this call, before a window exists.
  parser.process(*this);

  std::unique_ptr<CSplashWnd> splash;
  if (!parser.isSet(noSplash)) {
    splash = std::make_unique<CSplashWnd>();
    splash->show();
    // The event loop starts only at exec(), so the splash gets its chance to paint here, before
    // the main window is built.
    processEvents();
  }

  QtPrompter prompter;
  QtFileChooser files;
  QtColorChooser colors;
  // Locals go in reverse order, so the window is destroyed before the workspace and services it
  // refers to.
  GuiServices services{prompter, files, colors};
  Workspace workspace(prompter);
  CvantacorDlg window(services, workspace);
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
