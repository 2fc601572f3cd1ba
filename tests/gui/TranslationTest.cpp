#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QWizardPage>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "gui/AboutBox.h"
#include "gui/CTAddTemplate.h"
#include "gui/CTBrightness.h"
#include "gui/CTColorize.h"
#include "gui/CTFindReplace.h"
#include "gui/CTLibrary.h"
#include "gui/CTOptionDialog.h"
#include "gui/CTRenamerDialog.h"
#include "gui/QtPrompter.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAContener.h"

namespace velmor::test {
namespace {

// A made-up language in which every text comes back in brackets: a text shown without them
// never went through the translation functions.
class BracketTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return u'[' + QString::fromUtf8(source) + u']';
  }
};

// Labels that show values from the records (file name samples), not texts of the program.
const QStringList kDataLabels = {QStringLiteral("pageNameSample"), QStringLiteral("fileNameSample"),
                                 QStringLiteral("sampleName")};

// What a user reads on `root` and its children: window titles, page titles, group titles,
// buttons, labels and tooltips. Texts without a letter (numbers) are left out.
QStringList ShownTexts(const QWidget& root) {
  QList<const QWidget*> widgets{&root};
  for (const QWidget* child : root.findChildren<QWidget*>()) widgets.append(child);
  QStringList texts;
  for (const QWidget* widget : widgets) {
    if (widget->isWindow()) texts << widget->windowTitle();
    texts << widget->toolTip();
    if (auto* page = qobject_cast<const QWizardPage*>(widget)) texts << page->title() << page->subTitle();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    if (auto* menu = qobject_cast<const QMenu*>(widget)) {
      texts << menu->title();
      for (const QAction* action : menu->actions()) texts << action->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget); label && !kDataLabels.contains(label->objectName())) {
      texts << label->text();
    }
  }
  texts.removeIf([](const QString& text) { return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))); });
  return texts;
}

std::vector<std::string> Untranslated(const QWidget& root) {
  static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  std::vector<std::string> untranslated;
  for (const QString& text : ShownTexts(root)) {
    if (!QString(text).remove(markup).trimmed().startsWith(u'[')) untranslated.push_back(text.toStdString());
  }
  return untranslated;
}

class TranslationTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    QCoreApplication::installTranslator(&translator);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&translator);
    MainWindowFixture::TearDown();
  }

  BracketTranslator translator;
};

TEST_F(TranslationTest, WizardsAndDialogsShowEveryTextTranslated) {
  QWidget* parent = window.get();
  CPrzegladara& engine = window->Engine();
  const LibraryOpener opener{"table", window->TableWizard(), window->SimpleWizard(), engine};
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"Table Based wizard",
       [&] {
         return std::make_unique<CWizFAContener>(window->TableWizard(), window->Pictures(), engine, services,
                                                 WizardLinks{}, parent);
       }},
      {"Simple wizard",
       [&] {
         return std::make_unique<CTEasyContener>(window->SimpleWizard(), window->Pictures(), engine, services,
                                                 WizardLinks{}, parent);
       }},
      {"Tag Based wizard",
       [&] {
         return std::make_unique<CTTagWizContener>(window->TagWizard(), window->Pictures(), engine, services,
                                                   WizardLinks{}, parent);
       }},
      {"library, removing", [&] { return std::make_unique<CTLibrary>(window->Library(), services, nullptr, parent); }},
      {"library, choosing", [&] { return std::make_unique<CTLibrary>(window->Library(), services, &opener, parent); }},
      {"add template",
       [&] { return std::make_unique<CTAddTemplate>(window->Library(), services, engine, window->Browser(), parent); }},
      {"brightness", [&] { return std::make_unique<CTBrightness>(parent, CTBrightness::Host{}); }},
      {"colorize", [&] { return std::make_unique<CTColorize>(parent, CTColorize::Host{}); }},
      {"about", [&] { return std::make_unique<AboutBox>(parent); }},
      {"main window", [&] { return std::make_unique<CvantacorDlg>(services, *workspace); }},
      {"thumbnail options",
       [&] {
         return std::make_unique<CTOptionDialog>(workspace->thumbnailOptions, workspace->pictures, services,
                                                 CTOptionDialog::Commands{}, parent);
       }},
      {"file renamer",
       [&] {
         return std::make_unique<CTRenamerDialog>(workspace->renamerPattern, CTRenamerDialog::Role::FileRenamer,
                                                  services, parent);
       }},
      {"find and replace", [&] { return std::make_unique<CTFindReplace>(services, parent); }},
  };
  for (const auto& [name, make] : windows) {
    const std::unique_ptr<QWidget> shown = make();
    EXPECT_GT(ShownTexts(*shown).size(), 2) << name;
    EXPECT_EQ(Untranslated(*shown), std::vector<std::string>()) << name;
  }

  // The template chooser of step 2 gets its caption and file types in the user's language.
  CWizFAContener wizard(window->TableWizard(), window->Pictures(), engine, services, WizardLinks{}, parent);
  wizard.page(CWizFAContener::TumbOpt)->findChild<QPushButton*>(QStringLiteral("browseTemplate"))->click();
  ASSERT_FALSE(files.filters.empty());
  EXPECT_EQ(files.captions.back(), "[Select HTML template]");
  EXPECT_EQ(files.filters.back().substr(0, 21), "[html Files (*.html);");
}

TEST_F(TranslationTest, MessagesFromBelowTheWindowsAreTranslatedWhenShown) {
  QString text;
  QString caption;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    caption = box.windowTitle();
    box.accept();
  });
  QtPrompter().tell("One or more file links are broken", "Velmor", PromptIcon::Warning);
  EXPECT_EQ(text, QStringLiteral("[One or more file links are broken]"));
  EXPECT_EQ(caption, QStringLiteral("[Velmor]"));
}

}  // namespace
}  // namespace velmor::test
