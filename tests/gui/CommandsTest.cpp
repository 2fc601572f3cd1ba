/*
 * Runs the main window's menu commands from end to end against a temporary folder. Answers for
 * questions, file choosers and colour pickers are queued before a command is triggered, because a
 * modal dialog blocks Trigger until it closes. WhenModal is therefore set up first, and its
 * callback works the dialog's controls while Trigger is still waiting. What the callback sees goes
 * into locals that are checked afterwards, together with the recorded messages, the window's state
 * and the files on disk.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "core/FolderListing.h"
#include "gui/CTFindReplace.h"
#include "gui/CTOptionDialog.h"
#include "gui/CTProgressDialog.h"
#include "gui/CTRenamerDialog.h"

namespace velmor::test {
namespace {

using CommandsTest = MainWindowFixture;

// Keeps the order of ListFolder and includes subfolders, so the expected lists depend on both.
std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  return names;
}

TEST_F(CommandsTest, ProjectSavedAndOpenedAgain) {
  AddPictures(MakePictures(3));
  // Row 1 is b.png, and the rotation given to it here is what must come back from the project file
  // as 90 degrees.
  window->SelectRows({1});
  Button("buttonRotateCw")->click();
  const std::string project = dir.file("album.vpf");
  files.saveFile = {project};
  Trigger("saveProject");
  EXPECT_EQ(files.filters.back(), "Velmor Project files (*.vpf)");
  ASSERT_TRUE(PathExists(project));

  // Cancel on the question keeps the list as it is.
  AddPictures(MakePictures(1));
  // The list now holds 3 + 1 = 4 pictures. Refusing keeps all four, while accepting below replaces
  // them with the three saved ones instead of adding to them.
  prompter.answers = {false};
  files.openFile = {project};
  Trigger("openProject");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Are You sure ?"});
  EXPECT_EQ(window->Pictures().Count(), 4);

  prompter.answers = {true};
  files.openFile = {project};
  Trigger("openProject");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
  EXPECT_EQ(ShownNames(), Names());
  EXPECT_EQ(window->Pictures().entries[1].rotation, 90);
  EXPECT_EQ(window->Pictures().entries[2].pictureId, 2);
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : 64x32 pixels"));  // current index 1 kept

  // A file that cannot be written is reported and the list stays.
  files.saveFile = {dir.file("missing/folder/album.vpf")};
  Trigger("saveProject");
  // The last message has to be a plain notice, not a question.
  EXPECT_EQ(prompter.messages.back().question, false);
  EXPECT_FALSE(PathExists(dir.file("missing/folder/album.vpf")));
  EXPECT_EQ(window->Pictures().Count(), 3);
}

TEST_F(CommandsTest, ThumbnailsFromTheOptionsDialog) {
  AddPictures(MakePictures(3));
  // No destination folder has been chosen yet, so the command only tells the user to choose one.
  Trigger("makeThumbnails");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Choose Destination Folder and try again."});

  const std::string out = dir.file("thumbs");
  // Writing this file creates the folder that the chooser will hand out. It also turns up in the
  // listing after the batch.
  dir.write("thumbs/.keep", "");
  files.folders = {out};
  // Starts at -1, so the check for 0 fails if the callback never runs.
  qsizetype progressWindows = -1;
  bool openedWithDefaults = false;
  bool jpegEnablesQuality = false;
  QString widthAfterZero;
  std::vector<std::string> written;
  // The callback must end by closing the dialog, or Trigger would not return.
  WhenModal<CTOptionDialog>([&](CTOptionDialog& dialog) {
    auto* type = dialog.findChild<QComboBox*>("pictureType");
    auto* width = dialog.findChild<QLineEdit*>("thumbWidth");
    auto* quality = dialog.findChild<QSlider*>("jpegQuality");
    openedWithDefaults = type->currentText() == "Same as orginal" && width->text() == "100" && !quality->isEnabled() &&
                         dialog.findChild<QLabel*>("sampleName")->text() == "OrginalName.ext";
    ChooseItem(type, "jpg");
    jpegEnablesQuality = quality->isEnabled();
    // A width of 0 is corrected to 1 as soon as the text is set, which is why it is read back at
    // once.
    width->setText("0");
    widthAfterZero = width->text();
    width->setText("40");
    dialog.findChild<QLineEdit*>("thumbHeight")->setText("30");
    dialog.findChild<QPushButton*>("destFolderButton")->click();
    dialog.findChild<QPushButton*>("makeThumbnailsButton")->click();  // the dialog stays open
    // The batch is complete when the click returns, so its files can be listed straight away.
    written = FileNames(dir.file("thumbs"));
    progressWindows = window->findChildren<CTProgressDialog*>().size();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  Trigger("thumbnailOptions");
  EXPECT_TRUE(openedWithDefaults);
  EXPECT_TRUE(jpegEnablesQuality);
  EXPECT_EQ(widthAfterZero, QStringLiteral("1"));
  EXPECT_EQ(window->ThumbnailFolder(), out);
  // The chosen type decides the extension: a.png becomes a.jpg.
  EXPECT_EQ(written, (std::vector<std::string>{".keep", "a.jpg", "b.jpg", "c.jpg"}));
  EXPECT_EQ(progressWindows, 0);  // the batch's progress window went with the batch
  EXPECT_EQ(window->Options().pictureType, "jpg");
  EXPECT_EQ(window->Options().thumbWidth, 40);

  CxImage thumbnail;
  ASSERT_TRUE(thumbnail.Load(dir.file("thumbs/a.jpg"), kFormatJpeg));
  // The file has exactly the typed 40 by 30, although the batch ran before OK was pressed. The
  // dialog's values therefore reach the options while it is still open.
  EXPECT_EQ(thumbnail.GetWidth(), 40);
  EXPECT_EQ(thumbnail.GetHeight(), 30);
}

TEST_F(CommandsTest, OptionsRefuseAnUnknownTypeAndDesignTheNames) {
  bool stayedOpen = false;
  QString sample;
  WhenModal<CTOptionDialog>([&](CTOptionDialog& dialog) {
    auto* type = dialog.findChild<QComboBox*>("pictureType");
    // Typed text can name a type that is not in the list. OK then reports it and leaves the dialog
    // open.
    type->setEditText("bmp");
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    stayedOpen = dialog.isVisible();
    ChooseItem(type, "png");

    // This inner callback has to be in place before the button is clicked, because the click opens
    // the designer as a second modal dialog and waits for it.
    WhenModal<CTRenamerDialog>([](CTRenamerDialog& designer) {
      ChooseItem(designer.Slot(2).type, "counter");
      // Three digits turn the first counter value, 1, into 001, which follows the original name in
      // the sample.
      designer.Slot(2).digits->setText("3");
      designer.findChild<QPushButton*>("okButton")->click();
    });
    dialog.findChild<QPushButton*>("makeCustomNameButton")->click();
    sample = dialog.findChild<QLabel*>("sampleName")->text();

    // The colour is queued before the click, since the picker answers during it.
    colors.answers = {0x0000FF};
    dialog.findChild<QPushButton*>("borderColorButton")->click();
    dialog.reject();  // values taken from the controls stay
  });
  Trigger("thumbnailOptions");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Wrong type declaration"});
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(sample, QStringLiteral("OrginalName001.ext"));
  EXPECT_EQ(window->Options().sampleName, "OrginalName001.ext");
  EXPECT_EQ(window->Options().pictureType, "png");
  EXPECT_EQ(colors.initials, std::vector<uint32_t>{0});  // the picker starts from black
  EXPECT_EQ(window->Options().borderColor, 0x0000FFu);
}

TEST_F(CommandsTest, FileRenamerRenamesAFolder) {
  const std::string folder = dir.file("shots");
  for (const char* name : {"b.jpg", "a.jpg", "c.jpg"}) dir.write(std::string("shots/") + name, "x");
  // A file inside a subfolder must be neither renamed nor counted, so the question speaks of 3
  // files and not 4.
  dir.write("shots/sub/inner.jpg", "x");
  bool designerControlsHidden = false;
  WhenModal<CTRenamerDialog>([&](CTRenamerDialog& renamer) {
    // The same dialog class serves as the name designer, and the OK button exists only in that
    // role.
    designerControlsHidden = renamer.findChild<QPushButton*>("okButton") == nullptr;
    // Without a folder the click leads to the first of the expected messages and renames nothing.
    renamer.findChild<QPushButton*>("goButton")->click();  // no folder yet
    files.folders = {folder};
    renamer.findChild<QPushButton*>("browseButton")->click();
    // With the middle slot off, the original name drops out and the counter alone forms the new
    // one. The files are taken in name order, so a.jpg becomes 01.jpg, b.jpg 02.jpg and c.jpg
    // 03.jpg.
    ChooseItem(renamer.Slot(1).type, "n/a");
    ChooseItem(renamer.Slot(2).type, "counter");
    renamer.Slot(2).digits->setText("2");
    // No answer is queued for the question, and the scripted prompter then accepts it.
    renamer.findChild<QPushButton*>("goButton")->click();
    renamer.reject();
  });
  Trigger("fileRenamer");
  EXPECT_TRUE(designerControlsHidden);
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{"Folder Name must be filled",
                                      "Rename the files in \"" + folder + "\" as listed?\n3 of 3 files get a new name.",
                                      "Files renamed : 3"}));
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"01.jpg", "02.jpg", "03.jpg", "sub"}));

  // The tool opens with the default pattern again and keeps the folder.
  QString folderShown, middleType;
  WhenModal<CTRenamerDialog>([&](CTRenamerDialog& renamer) {
    folderShown = renamer.findChild<QLineEdit*>("folderEdit")->text();
    middleType = renamer.Slot(1).type->currentText();
    renamer.reject();
  });
  Trigger("fileRenamer");
  EXPECT_EQ(folderShown.toStdString(), folder);
  EXPECT_EQ(middleType, QStringLiteral("orginal name"));
}

TEST_F(CommandsTest, RenamerControlsFollowTheSlotTypes) {
  WhenModal<CTRenamerDialog>([](CTRenamerDialog& renamer) {
    // The end slot starts unused, so both its counter group and its text field are disabled. Each
    // type then enables just the controls it needs.
    const auto& end = renamer.Slot(2);
    EXPECT_FALSE(end.counterGroup->isEnabled());
    EXPECT_FALSE(end.customText->isEnabled());
    ChooseItem(end.type, "custom name");
    EXPECT_TRUE(end.customText->isEnabled());
    EXPECT_FALSE(end.counterGroup->isEnabled());
    end.customText->setText("_web");
    EXPECT_EQ(renamer.SampleText(), QStringLiteral("OrginalName_web.ext"));
    // The button writes the word "random" into the text field, not a generated value.
    end.randomButton->click();
    EXPECT_EQ(end.customText->text(), QStringLiteral("random"));
    ChooseItem(end.type, "counter");
    EXPECT_TRUE(end.counterGroup->isEnabled());
    // Zero digits are corrected to 1, so a start value of 7 appears below as a plain 7 without
    // padding.
    end.digits->setText("0");
    EXPECT_EQ(end.digits->text(), QStringLiteral("1"));
    end.start->setText("7");
    EXPECT_EQ(renamer.SampleText(), QStringLiteral("OrginalName7.ext"));
    renamer.reject();
  });
  Trigger("fileRenamer");
}

TEST_F(CommandsTest, FindAndReplaceOverChosenFiles) {
  // The text has two matches on one line and CRLF line ends, to show how much is replaced and that
  // the line ends survive.
  const std::string page = dir.write("page.htm", "abc abc\r\nzzz\r\n");
  const std::string other = dir.write("other.htm", "nothing here\n");
  bool stayedOpen = false;
  int listed = 0;
  WhenModal<CTFindReplace>([&](CTFindReplace& dialog) {
    // The second page is given twice and the list takes both copies. Deleting the row at index 2
    // removes one of them and leaves two files.
    files.openFiles = {{page, other, other}};
    dialog.findChild<QPushButton*>("addFilesButton")->click();
    auto* list = dialog.findChild<QTreeWidget*>("fileList");
    list->topLevelItem(2)->setSelected(true);
    dialog.findChild<QPushButton*>("deleteFilesButton")->click();
    listed = list->topLevelItemCount();
    dialog.findChild<QLineEdit*>("findEdit")->setText("abc");
    dialog.findChild<QLineEdit*>("replaceEdit")->setText("x");
    // OK runs the replacement but does not close the dialog, so the callback has to reject it.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    stayedOpen = dialog.isVisible();
    dialog.reject();
  });
  Trigger("findReplace");
  // Only the first 40 characters of the filter are compared, which is why the text breaks off.
  EXPECT_EQ(files.filters.back().substr(0, 40), "All Files (*);;Text Files (*.txt);;Rtf F");
  EXPECT_EQ(listed, 2);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"1 item changed"});
  // Only the first abc is replaced, which agrees with the single changed item in the message.
  EXPECT_EQ(ReadText(page), "x abc\r\nzzz\r\n");
  EXPECT_EQ(ReadText(other), "nothing here\n");

  // The texts and the list are still there at the next opening.
  QString findKept;
  int listKept = 0;
  WhenModal<CTFindReplace>([&](CTFindReplace& dialog) {
    findKept = dialog.findChild<QLineEdit*>("findEdit")->text();
    listKept = static_cast<int>(dialog.Files().size());
    dialog.reject();
  });
  Trigger("findReplace");
  EXPECT_EQ(findKept, QStringLiteral("abc"));
  EXPECT_EQ(listKept, 2);
}

TEST_F(CommandsTest, WizardSettingsSavedAndOpened) {
  const std::string path = dir.file("wizards.vws");
  window->SimpleWizard().simple.rows = 7;
  files.saveFile = {path};
  Trigger("saveWizardSettings");
  EXPECT_EQ(files.filters.back(), "Velmor Project files (*.vws)");
  ASSERT_TRUE(PathExists(path));

  // Changes the value after saving, so the 7 checked below can only come from the file.
  window->SimpleWizard().simple.rows = 2;
  files.openFile = {path};
  Trigger("openWizardSettings");
  EXPECT_EQ(window->SimpleWizard().simple.rows, 7);
  // Neither saving nor opening shows a message when it succeeds.
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace velmor::test
