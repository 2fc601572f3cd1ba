/*
 * Opens, drives and closes the table wizard for the tests, sending mouse and key events to its
 * widgets and reading pixels back from the preview pane.
 */
#include "WizardTestSupport.h"

#include <QLineEdit>

namespace velmor::test {

void TableWizardFixture::TearDown() {
  // The wizard is a child of the main window and is also owned here, so it must go first or it
  // would be deleted twice.
  wizard.reset();
  MainWindowFixture::TearDown();
}

void TableWizardFixture::Open() {
  // A hook set by the test itself is kept.
  if (!links.openUrl) {
    links.openUrl = [this](const QUrl& url) {
      openedUrls.push_back(url);
      return true;
    };
  }
  wizard =
      std::make_unique<CWizFAContener>(Records(), window->Pictures(), window->Engine(), services, links, window.get());
  wizard->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
}

void TableWizardFixture::Close() {
  wizard->reject();
  wizard.reset();
}

void TableWizardFixture::Click(QWizard::WizardButton which) {
  QAbstractButton* button = wizard->button(which);
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << which;
  QTest::mouseClick(button, Qt::LeftButton);
}

void TableWizardFixture::Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  // Deletes the selection, so an empty text simply leaves the edit empty.
  edit->del();
  QTest::keyClicks(edit, text);
}

QRgb TableWizardFixture::PanePixel(const CTBrowsePreview& preview, int x, int y) {
  return preview.Pane()->grab().toImage().pixel(x, y);
}

std::string TableWizardFixture::WriteTemplate(const std::string& relativePath, const std::string& background) const {
  return dir.write(relativePath, "<html><body style='margin:0;background:" + background +
                                     "'>\n<h1><album_title></h1>\n<velmor_fa>\n</body></html>\n");
}

}  // namespace velmor::test
