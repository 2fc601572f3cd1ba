/*
 * Checks that what a user reads has gone through translation, with a translator installed that
 * puts brackets around each text it knows. Windows are built anew while it is active; ShownTexts
 * collects their visible texts and Untranslated returns those that lack the opening bracket. Two
 * further tests cover texts that come from below the windows: message boxes, and engine messages
 * in which fixed parts are mixed with names, paths and numbers.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QWizardPage>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "album/AlbumRunner.h"
#include "album/CPrzegladara.h"
#include "core/RecordingPrompter.h"
#include "gui/AboutBox.h"
#include "gui/CTAddTemplate.h"
#include "gui/CTBrightness.h"
#include "gui/CTColorize.h"
#include "gui/CTFindReplace.h"
#include "gui/CTLibrary.h"
#include "gui/CTOptionDialog.h"
#include "gui/CTRenamerDialog.h"
#include "gui/EngineText.h"
#include "gui/QtPrompter.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAContener.h"
#include "library/LibraryActions.h"
#include "pictures/PictureActions.h"
#include "pictures/PictureBatch.h"
#include "tools/FindReplace.h"
#include "wizards/AlbumFinish.h"

namespace velmor::test {
namespace {

// A made-up language in which every text of translations/velmor.ts comes back in brackets, and
// Qt's own texts too. A text of the program shown without them never went through the
// translation functions, or the file does not hold it.
class CatalogueTranslator : public QTranslator {
 public:
  // Reads the catalogue in one pass and relies on the name of a context standing before its
  // sources, as it does in Qt's .ts format. The loop also ends on malformed XML, because atEnd()
  // is true after an error.
  CatalogueTranslator() {
    QFile file(QStringLiteral(VELMOR_TRANSLATIONS_DIR "/velmor.ts"));
    // A fatal ASSERT cannot be used in a constructor, so a file that does not open is reported
    // here and reading goes on without content.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == u"name") {
        context = xml.readElementText();
        contexts_.insert(context);
      } else if (xml.name() == u"source") {
        // The context is part of the key, since the same text may be held for one class and be
        // absent for another.
        held_.insert(context + u'\n' + xml.readElementText());
      }
    }
    EXPECT_FALSE(held_.isEmpty());
  }
  // Nothing is loaded into the base class, which would therefore call itself empty, and Qt sends
  // no language change event when an empty translator is installed.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const QString scope = QString::fromUtf8(context), text = QString::fromUtf8(source);
    // The prefix catches classes of the program that the catalogue does not know at all. Without
    // it their texts would pass for Qt's own and get brackets.
    const bool ours = scope.startsWith(u"velmor::") || contexts_.contains(scope);
    // A null string tells Qt that there is no translation, so the source text is shown without
    // brackets and the test can find it.
    if (ours && !held_.contains(scope + u'\n' + text)) return {};
    return u'[' + text + u']';
  }

 private:
  QSet<QString> held_;
  QSet<QString> contexts_;
};

// Labels that show values from the records (file name samples), not texts of the program.
const QStringList kDataLabels = {QStringLiteral("pageNameSample"), QStringLiteral("fileNameSample"),
                                 QStringLiteral("sampleName")};

// What a user reads on `root` and its children: window titles, page titles, group titles,
// buttons, labels and tooltips. Texts without a letter (numbers) are left out.
QStringList ShownTexts(const QWidget& root) {
  // findChildren() does not return the widget it is called on, so the root is added by hand.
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
    // Only the column headers are read, not the cells of the view.
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
      for (int column = 0; column < view->model()->columnCount(); ++column) {
        texts << view->model()->headerData(column, Qt::Horizontal).toString();
      }
    }
    if (auto* label = qobject_cast<const QLabel*>(widget); label && !kDataLabels.contains(label->objectName())) {
      texts << label->text();
    }
  }
  // Also drops the empty strings gathered above, such as the tooltip of a widget that has none.
  texts.removeIf([](const QString& text) { return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))); });
  return texts;
}

// Tags are removed before the check, so "<b>[Name]</b>" counts as translated. Only the start is
// looked at, which lets a value follow the translated part, as in "[Rows] 5". The work is done on
// a copy because the text is returned with its tags.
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

  CatalogueTranslator translator;
};

TEST_F(TranslationTest, WizardsAndDialogsShowEveryTextTranslated) {
  QWidget* parent = window.get();
  CPrzegladara& engine = window->Engine();
  // Given to the library window in its choosing form, while the removing form gets a null pointer.
  // The window receives its address, so it has to outlive the loop.
  const LibraryOpener opener{"table", window->TableWizard(), window->SimpleWizard(), engine};
  // Holds functions instead of finished windows, so that each window is created in its turn and
  // destroyed before the next one. The functions capture locals by reference and must not be used
  // outside this test.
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
    // A window showing next to nothing would pass the following check without proving anything, so
    // at least three texts are required.
    EXPECT_GT(ShownTexts(*shown).size(), 2) << name;
    EXPECT_EQ(Untranslated(*shown), std::vector<std::string>()) << name;
  }

  // The template chooser of step 2 gets its caption and file types in the user's language.
  CWizFAContener wizard(window->TableWizard(), window->Pictures(), engine, services, WizardLinks{}, parent);
  // The page is reached without showing the wizard, as click() also works on a hidden button. No
  // file is prepared, but the chooser still records its caption and filter.
  wizard.page(CWizFAContener::TumbOpt)->findChild<QPushButton*>(QStringLiteral("browseTemplate"))->click();
  ASSERT_FALSE(files.filters.empty());
  EXPECT_EQ(files.captions.back(), "[Select HTML template]");
  // The first 21 characters run up to the first semicolon. No closing bracket stands before it, so
  // the list of file types was translated as one text and not entry by entry.
  EXPECT_EQ(files.filters.back().substr(0, 21), "[html Files (*.html);");
}

TEST_F(TranslationTest, MessagesFromBelowTheWindowsAreTranslatedWhenShown) {
  QString text;
  QString caption;
  // Prepared before tell(), which waits for the box to be closed. Text and caption are copied
  // because the box is gone by the time they are compared.
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    caption = box.windowTitle();
    box.accept();
  });
  QtPrompter().tell("One or more file links are broken", "Velmor", PromptIcon::Warning);
  EXPECT_EQ(text, QStringLiteral("[One or more file links are broken]"));
  EXPECT_EQ(caption, QStringLiteral("[Velmor]"));
}

// Engine messages are held whole or in the parts the engine puts together with names, paths
// and numbers; each part the engine wrote comes out translated, the values as they were.
TEST_F(TranslationTest, EngineMessagesAreShownInTheirTranslatedParts) {
  // One picture turned by 90 with repair on and sharpening left off, which gives the three status
  // parts and the number expected below.
  PictureList pictures;
  pictures.entries.emplace_back();
  pictures.entries.back().rotation = 90;
  pictures.entries.back().repairFlag = true;
  AlbumOutcome outcome;
  // The second reason is a fixed part followed by a path, so that only the fixed part may come out
  // in brackets.
  outcome.failures = {{"a.jpg", kUnreadablePictureReason}, {"b.jpg", std::string(kUnwritableFileReason) + "/a/b.jpg"}};
  RecordingPrompter told;
  // One match in one file makes the engine itself report "1 item changed", and the recorded text
  // becomes a case below.
  dir.write("page.htm", "Summer\n");
  FindAndReplace({dir.file("page.htm")}, "Summer", "Winter", told, nullptr);

  // Pairs the engine's message with the text to be shown. Values stay outside the brackets, so the
  // table message breaks into parts around 65536, 2 and the limit. A path alone is left as it is,
  // and so is a file name that reads like a phrase, Open Project.vpf.
  const std::pair<std::string, std::string> cases[] = {
      {kNoTagMessage, "[Template file must have <velmor_fa> tag]"},
      {kMissingLinkEndMessage, "[ Error on page,  '>' expected]"},
      {PictureStatusText(pictures, 0), "[Repair is on, ][Sharpen is off, ][Actual rotate : ]90"},
      {AlbumFailureReport(outcome),
       "2 [pictures or pages could not be read or written]:\na.jpg: [the picture cannot be read]\n"
       "b.jpg: [cannot be written: ]/a/b.jpg"},
      {"Cannot make the folder /x/y: Permission denied", "[Cannot make the folder ]/x/y: Permission denied"},
      {told.Texts().at(0), "1 [item changed]"},
      {"/home/ann/holiday.vpf", "/home/ann/holiday.vpf"},
      {"Open Project.vpf: the picture cannot be read", "Open Project.vpf: [the picture cannot be read]"},
      {OversizedTableMessage(65536, 2),
       "[A table of ]65536 [rows and ]2 [columns is more than an album page can hold "
       "(at most ]" +
           std::to_string(kMostTableCells) + " [of each)]"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(EngineText(text).toStdString(), shown) << text;
}

}  // namespace
}  // namespace velmor::test
