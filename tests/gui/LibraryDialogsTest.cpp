/*
 * Tests the dialogs that choose, add and remove templates, by clicking their real widgets over the
 * main window. WhenModal() is armed first, because the call that opens a dialog returns only when
 * the dialog closes; checks inside the callback see the open dialog, those after it the lasting
 * result. What was stored is read back from the data folder with a second library object, not from
 * the window's own. Every test begins with the three bundled templates that are seeded in a fresh
 * data folder.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "core/FolderListing.h"
#include "gui/CTAddTemplate.h"
#include "gui/CTLibrary.h"
#include "gui/WebPreviewBrowser.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"

namespace velmor::test {
namespace {

using Texts = std::vector<std::string>;

// Loads the saved index into a library object of its own, so a change made only in the window's
// memory does not show up here. Names come in index order.
Texts NamesOnDisk(const std::string& dataFolder) {
  CTTempLibrary stored(dataFolder);
  std::string error;
  EXPECT_TRUE(stored.LoadLibraryIndex(error)) << error;
  return stored.templateNames;
}

Texts ListedNames(const QListWidget& list) {
  Texts names;
  for (int row = 0; row < list.count(); ++row) names.push_back(list.item(row)->text().toStdString());
  return names;
}

Texts SelectedNames(const QListWidget& list) {
  Texts names;
  for (const QListWidgetItem* item : list.selectedItems()) names.push_back(item->text().toStdString());
  return names;
}

// The exact match keeps the lookup to one row. ASSERT_EQ leaves only this helper, so the caller
// goes on after a failure.
void Select(QListWidget& list, const std::string& name) {
  const auto found = list.findItems(QString::fromStdString(name), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name;
  list.setCurrentItem(found.front());
}

// True once the window's browser view reports the local file `path` (it does so on its own time).
bool BrowserShows(const CvantacorDlg& window, const std::string& path) {
  const QUrl expected = QUrl::fromLocalFile(QString::fromStdString(path));
  return QTest::qWaitFor([&] { return window.Browser().url() == expected; }, 20000);
}

// Gives null for a dialog without an OK button, as the library is in remove mode.
QPushButton* OkButton(QDialog& dialog) { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

class LibraryDialogsTest : public MainWindowFixture {
 protected:
  std::string DataFolder() const { return window->Library().DataFolderPath(); }

  // Puts the folder `name` made of `files` into the window's library and saves the index.
  void Install(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    // The files are written outside the library; InstallTemplate() is what brings the folder in,
    // here with an empty picture as its preview.
    for (const auto& [file, content] : files) dir.write("sources/" + name + "/" + file, content);
    TemplateCandidate candidate;
    ASSERT_TRUE(InspectTemplateFolder(dir.file("sources/" + name), candidate, prompter)) << name;
    std::string error;
    ASSERT_TRUE(InstallTemplate(window->Library(), candidate, name, CxImage(), error)) << error;
    ASSERT_TRUE(window->Library().SaveLibraryIndex(error)) << error;
  }

  // Opens the library from the wizard `kind`, lets `act` work on the dialog, and returns
  // what ChooseTemplate returned.
  bool Choose(const std::string& kind, std::function<void(CTLibrary&)> act) {
    // Armed before ChooseTemplate(), which blocks until `act` has closed the dialog; an `act` that
    // leaves it open would hang the test.
    WhenModal<CTLibrary>(std::move(act));
    return CTLibrary::ChooseTemplate(window.get(), window->Library(), services, kind, window->TableWizard(),
                                     window->SimpleWizard(), window->Engine());
  }
};

TEST_F(LibraryDialogsTest, FirstStartSeedsTheBundledTemplatesInTheMenusLibrary) {
  EXPECT_EQ(NamesOnDisk(DataFolder()), (Texts{"Dark Gallery", "Light Album", "Minimal"}));
  WhenModal<CTLibrary>([](CTLibrary& dialog) {
    EXPECT_TRUE(dialog.RemoveMode());
    auto* list = dialog.findChild<QListWidget*>("templateList");
    EXPECT_EQ(ListedNames(*list), (Texts{"Dark Gallery", "Light Album", "Minimal"}));
    EXPECT_EQ(list->item(0)->icon().availableSizes().front(), QSize(50, 50));
    // Removing sets no album title: the edit is not shown, nor woken by a click.
    auto* title = dialog.findChild<QLineEdit*>("albumTitleEdit");
    Select(*list, "Light Album");
    // Light Album enables this edit when a template is being chosen, as
    // AlbumTitleEditFollowsTheSelectedTemplate shows, so selecting it is a real trial here.
    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("removeButton")->isVisible());
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), nullptr);
    dialog.findChild<QPushButton*>("closeButton")->click();
  });
  Trigger("removeTemplate");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(LibraryDialogsTest, ChoosingWritesTheOpenersRecords) {
  const std::string library = DataFolder() + "Library/";
  // A known title, so that a write by the refused choice would be noticed.
  window->Engine().runSettings.albumTitle = "Before";
  // OK without a selection changes nothing.
  EXPECT_FALSE(Choose("table", [](CTLibrary& dialog) { OkButton(dialog)->click(); }));
  EXPECT_TRUE(window->TableWizard().table.templatePath.empty());
  EXPECT_EQ(window->Engine().runSettings.albumTitle, "Before");

  // A template with a large page gives it to the Table Based wizard.
  EXPECT_TRUE(Choose("table", [](CTLibrary& dialog) {
    Select(*dialog.findChild<QListWidget*>("templateList"), "Dark Gallery");
    dialog.findChild<QLineEdit*>("albumTitleEdit")->setText("Autumn");
    OkButton(dialog)->click();
  }));
  // For "table" the paths go to the table and largePage records, and the title to the engine's run
  // settings, which both wizards share.
  EXPECT_EQ(window->TableWizard().table.templatePath, library + "Dark Gallery/template.html");
  EXPECT_EQ(window->TableWizard().largePage.templatePath, library + "Dark Gallery/largepreview.html");
  EXPECT_EQ(window->TableWizard().table.libraryTemplateName, "Dark Gallery");
  EXPECT_EQ(window->Engine().runSettings.albumTitle, "Autumn");

  // Opened again, the library marks the template the wizard has.
  Choose("table", [](CTLibrary& dialog) {
    EXPECT_EQ(SelectedNames(*dialog.findChild<QListWidget*>("templateList")), Texts{"Dark Gallery"});
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("albumTitleEdit")->isVisible());
    dialog.reject();
  });

  // The Simple wizard takes the template's large page too.
  EXPECT_TRUE(Choose("easy", [](CTLibrary& dialog) {
    // Each wizard keeps its own template, so the one chosen for "table" is not marked here, while
    // the album title is shared and shows "Autumn".
    EXPECT_EQ(SelectedNames(*dialog.findChild<QListWidget*>("templateList")), Texts{});
    EXPECT_EQ(dialog.findChild<QLineEdit*>("albumTitleEdit")->text(), QStringLiteral("Autumn"));
    Select(*dialog.findChild<QListWidget*>("templateList"), "Minimal");
    OkButton(dialog)->click();
  }));
  EXPECT_EQ(window->SimpleWizard().simple.templatePath, library + "Minimal/template.html");
  EXPECT_EQ(window->SimpleWizard().simple.largeTemplatePath, library + "Minimal/largepreview.html");
  // Here the run settings get the page as well, and the browser is sent to it.
  EXPECT_EQ(window->Engine().runSettings.templatePath, library + "Minimal/template.html");
  EXPECT_TRUE(BrowserShows(*window, library + "Minimal/template.html"));

  // Cancel changes nothing either.
  EXPECT_FALSE(Choose("easy", [](CTLibrary& dialog) {
    auto* list = dialog.findChild<QListWidget*>("templateList");
    EXPECT_EQ(SelectedNames(*list), Texts{"Minimal"});
    // Another row is picked before the cancel, so a dialog that wrote on selection would leave
    // "Dark Gallery" behind.
    Select(*list, "Dark Gallery");
    dialog.reject();
  }));
  EXPECT_EQ(window->SimpleWizard().simple.libraryTemplateName, "Minimal");
}

TEST_F(LibraryDialogsTest, AlbumTitleEditFollowsTheSelectedTemplate) {
  // "Shouting" has its tags in upper case and must still count as having a title; "Untitled" has
  // no ALBUM_TITLE tag, so there is nothing for the edit to fill in.
  Install("Shouting", {{"template.htm", "<H1><ALBUM_TITLE></H1>\n<VELMOR_FA>"}});
  Install("Untitled", {{"template.htm", "<velmor_fa>"}});
  Choose("easy", [](CTLibrary& dialog) {
    auto* list = dialog.findChild<QListWidget*>("templateList");
    auto* title = dialog.findChild<QLineEdit*>("albumTitleEdit");
    // On, off, on: the order shows that the edit follows the selection both ways.
    const std::pair<const char*, bool> steps[] = {{"Shouting", true}, {"Untitled", false}, {"Light Album", true}};
    for (const auto& [name, enabled] : steps) {
      Select(*list, name);
      EXPECT_EQ(title->isEnabled(), enabled) << name;
    }
    dialog.reject();
  });
}

// Each case makes a folder, browses to it and compares the message and the folder field: a refused
// folder gives one message and leaves the field empty, an accepted one gives none and is opened in
// the browser.
TEST_F(LibraryDialogsTest, BrowseChecksTheChosenFolder) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;  // empty when the folder is taken
  };
  const Case cases[] = {
      // Listed first, the backup decides and is refused for its extension.
      {{{"template.bak", "<velmor_fa>"}, {"template.htm", "<velmor_fa>"}}, kWrongExtensionMessage},
      {{{"index.html", "<velmor_fa>"}}, kNoTemplateFileMessage},
      {{{"template.html", "<p>no tag</p>"}}, kNoTagMessage},
      {{{"template.htm", "<velmor_fa>"}, {"notes.bak", ""}}, ""},
  };
  int folder = 0;
  for (const Case& c : cases) {
    // Counted up before use, so the cases live in case1 to case4 and no file of one is seen by the
    // next; the loop below reuses the same number.
    const std::string source = dir.file("case" + std::to_string(++folder));
    for (const auto& [name, content] : c.files) dir.write("case" + std::to_string(folder) + "/" + name, content);
    files.folders.push_back(source);
    prompter.messages.clear();
    WhenModal<CTAddTemplate>([&](CTAddTemplate& dialog) {
      dialog.findChild<QPushButton*>("browseButton")->click();
      EXPECT_EQ(prompter.Texts(), c.message.empty() ? Texts{} : Texts{c.message});
      EXPECT_EQ(dialog.findChild<QLineEdit*>("folderEdit")->text().toStdString(), c.message.empty() ? source : "");
      if (c.message.empty()) {
        EXPECT_TRUE(BrowserShows(*window, source + "/template.htm"));
      }
      // Closed without OK, so browsing alone must leave the library as it was; the last check of
      // the test counts on that.
      dialog.reject();
    });
    Trigger("addTemplate");
  }
  EXPECT_EQ(files.captions.back(), "Coose folder containing your template");
  EXPECT_EQ(NamesOnDisk(DataFolder()), (Texts{"Dark Gallery", "Light Album", "Minimal"}));
}

TEST_F(LibraryDialogsTest, AddRefusesBadFieldsThenStoresTheRenderedPage) {
  // A dark blue page with a wide orange band: a faithful preview is neither white nor plain.
  const std::string source = dir.write("autumn/template.html",
                                       "<html><body style='margin:0;background:#1c3c8c'>"
                                       "<div style='margin-top:300px;height:250px;background:#f08020'></div>"
                                       "<velmor_fa></body></html>");
  dir.write("autumn/pictures/leaf.txt", "leaf");
  dir.write("plain/template.htm", "<p>plain</p><velmor_fa>");
  // One folder for each Browse click: the first dialog gets "plain", the second "autumn".
  files.folders = {dir.file("plain"), dir.file("autumn")};
  WhenModal<CTAddTemplate>([&](CTAddTemplate& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("templateNameEdit");
    EXPECT_EQ(name->text(), QStringLiteral("Html Template"));
    // No folder yet, then a taken, an empty and an unsafe name: each refused, the dialog stays.
    OkButton(dialog)->click();
    dialog.findChild<QPushButton*>("browseButton")->click();
    for (const char* refused : {"Minimal", "", "../Autumn"}) {
      name->setText(refused);
      OkButton(dialog)->click();
    }
    EXPECT_TRUE(dialog.isVisible());
    // Four refusals: one for the missing folder, then one for each of the three names.
    EXPECT_EQ(prompter.Texts(), Texts(4, kFieldsNotFilledMessage));
    dialog.reject();
  });
  Trigger("addTemplate");
  // OK right after the choice: the page is still loading when the capture is asked for.
  QImage preview;
  WhenModal<CTAddTemplate>([&](CTAddTemplate& dialog) {
    dialog.findChild<QPushButton*>("browseButton")->click();
    dialog.findChild<QLineEdit*>("templateNameEdit")->setText("Autumn");
    OkButton(dialog)->click();
    preview = dialog.Preview();
  });
  Trigger("addTemplate");
  // Still the four from the first dialog: the second added its template without a message.
  EXPECT_EQ(prompter.messages.size(), 4u);
  EXPECT_TRUE(BrowserShows(*window, source));

  EXPECT_EQ(NamesOnDisk(DataFolder()), (Texts{"Dark Gallery", "Light Album", "Minimal", "Autumn"}));
  EXPECT_TRUE(std::filesystem::exists(DataFolder() + "Library/Autumn/pictures/leaf.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("Autumn")));
  ASSERT_EQ(preview.size(), QSize(80, 80));
  const QColor page = preview.pixelColor(40, 10);
  const QColor band = preview.pixelColor(40, 36);
  // The margin is 24 levels: blue 0x8c is 140, so 116 to 164 passes and a white page's 255 does
  // not.
  EXPECT_NEAR(page.blue(), 0x8c, 24) << page.name().toStdString();
  EXPECT_NEAR(page.red(), 0x1c, 24) << page.name().toStdString();
  EXPECT_NEAR(band.red(), 0xf0, 24) << band.name().toStdString();
  EXPECT_NEAR(band.blue(), 0x20, 24) << band.name().toStdString();
  // The index holds the same picture.
  CTTempLibrary stored(DataFolder());
  std::string error;
  ASSERT_TRUE(stored.LoadLibraryIndex(error)) << error;
  // The new template is last in the index, so back() is its picture; the pixel must match exactly,
  // with no margin for saving and loading.
  const PixelColor kept = stored.previews.back().picture.GetPixelColor(40, 36);
  EXPECT_EQ(QColor(kept.red, kept.green, kept.blue), band);
}

TEST_F(LibraryDialogsTest, RemoveDeletesTheFolderAndKeepsTheLastTemplate) {
  // Nested folders and several files, so removal has to go through the whole tree. Three bundled
  // templates and this one make four rows.
  Install("Doomed", {{"template.html", "<velmor_fa>"}, {"images/nav/next.gif", "GIF"}, {"css/a.css", "p{}"}});
  WhenModal<CTLibrary>([&](CTLibrary& dialog) {
    auto* list = dialog.findChild<QListWidget*>("templateList");
    auto* remove = dialog.findChild<QPushButton*>("removeButton");
    remove->click();  // nothing selected: nothing happens
    EXPECT_EQ(list->count(), 4);
    Select(*list, "Doomed");
    remove->click();
    EXPECT_EQ(ListedNames(*list), (Texts{"Dark Gallery", "Light Album", "Minimal"}));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() + "Library/Doomed"));
    // Read while the dialog is still open: the index must be saved by the removal itself, not on
    // closing.
    EXPECT_EQ(NamesOnDisk(DataFolder()), (Texts{"Dark Gallery", "Light Album", "Minimal"}));
    // Brings the list from three to one without a message; only the removal of the last one left
    // is refused.
    for (const char* name : {"Minimal", "Dark Gallery"}) {
      Select(*list, name);
      remove->click();
    }
    EXPECT_TRUE(prompter.messages.empty());
    Select(*list, "Light Album");
    remove->click();
    EXPECT_EQ(prompter.Texts(), Texts{kLastTemplateMessage});
    EXPECT_EQ(ListedNames(*list), Texts{"Light Album"});
    dialog.findChild<QPushButton*>("closeButton")->click();
  });
  Trigger("removeTemplate");
  EXPECT_EQ(NamesOnDisk(DataFolder()), Texts{"Light Album"});
  // The refusal must come before anything is deleted, so the page is still on disk.
  EXPECT_TRUE(std::filesystem::exists(DataFolder() + "Library/Light Album/template.html"));
}

}  // namespace
}  // namespace velmor::test
