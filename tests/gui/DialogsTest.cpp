/*
 * Tests the dialogs without the main window: the renamer, the thumbnail options, the progress
 * window, the message box and the file chooser. The fixture supplies scripted services and empties
 * the stored settings around each test, because several dialogs remember values between runs. Such
 * a later run is imitated by creating a second dialog or chooser that shares nothing with the
 * first but those settings. Steps that open a modal window register a WhenModal callback first,
 * since the call blocks until the window closes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "core/FolderListing.h"
#include "gui/CTOptionDialog.h"
#include "gui/CTProgressDialog.h"
#include "gui/CTRenamerDialog.h"
#include "gui/JobRunner.h"
#include "gui/QtFileChooser.h"
#include "gui/QtPrompter.h"
#include "pictures/PictureList.h"
#include "pictures/ThumbnailOptions.h"

namespace velmor::test {
namespace {

using Names = std::vector<std::string>;

// Returns the names in the order ListFolder gives them, so the comparisons below check the order
// as well.
Names FileNames(const std::string& folder) {
  Names names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  return names;
}

// The dialogs on their own, with scripted choosers and message boxes, over settings that
// start empty.
class DialogsTest : public ::testing::Test {
 protected:
  // Settings outlive a test, so they are cleared before and after it. Otherwise a folder or option
  // remembered by one test would change the starting values of the next.
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }

  // The dialog writes into the given options while it is open, so they must outlive it. Of the
  // three commands, the first stands for choosing a destination, the second does nothing, and the
  // third reports the destination that the dialog shows.
  std::unique_ptr<CTOptionDialog> OptionDialog(ThumbnailOptions& options) {
    return std::make_unique<CTOptionDialog>(
        options, pictures, services,
        CTOptionDialog::Commands{[this] { destination = dir.file("chosen"); }, [] {}, [this] { return destination; }},
        nullptr);
  }

  // The plan the renamer shows: "old -> new" a row.
  static Names Plan(const CTRenamerDialog& renamer) {
    Names rows;
    QTreeWidget* plan = renamer.PlanList();
    for (int i = 0; i < plan->topLevelItemCount(); ++i) {
      rows.push_back(plan->topLevelItem(i)->text(0).toStdString() + " -> " +
                     plan->topLevelItem(i)->text(1).toStdString());
    }
    return rows;
  }

  TempDir dir;
  RecordingPrompter prompter;
  ScriptedFileChooser files;
  ScriptedColorChooser colors;
  // Built from the three scripted objects above, so it has to be declared after them. Answers
  // queued on them later still reach the dialogs.
  GuiServices services{prompter, files, colors};
  PictureList pictures;
  // Set by the choose command of OptionDialog and read back by its last command.
  std::string destination;
};

TEST_F(DialogsTest, RenamerShowsItsPlanAsThePatternChangesAndRenamesWhatItShowed) {
  // Each file contains its own original name, so its content still tells which file it was after
  // renaming.
  for (const char* name : {"b.jpg", "a.jpg", "01.jpg"}) dir.write(std::string("shots/") + name, name);
  CTRenamer pattern;
  RenameRecord record;
  CTRenamerDialog renamer(pattern, CTRenamerDialog::Role::FileRenamer, services, nullptr, &record);
  EXPECT_EQ(renamer.PlanList()->topLevelItemCount(), 0);  // no folder yet

  files.folders = {dir.file("shots")};
  renamer.findChild<QPushButton*>("browseButton")->click();
  // The default pattern keeps the original names, so old and new are equal in each row.
  EXPECT_EQ(Plan(renamer), (Names{"01.jpg -> 01.jpg", "a.jpg -> a.jpg", "b.jpg -> b.jpg"}));

  ChooseItem(renamer.Slot(1).type, "n/a");
  ChooseItem(renamer.Slot(2).type, "counter");
  // The counter also advances for a file that keeps its name: 01.jpg uses up 01, so a.jpg gets 02
  // and b.jpg gets 03.
  renamer.Slot(2).digits->setText("2");
  EXPECT_EQ(Plan(renamer), (Names{"01.jpg -> 01.jpg", "a.jpg -> 02.jpg", "b.jpg -> 03.jpg"}));
  // The first file's new name is taken, by itself: it keeps its name.
  EXPECT_EQ(renamer.findChild<QLabel*>("planSummary")->text(), QStringLiteral("2 of 3 files get a new name."));

  // Cancel on the one question renames nothing; OK renames as listed.
  prompter.answers = {false, true};
  renamer.findChild<QPushButton*>("goButton")->click();
  EXPECT_EQ(FileNames(dir.file("shots")), (Names{"01.jpg", "a.jpg", "b.jpg"}));
  renamer.findChild<QPushButton*>("goButton")->click();
  const std::string question =
      "Rename the files in \"" + dir.file("shots") + "\" as listed?\n2 of 3 files get a new name.";
  // The question appears twice, once for each click. The file that keeps its name is reported
  // apart from the count of renamed ones.
  EXPECT_EQ(prompter.Texts(), (Names{question, question, "Files renamed : 2",
                                     "1 files keep their names:\n01.jpg: \"01.jpg\" exists already"}));
  EXPECT_EQ(FileNames(dir.file("shots")), (Names{"01.jpg", "02.jpg", "03.jpg"}));
  // The content shows that 02.jpg is the former a.jpg, and not just a file with the right name.
  EXPECT_EQ(ReadText(dir.file("shots/02.jpg")), "a.jpg");
  // Only files that really got a new name are recorded, so 01.jpg is not among them.
  EXPECT_EQ(record.renamed.size(), 2u);
  EXPECT_TRUE(renamer.findChild<QPushButton*>("undoButton")->isEnabled());
}

TEST_F(DialogsTest, RenamerBrowsesFromTheFolderItRenamedInLast) {
  const std::string folder = dir.file("shots");
  dir.write("shots/a.jpg", "");
  {
    CTRenamer pattern;
    CTRenamerDialog renamer(pattern, CTRenamerDialog::Role::FileRenamer, services, nullptr);
    // Choosing the folder is enough for it to be remembered, as no rename runs in this test.
    files.folders = {folder};
    renamer.findChild<QPushButton*>("browseButton")->click();
  }
  // A later run: the pattern knows no folder, the settings do.
  CTRenamer pattern;
  CTRenamerDialog renamer(pattern, CTRenamerDialog::Role::FileRenamer, services, nullptr);
  // No folder is queued for this click. Only the start folder handed to the chooser matters, and
  // the scripted chooser records it.
  renamer.findChild<QPushButton*>("browseButton")->click();
  // The first dialog had nothing stored to start from, hence the empty text.
  EXPECT_EQ(files.startFolders, (Names{"", folder}));
}

TEST_F(DialogsTest, UndoRenamesBackAndReportsTheFileInTheWay) {
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) dir.write(std::string("shots/") + name, name);
  CTRenamer pattern;
  // Setting the folder before the dialog is created takes the place of browsing for it.
  pattern.folder = dir.file("shots");
  RenameRecord record;
  CTRenamerDialog renamer(pattern, CTRenamerDialog::Role::FileRenamer, services, nullptr, &record);
  auto* undo = renamer.findChild<QPushButton*>("undoButton");
  // An empty record leaves nothing to undo.
  EXPECT_FALSE(undo->isEnabled());
  ChooseItem(renamer.Slot(0).type, "custom name");
  // The middle slot still holds the original name, so the text becomes a prefix: a.jpg turns into
  // x_a.jpg.
  renamer.Slot(0).customText->setText("x_");
  prompter.answers = {true};
  renamer.findChild<QPushButton*>("goButton")->click();
  ASSERT_EQ(FileNames(dir.file("shots")), (Names{"x_a.jpg", "x_b.jpg", "x_c.jpg"}));

  // Takes the old name of x_b.jpg, so that one file cannot go back while the other two can.
  dir.write("shots/b.jpg", "a new file");
  // Drops the messages of the rename, so that the one counted below is the report of the undo.
  prompter.messages.clear();
  undo->click();
  EXPECT_EQ(FileNames(dir.file("shots")), (Names{"a.jpg", "b.jpg", "c.jpg", "x_b.jpg"}));
  // Undo must not overwrite the file that has taken the old name.
  EXPECT_EQ(ReadText(dir.file("shots/b.jpg")), "a new file");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Files renamed back : 2\n\n1 files could not be renamed back:\nx_b.jpg: \"b.jpg\" exists already");
  EXPECT_EQ(prompter.messages[0].icon, PromptIcon::Warning);
  // The plan shows the folder as it is now; what was not undone can be tried again.
  EXPECT_EQ(renamer.PlanList()->topLevelItemCount(), 4);
  // The entry for x_b.jpg stays in the record after the failed attempt, which keeps the button
  // enabled.
  EXPECT_TRUE(undo->isEnabled());

  // The record outlives the dialog: a new one offers the same undo.
  CTRenamerDialog again(pattern, CTRenamerDialog::Role::FileRenamer, services, nullptr, &record);
  EXPECT_TRUE(again.findChild<QPushButton*>("undoButton")->isEnabled());
}

TEST_F(DialogsTest, TheOverwriteWarningIsTheOnlyQuestion) {
  for (const char* name : {"a.jpg", "b.jpg"}) dir.write(std::string("shots/") + name, name);
  CTRenamer pattern;
  pattern.folder = dir.file("shots");
  // No record is passed here, as that argument is optional.
  CTRenamerDialog renamer(pattern, CTRenamerDialog::Role::FileRenamer, services, nullptr);
  ChooseItem(renamer.Slot(0).type, "custom name");
  ChooseItem(renamer.Slot(1).type, "n/a");
  // A fixed text with the other slots off gives both files the same new name, photo.jpg.
  renamer.Slot(0).customText->setText("photo");
  prompter.answers = {true};
  renamer.findChild<QPushButton*>("goButton")->click();
  // The warning replaces the usual question about the listed names instead of coming on top of it.
  // a.jpg comes first and gets photo.jpg, so b.jpg keeps its name and nothing is overwritten.
  EXPECT_EQ(prompter.Texts(), (Names{"One or more files may be overwriten!", "Files renamed : 1",
                                     "1 files keep their names:\nb.jpg: \"photo.jpg\" exists already"}));
}

TEST_F(DialogsTest, OptionsShowTheQualityTheDestinationAndTheWholeSample) {
  ThumbnailOptions options;
  options.pictureType = kTypeJpg;
  options.jpegQuality = 85;
  auto dialog = OptionDialog(options);
  // The dialog has to be shown, because the width check at the end needs a real layout.
  dialog->show();
  auto* value = dialog->findChild<QLabel*>("qualityValue");
  EXPECT_EQ(value->text(), QStringLiteral("quality : 85"));
  // Sets the value without a mouse drag, and both the label and the options must follow.
  dialog->findChild<QSlider*>("jpegQuality")->setValue(40);
  EXPECT_EQ(value->text(), QStringLiteral("quality : 40"));
  EXPECT_EQ(options.jpegQuality, 40);  // moved by the keyboard: taken at once

  auto* folder = dialog->findChild<QLineEdit*>("destinationFolder");
  EXPECT_TRUE(folder->text().isEmpty());
  dialog->findChild<QPushButton*>("destFolderButton")->click();
  EXPECT_EQ(folder->text().toStdString(), dir.file("chosen"));

  // The designer gives a longer sample: the dialog grows to show it whole.
  WhenModal<CTRenamerDialog>([](CTRenamerDialog& designer) {
    // The three slots are joined in order: OrginalName, then _small_, then the counter 01 with two
    // digits, all in front of the extension.
    ChooseItem(designer.Slot(0).type, "orginal name");
    ChooseItem(designer.Slot(1).type, "custom name");
    designer.Slot(1).customText->setText("_small_");
    ChooseItem(designer.Slot(2).type, "counter");
    designer.Slot(2).digits->setText("2");
    designer.findChild<QPushButton*>("okButton")->click();
  });
  dialog->findChild<QPushButton*>("makeCustomNameButton")->click();
  auto* sample = dialog->findChild<QLabel*>("sampleName");
  ASSERT_EQ(sample->text(), QStringLiteral("OrginalName_small_01.ext"));
  // The layout adapts through the event loop, so the label's width is polled rather than read
  // once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return sample->width() >= sample->sizeHint().width(); }, 1000))
      << sample->width() << " < " << sample->sizeHint().width();
}

TEST_F(DialogsTest, WebpFollowsTheOptionsTypesWithItsOwnQuality) {
  ThumbnailOptions options;
  auto dialog = OptionDialog(options);
  auto* type = dialog->findChild<QComboBox*>("pictureType");
  QStringList items;
  for (int i = 0; i < type->count(); ++i) items << type->itemText(i);
  EXPECT_EQ(items, (QStringList{"gif", "jpg", "png", "Same as orginal", "webp"}));
  auto* quality = dialog->findChild<QSlider*>("jpegQuality");
  ChooseItem(type, "webp");
  EXPECT_TRUE(quality->isEnabled());
  EXPECT_EQ(options.pictureType, "webp");
  // Choosing webp puts that type's standard quality into the options. The field is named after
  // jpeg but serves both types.
  EXPECT_EQ(options.jpegQuality, QualityOfSaveType("webp").standard);
  ChooseItem(type, "png");
  // The slider is enabled only for types with a quality setting, and png has none.
  EXPECT_FALSE(quality->isEnabled());
}

TEST_F(DialogsTest, ThumbnailOptionsAreKeptForTheNextRun) {
  ThumbnailOptions first;
  {
    auto dialog = OptionDialog(first);
    ChooseItem(dialog->findChild<QComboBox*>("pictureType"), "png");
    dialog->findChild<QCheckBox*>("useBorder")->setChecked(true);
    dialog->findChild<QLineEdit*>("thumbWidth")->setText("250");  // takes every control's value
    // These two values are set in the options directly, without any control. They must be stored
    // as well when the dialog closes.
    first.namePattern.slots[2].slotType = kSlotCounter;
    first.sampleName = "OrginalName1.ext";
    dialog->reject();  // values taken from the controls stay, also on Cancel
  }
  ThumbnailOptions next;
  // Creating the dialog is what loads the stored values into the options.
  auto dialog = OptionDialog(next);
  EXPECT_EQ(next.pictureType, "png");
  EXPECT_EQ(next.thumbWidth, 250);
  // The height was never changed, so it comes back with its default of 100.
  EXPECT_EQ(next.thumbHeight, 100);
  EXPECT_TRUE(next.useBorder);
  EXPECT_EQ(next.namePattern.slots[2].slotType, kSlotCounter);
  EXPECT_EQ(next.sampleName, "OrginalName1.ext");

  // Stored values that the dialog would refuse are not taken.
  QSettings settings;
  // Each stored value is unusable in its own way: a type that is not offered, a width below 1, a
  // quality above 100, and a name pattern that is too short to be one.
  settings.setValue("thumbnailOptions/pictureType", "bmp");
  settings.setValue("thumbnailOptions/width", 0);
  settings.setValue("thumbnailOptions/jpegQuality", 101);
  settings.setValue("thumbnailOptions/namePattern", QByteArray("short"));
  ThumbnailOptions guarded;
  // The temporary dialog is gone at the end of this line, but its constructor has already filled
  // in the options.
  OptionDialog(guarded);
  EXPECT_EQ(guarded.pictureType, "Same as orginal");
  EXPECT_EQ(guarded.thumbWidth, 100);
  EXPECT_EQ(guarded.jpegQuality, 100);
  // The pattern keeps its default, with the end slot unused, instead of being partly filled from
  // the short data.
  EXPECT_EQ(guarded.namePattern.slots[2].slotType, kSlotNotUsed);
}

TEST_F(DialogsTest, TheProgressWindowSaysWhatRuns) {
  QString title, caption;
  // The job runs on a worker thread, while widgets may only be touched on the GUI thread.
  RunJob(nullptr, QStringLiteral("Renaming files"), [&](JobControl&) {
    // Hands the look at the window over to the GUI thread and makes the job wait for it. The
    // progress window is therefore still open while its texts are read, and the captured locals
    // are filled before the job ends.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          auto* window = qobject_cast<CTProgressDialog*>(QApplication::activeModalWidget());
          title = window->windowTitle();
          caption = window->findChild<QLabel*>("progressCaption")->text();
        },
        Qt::BlockingQueuedConnection);
  });
  EXPECT_EQ(title, QStringLiteral("Renaming files"));
  EXPECT_EQ(caption, QStringLiteral("Renaming files"));
}

TEST_F(DialogsTest, AMessageBoxIsWideEnoughForItsCaption) {
  const QString caption = QStringLiteral("Delete the template from the library");
  int boxWidth = 0;
  // The width has to be read while the box is open, and accepting it lets tell return.
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    boxWidth = box.width();
    box.accept();
  });
  // The text is much shorter than the caption, so a box sized by its text alone would be too
  // narrow.
  QtPrompter().tell("OK?", caption.toStdString(), PromptIcon::Question);
  EXPECT_GT(boxWidth, QFontMetrics(QApplication::font()).horizontalAdvance(caption));
}

TEST_F(DialogsTest, FileDialogsStartWhereTheirKindWasUsedLastAndShowNamesInFull) {
  const std::string longName = "a picture with a rather long name from the summer holiday 2026.jpg";
  dir.write("pictures/" + longName, "");
  dir.write("projects/.keep", "");
  const QString pictures = QString::fromStdString(dir.file("pictures"));
  const QString projects = QString::fromStdString(dir.file("projects"));
  const std::string pictureFilter = "Pictures (*.jpg)";
  const std::string projectFilter = "Velmor Project files (*.vpf)";

  int nameColumn = 0;
  int nameWidth = 0;
  // The callback finds Qt's own widgets by their object names, which exist only in Qt's file
  // dialog and not in a native one.
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    // Moves to the folder by hand, so that accepting the dialog is what makes the chooser remember
    // it.
    dialog.setDirectory(pictures);
    auto* view = dialog.findChild<QTreeView*>("treeView");
    nameWidth = view->fontMetrics().horizontalAdvance(QString::fromStdString(longName));
    // The file model reads the folder in the background, so the row has to appear before the
    // column width means anything.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 1; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->columnWidth(0) > nameWidth; }));
    nameColumn = view->columnWidth(0);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(longName));  // typed in
    // accept is protected in QFileDialog but public in QDialog. The cast makes the call possible,
    // and as the method is virtual the file dialog's own version still runs.
    static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
  });
  EXPECT_EQ(QtFileChooser().OpenFiles("Add Pictures", pictureFilter), Names{dir.file("pictures/" + longName)});
  EXPECT_GT(nameColumn, nameWidth);

  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    dialog.setDirectory(projects);
    static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
  });
  // This is the last folder used before the later run, which matters for the kind that has none of
  // its own.
  QtFileChooser().ChooseFolder("Choose destination Folder");

  // Other choosers, as in a later run: each kind starts in its own folder, a new kind in the
  // folder used last.
  const auto startFolder = [](const std::function<void()>& open) {
    QString start;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
      start = dialog.directory().absolutePath();
      dialog.reject();
    });
    open();
    return start;
  };
  // A new object without any history, so the folders must come from outside the choosers.
  QtFileChooser later;
  EXPECT_EQ(startFolder([&] { later.OpenFiles("Add Pictures", pictureFilter); }), pictures);
  EXPECT_EQ(startFolder([&] { later.ChooseFolder("Choose destination Folder"); }), projects);
  // Projects were never opened before, so this kind starts in the folder accepted last, which was
  // projects and not pictures.
  EXPECT_EQ(startFolder([&] { later.OpenFile("Open Project", projectFilter); }), projects);
}

}  // namespace
}  // namespace velmor::test
