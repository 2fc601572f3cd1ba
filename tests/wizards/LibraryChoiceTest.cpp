/*
 * Checks what picking a library template by its index does to the wizard records, the engine's run
 * settings and the browser. The wizard kind decides which set of records is filled, and the other
 * set must stay empty. The paths are only built and compared as text.
 */
#include "wizards/LibraryChoice.h"

#include <gtest/gtest.h>

#include "album/CPrzegladara.h"
#include "album/RecordingBrowser.h"
#include "core/RecordingPrompter.h"
#include "library/CTTempLibrary.h"

namespace velmor {
namespace {

class LibraryChoiceTest : public ::testing::Test {
 protected:
  LibraryChoiceTest() : library("/data/"), engine(prompter, &browser) {
    // Index 0 is "Light" without a large page, index 1 is "Dark Gallery" with one.
    CTTempPrevData plain, large;
    large.hasLargePreview = true;
    library.AddEntry(plain, "Light", "template.html");
    library.AddEntry(large, "Dark Gallery", "template.htm");
  }

  CTTempLibrary library;
  RecordingPrompter prompter;
  RecordingBrowser browser;
  // Built from the prompter and the browser's address, so it has to be declared after both.
  CPrzegladara engine;
  TableWizardRecords table;
  SimpleWizardRecords simple;
};

TEST_F(LibraryChoiceTest, TableWizardGetsTheTemplateAndItsLargePage) {
  ASSERT_TRUE(ChooseLibraryTemplate(library, 1, kWizardKindTable, "Holidays", table, simple, engine));
  EXPECT_EQ(table.table.templatePath, "/data/Library/Dark Gallery/template.htm");
  EXPECT_EQ(table.largePage.templatePath, "/data/Library/Dark Gallery/largepreview.htm");
  EXPECT_EQ(table.table.libraryTemplateName, "Dark Gallery");
  EXPECT_EQ(engine.runSettings.templatePath, "/data/Library/Dark Gallery/template.htm");
  EXPECT_EQ(engine.runSettings.albumTitle, "Holidays");
  EXPECT_EQ(browser.navigations, std::vector<std::string>{"/data/Library/Dark Gallery/template.htm"});
  EXPECT_TRUE(simple.simple.templatePath.empty());
}

TEST_F(LibraryChoiceTest, SimpleWizardWithoutLargePageUsesTheTemplatePage) {
  ASSERT_TRUE(ChooseLibraryTemplate(library, 0, kWizardKindEasy, "", table, simple, engine));
  EXPECT_EQ(simple.simple.templatePath, "/data/Library/Light/template.html");
  // With no large page in the entry, the large path repeats the template path instead of staying
  // empty.
  EXPECT_EQ(simple.simple.largeTemplatePath, "/data/Library/Light/template.html");
  EXPECT_EQ(simple.simple.libraryTemplateName, "Light");
  EXPECT_EQ(engine.runSettings.templatePath, "/data/Library/Light/template.html");
  EXPECT_TRUE(table.table.templatePath.empty());
}

TEST_F(LibraryChoiceTest, NoSelectionChangesNothing) {
  engine.runSettings.albumTitle = "Before";
  // Two entries make 0 and 1 valid, so these are the nearest values outside on either side.
  for (int index : {-1, 2}) {
    EXPECT_FALSE(ChooseLibraryTemplate(library, index, kWizardKindEasy, "After", table, simple, engine));
  }
  EXPECT_EQ(engine.runSettings.albumTitle, "Before");
  EXPECT_TRUE(engine.runSettings.templatePath.empty());
  EXPECT_TRUE(simple.simple.templatePath.empty());
  EXPECT_TRUE(browser.navigations.empty());
}

}  // namespace
}  // namespace velmor
