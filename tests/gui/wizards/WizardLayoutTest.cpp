#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWizard>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "gui/ScreenFit.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAContener.h"

namespace velmor::test {
namespace {

using WizardLayoutTest = MainWindowFixture;

struct WizardCase {
  const char* name;
  std::function<std::unique_ptr<QWizard>()> make;
  std::vector<const char*> firstControls;  // of each step, in order
};

// Tab stops of `page` from its first one on, in the order Tab visits them.
std::vector<QWidget*> TabChain(QWidget* page, QWidget* first) {
  std::vector<QWidget*> chain;
  for (QWidget* widget = first; widget && page->isAncestorOf(widget); widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()) chain.push_back(widget);
    if (widget->nextInFocusChain() == first) break;
  }
  return chain;
}

// Every step of each wizard has the size of the first, Next / Finish / Back / Cancel stay in
// their places, the step opens on its first control, and Tab reaches the preview's buttons
// only after the step's own controls; read-only fields are no tab stops.
TEST_F(WizardLayoutTest, EachStepKeepsTheSizeAndOpensOnItsFirstControl) {
  QWidget* parent = window.get();
  CPrzegladara& engine = window->Engine();
  window->TableWizard().largePage.sameAsThumbnailTemplate = 0;  // its Browse is enabled then
  const WizardCase cases[] = {
      {"Table Based",
       [&] {
         return std::make_unique<CWizFAContener>(window->TableWizard(), window->Pictures(), engine, services,
                                                 WizardLinks{}, parent);
       },
       {"fromPictureList", "browseTemplate", "pictureType", "useLargeImages", "browseTemplate", "navigationKind0"}},
      {"Tag Based",
       [&] {
         return std::make_unique<CTTagWizContener>(window->TagWizard(), window->Pictures(), engine, services,
                                                   WizardLinks{}, parent);
       },
       {"fromPictureList", "browseTemplate", "pictureType", "pictureType"}},
      {"Simple",
       [&] {
         return std::make_unique<CTEasyContener>(window->SimpleWizard(), window->Pictures(), engine, services,
                                                 WizardLinks{}, parent);
       },
       {"fromPictureList"}},
  };
  for (const WizardCase& wizardCase : cases) {
    SCOPED_TRACE(wizardCase.name);
    const std::unique_ptr<QWizard> wizard = wizardCase.make();
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    const QSize size = wizard->size();
    const QPoint cancel = wizard->button(QWizard::CancelButton)->geometry().topLeft();
    for (size_t step = 0; step < wizardCase.firstControls.size(); ++step) {
      SCOPED_TRACE(step + 1);
      QApplication::processEvents();
      EXPECT_EQ(wizard->size(), size);
      EXPECT_EQ(wizard->button(QWizard::CancelButton)->geometry().topLeft(), cancel);
      QWidget* page = wizard->currentPage();
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      EXPECT_EQ(focused->objectName().toStdString(), wizardCase.firstControls[step]);
      for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly()) {
          EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus) << edit->objectName().toStdString();
        }
      }
      const std::vector<QWidget*> chain = TabChain(page, focused);
      ASSERT_GE(chain.size(), 3u);
      EXPECT_EQ(chain[chain.size() - 2]->objectName(), QStringLiteral("refreshButton"));
      EXPECT_EQ(chain.back()->objectName(), QStringLiteral("previewInBrowserButton"));
      if (step + 1 < wizardCase.firstControls.size()) {
        const QPoint next = wizard->button(QWizard::NextButton)->geometry().topLeft();
        wizard->next();
        if (step + 1 < wizardCase.firstControls.size() - 1) {
          EXPECT_EQ(wizard->button(QWizard::NextButton)->geometry().topLeft(), next);
        }
      }
    }
    wizard->hide();
  }
}

// "Rebuild every picture" stands on the last step of each wizard only and edits the wizard's
// records, where it stays for the next opening.
TEST_F(WizardLayoutTest, RebuildEveryPictureIsOnTheLastStepAndKeptInTheRecords) {
  QWidget* parent = window.get();
  CPrzegladara& engine = window->Engine();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWizard>()> make;
    int32_t& rebuildAll;
  } cases[] = {
      {"Table Based",
       [&] {
         return std::make_unique<CWizFAContener>(window->TableWizard(), window->Pictures(), engine, services,
                                                 WizardLinks{}, parent);
       },
       window->TableWizard().folders.rebuildAll},
      {"Tag Based",
       [&] {
         return std::make_unique<CTTagWizContener>(window->TagWizard(), window->Pictures(), engine, services,
                                                   WizardLinks{}, parent);
       },
       window->TagWizard().folders.rebuildAll},
      {"Simple",
       [&] {
         return std::make_unique<CTEasyContener>(window->SimpleWizard(), window->Pictures(), engine, services,
                                                 WizardLinks{}, parent);
       },
       window->SimpleWizard().simple.rebuildAll},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.rebuildAll = 0;
    for (int32_t kept : {0, 1}) {
      const std::unique_ptr<QWizard> wizard = c.make();
      const QList<int> steps = wizard->pageIds();
      for (int step : steps) {
        auto* box = wizard->page(step)->findChild<QCheckBox*>(QStringLiteral("rebuildAll"));
        ASSERT_EQ(box != nullptr, step == steps.back());
        if (!box) continue;
        EXPECT_EQ(box->isChecked(), kept == 1);
        box->click();
        EXPECT_EQ(c.rebuildAll, 1 - kept);  // the next opening starts from the other value
      }
    }
    c.rebuildAll = 0;
  }
}

TEST(ScreenFitTest, FittedFrameLiesInsideTheWorkArea) {
  const QRect workArea(0, 0, 1366, 740);  // a 1366 x 768 screen with a panel at the bottom
  struct Case {
    QRect frame;
    QRect available;
    QSize least;
    QRect fitted;
  } cases[] = {
      {{0, 0, 1600, 1000}, workArea, {600, 400}, {0, 0, 1366, 740}},               // kept on 1600 x 1000
      {{300, 200, 1600, 1000}, workArea, {600, 400}, {0, 0, 1366, 740}},           // and placed lower
      {{100, 500, 800, 400}, workArea, {600, 300}, {100, 340, 800, 400}},          // below the edge
      {{-50, -20, 300, 200}, workArea, {100, 100}, {0, 0, 300, 200}},              // above and left of it
      {{200, 100, 800, 600}, workArea, {100, 100}, {200, 100, 800, 600}},          // fits: stays
      {{0, 0, 800, 600}, {1366, 0, 1600, 1000}, {100, 100}, {1366, 0, 800, 600}},  // the other screen
      {{0, 100, 1000, 900}, workArea, {600, 800}, {0, 0, 1000, 800}},              // cannot be smaller: top stays seen
  };
  for (const Case& c : cases) EXPECT_EQ(FittedFrame(c.frame, c.available, c.least), c.fitted) << c.frame.y();
}

// A main window place kept for a larger screen opens wholly on this one.
TEST_F(WizardLayoutTest, KeptPlaceLargerThanTheScreenOpensInsideIt) {
  ScreenFit fit;
  qApp->installEventFilter(&fit);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  window->setGeometry(QRect(available.topLeft() + QPoint(200, 150), available.size() + QSize(400, 300)));
  QSettings().setValue(QLatin1String(CvantacorDlg::kGeometryKey), window->saveGeometry());
  CvantacorDlg restored(services, *workspace);
  restored.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&restored));
  EXPECT_TRUE(available.contains(restored.frameGeometry())) << restored.frameGeometry().width();
  qApp->removeEventFilter(&fit);
}

}  // namespace
}  // namespace velmor::test
