#include <gtest/gtest.h>

#include <QLineEdit>

#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"

namespace velmor::test {
namespace {

using WizardCommandsTest = MainWindowFixture;

// Each wizard opens modally on the main window's own records, so what the user entered lasts
// after Cancel and is what the wizard settings file saves.
TEST_F(WizardCommandsTest, EachWizardWorksOnTheMainWindowsRecords) {
  window->SimpleWizard().simple.rows = 7;
  WhenModal<CTEasyContener>([](CTEasyContener& wizard) {
    auto* rows = wizard.findChild<QLineEdit*>("rows");
    EXPECT_EQ(rows->text(), QStringLiteral("7"));
    rows->setText(QStringLiteral("4"));
    wizard.reject();
  });
  Trigger("simpleWizard");
  EXPECT_EQ(window->SimpleWizard().simple.rows, 4);

  window->TagWizard().folders.destinationFolder = dir.file("album");
  WhenModal<CTTagWizContener>([this](CTTagWizContener& wizard) {
    EXPECT_EQ(wizard.findChild<QLineEdit*>("destinationFolder")->text().toStdString(), dir.file("album"));
    EXPECT_EQ(window->Engine().runSettings.albumKind, AlbumKind::Tag);
    wizard.reject();
  });
  Trigger("tagWizard");
}

}  // namespace
}  // namespace velmor::test
