#pragma once
#include <QAbstractButton>
#include <QTest>
#include <QWizard>
#include <memory>

#include "GuiTestSupport.h"

class QLineEdit;
#include "album/CPrzegladara.h"
#include "gui/wizards/CTBrowsePreview.h"
#include "gui/wizards/CWizFAContener.h"

namespace velmor::test {

// The main window with its Table Based wizard opened beside it (not modally), so that a test
// can work its steps through their controls.
class TableWizardFixture : public MainWindowFixture {
 protected:
  void TearDown() override;

  // Opens the wizard on the main window's records; the links default to recording opened
  // addresses and following the engine's browser view.
  void Open();
  void Close();
  // Clicks Next until step `step` is current.
  template <typename Page>
  Page& Go(int step) {
    while (wizard->currentId() < step) {
      const int before = wizard->currentId();
      Click(QWizard::NextButton);
      if (wizard->currentId() == before) break;
    }
    EXPECT_EQ(wizard->currentId(), step);
    return *qobject_cast<Page*>(wizard->page(step));
  }
  void Click(QWizard::WizardButton which);
  template <typename Control>
  Control* Find(const QWidget& page, const char* name) const {
    auto* control = page.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Replaces an edit's text as typed by the user.
  static void Type(QLineEdit* edit, const QString& text);
  // The pane's colour at (x, y) as it paints now.
  static QRgb PanePixel(const CTBrowsePreview& preview, int x, int y);

  TableWizardRecords& Records() { return window->TableWizard(); }
  AlbumRunSettings& Run() { return window->Engine().runSettings; }
  // An album template holding the album tag, in a folder of its own.
  std::string WriteTemplate(const std::string& relativePath, const std::string& background = "#ffffff") const;

  CWizFAContener::Links links;
  std::unique_ptr<CWizFAContener> wizard;
};

}  // namespace velmor::test
