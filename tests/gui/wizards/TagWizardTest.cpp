#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "album/RecordingBrowser.h"
#include "gui/wizards/CTTabWizard.h"

namespace velmor::test {
namespace {

class TagWizardTest : public ::testing::Test {
 protected:
  TempDir dir;
  RecordingPrompter prompter;
  ScriptedFileChooser files;
  ScriptedColorChooser colors;
  GuiServices services{prompter, files, colors};
  RecordingBrowser browser;
  CPrzegladara engine{prompter, &browser};
  TagWizardRecords records;
};

TEST_F(TagWizardTest, ATemplateChosenOnStepTwoIsTheEnginesAndRebuildsTheTagPreviewAtOnce) {
  CTTabWizard page(records.tagTemplate, engine, services);
  EXPECT_EQ(page.title(), QStringLiteral("Step 2"));
  EXPECT_EQ(page.subTitle(), QStringLiteral("HTML template"));
  auto* browse = page.findChild<QPushButton*>("browseTemplate");
  auto* shown = page.findChild<QLineEdit*>("templatePath");
  ASSERT_TRUE(browse && shown);

  const std::string chosen = dir.write("site/tags.htm", "<p><pic1><pic2></p>\n<p><pagenum>/<totalpages></p>\n");
  files.openFile = {chosen};
  browse->click();
  EXPECT_EQ(files.filters.back(),
            "html Files (*.html);;htm files (*.htm);;php files (*.php);;php3 files (*.php3);;php4 files (*.php4);;"
            "asp files (*.asp);;jsp files (*.jsp)");
  EXPECT_EQ(records.tagTemplate.templatePath, chosen);
  EXPECT_EQ(engine.runSettings.templatePath, chosen);
  EXPECT_EQ(shown->text().toStdString(), chosen);
  const std::string preview = dir.file("site/tmpprv.htm");
  ASSERT_EQ(browser.navigations, std::vector<std::string>{preview});
  const std::string page0 = ReadText(preview);
  EXPECT_NE(page0.find("img/prv.jpg"), std::string::npos) << page0;
  EXPECT_EQ(page0.find("<pic1>"), std::string::npos) << page0;
  EXPECT_NE(page0.find("1/1"), std::string::npos) << page0;

  // A cancelled chooser changes nothing; the next one starts beside the chosen template.
  browse->click();
  EXPECT_EQ(records.tagTemplate.templatePath, chosen);
  EXPECT_EQ(browser.navigations.size(), 1u);
  EXPECT_EQ(files.startFolders.back(), dir.file("site"));
}

}  // namespace
}  // namespace velmor::test
