/*
 * Tests the picture list through the main window: adding, dropping, selecting, moving and deleting
 * entries. A test queues the files or answers that a dialog will hand back, fires the command from
 * menu, key or button, and then compares the window's own list with the rows shown in the view, as
 * the two must stay in step. Adding lists the names first and reads the pictures later, so one
 * test looks at the state in between and at commands that have to wait for the reading.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "GuiTestSupport.h"
#include "PhoneFormats.h"
#include "core/FileIo.h"
#include "core/FolderListing.h"
#include "pictures/CTSerialProject.h"

namespace velmor::test {
namespace {

using PictureListTest = MainWindowFixture;

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

// Names stay in the order ListFolder gives them, and the thumbnail check below compares them in
// that order.
std::vector<std::string> FileNamesOf(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  return names;
}

TEST_F(PictureListTest, AddPicturesTakesTheChosenPicturesInOrder) {
  std::vector<std::string> paths = MakePictures(2);
  // The chosen paths become a.png, notes.txt, b.png and, after the next line, a.png again. The
  // text file sits in the middle to show that leaving it out does not disturb the order of the
  // rest.
  paths.insert(paths.begin() + 1, dir.write("notes.txt", "not a picture"));
  paths.push_back(paths.front());  // the same file twice gives two entries
  AddPictures(paths);

  EXPECT_EQ(files.captions, std::vector<std::string>{"Add Pictures"});
  EXPECT_EQ(files.filters.front(),
            "All Files (*);;All pictures (*.bmp *.gif *.jpeg *.jpg *.png *.ico *.tiff *.tif *.tga *.pcx *.wbmp *.wmf "
            "*.emf *.jp2 *.j2k *.jpc *.j2c *.pgx *.pnm *.pgm *.ppm *.ras *.webp *.heic *.heif *.hif *.avif);;"
            "jpg pictures (*.jpg);;"
            "tif pictures (*.tif);;png pictures (*.png);;gif pictures (*.gif);;bmp pictures (*.bmp)");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "b.png", "a.png"}));
  EXPECT_EQ(ShownNames(), Names());
  // Entries made from the same file still need ids of their own, or the first and third could not
  // be told apart.
  EXPECT_NE(window->Pictures().entries[0].pictureId, window->Pictures().entries[2].pictureId);
  const QVariant icon = window->ListView()->model()->index(0, 0).data(Qt::DecorationRole);
  EXPECT_EQ(icon.value<QIcon>().availableSizes(), QList<QSize>{QSize(50, 50)});
  EXPECT_EQ(window->ListView()->model()->headerData(0, Qt::Horizontal), QStringLiteral("Filename"));
  // The file left out is named after the add.
  ASSERT_EQ(prompter.messages.size(), 1u);
  // One message covers the add, and its details hold the path that was left out: index 1, where
  // the text file was inserted.
  EXPECT_EQ(prompter.messages[0].text, "Some files were not added: Velmor cannot read them as pictures.");
  EXPECT_EQ(prompter.messages[0].details, paths[1]);

  files.openFiles.clear();  // cancelled: nothing changes
  Trigger("addPictures");
  EXPECT_EQ(window->Pictures().Count(), 3);
}

TEST_F(PictureListTest, DroppedFilesAreAddedAtTheEnd) {
  AddPictures({MakePictures(1)});
  const std::vector<std::string> more = {
      WriteSolidPicture(dir, "drop.jpg", 40, 30, {10, 20, 30}), dir.write("phone.heic", WriteHeif(RampPicture(40, 30))),
      dir.write("phone.avif", WriteHeif(RampPicture(40, 30), HeifExtras().Avif())),
      dir.write("web.webp", WriteWebp(RampPicture(40, 30), false)), dir.path()};  // a folder is skipped
  // The events keep only a pointer to this object, so it must live until both have been delivered.
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : more) urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
  data.setUrls(urls);
  const QPoint where(20, 120);
  QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the result can be checked on the next line. Enter and drop are
  // sent separately because accepting the first is what allows a drop in real use.
  QCoreApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &drop);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "drop.jpg", "phone.heic", "phone.avif", "web.webp"}));
  EXPECT_EQ(ShownNames(), Names());
}

// The names are listed at once and the pictures read behind; a save and a thumbnail batch
// started meanwhile wait for the reading and never see an entry still being made.
TEST_F(PictureListTest, NamesComeAtOnceAndBatchesWaitForThePictures) {
  // The list comes to 6 + 40 + 1 = 47 files. The damaged one goes in at index 3, between c.png and
  // d.png, so its later removal must shift the entries behind it.
  std::vector<std::string> paths = MakePictures(6);
  for (int i = 0; i < 40; ++i)
    paths.push_back(WriteSolidPicture(dir, "p" + std::to_string(i) + ".jpg", 900, 600, {9, 9, 9}));
  const std::string damaged = dir.write("damaged.png", "not a picture");
  paths.insert(paths.begin() + 3, damaged);
  // The files are queued and the command is fired directly, because the checks that follow need
  // the state before any event is handled.
  files.openFiles.push_back(paths);
  Trigger("addPictures");
  // Nothing is read before the window handles events again.
  EXPECT_EQ(window->Pictures().Count(), 47);
  EXPECT_EQ(window->ListView()->model()->rowCount(), 47);
  // The damaged file still counts among the 47, since nothing has looked inside it yet.
  EXPECT_EQ(window->ReadingText(), QStringLiteral("Reading pictures: 47 left"));
  EXPECT_TRUE(window->Pictures().entries[0].awaitingPictures);
  EXPECT_EQ(window->ListView()->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().availableSizes(),
            QList<QSize>{QSize(50, 50)});  // the bare cell meanwhile

  const std::string project = dir.file("early.vpf");
  files.saveFile = {project};
  // Saving has to finish the reading first. The project file is then read back from disk, so the
  // checks see what was written and not what the window holds.
  Trigger("saveProject");
  std::vector<PictureEntry> saved;
  ASSERT_EQ(CTSerialProject::ReadEntries(ReadBytes(project), saved), ProjectReadError::None);
  ASSERT_EQ(saved.size(), 46u);  // the damaged file had left before the save
  // An empty size text would mean that an entry was saved before its picture had been read.
  for (const PictureEntry& entry : saved) EXPECT_FALSE(entry.sizeText.empty()) << entry.pictureName;
  // With the damaged file gone from index 3, d.png moves up from index 4 to take its place.
  EXPECT_EQ(saved[3].pictureName, "d.png");
  EXPECT_EQ(window->ReadingText(), QString());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].details, damaged);

  // Delete All while pictures are read forgets them; a batch right after an add waits for it.
  files.openFiles.push_back(paths);
  // The 47 files are added again and deleted before any event is handled, so the reading text must
  // go empty at once instead of counting on.
  Trigger("addPictures");
  prompter.answers = {true};
  Trigger("deleteAll");
  EXPECT_EQ(window->ReadingText(), QString());
  // Index 10 is p3.jpg: a, b and c take 0 to 2, the damaged file 3, d to f 4 to 6, and p0.jpg
  // starts at 7.
  files.openFiles.push_back({paths[0], damaged, paths[10]});
  Trigger("addPictures");
  workspace->thumbnailFolder = dir.file("thumbs");
  // The marker file shows up in the folder listing below, beside the two thumbnails.
  dir.write("thumbs/.keep", "");
  Trigger("makeThumbnails");
  EXPECT_EQ(FileNamesOf(dir.file("thumbs")), (std::vector<std::string>{".keep", "a.png", "p3.jpg"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "p3.jpg"}));
}

TEST_F(PictureListTest, SelectionDecidesTheCurrentPicture) {
  AddPictures(MakePictures(3));
  // An index of -1 stands for no current picture; adding pictures does not select one.
  EXPECT_EQ(window->Pictures().currentIndex, -1);
  window->SelectRows({1});
  EXPECT_EQ(window->Pictures().currentIndex, 1);
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : 64x32 pixels"));
  EXPECT_EQ(window->StatusText(), QStringLiteral("Repair is off, Sharpen is off, Actual rotate : 0"));

  // Down takes the selection from row 1 to row 2, and the current picture must follow the keyboard
  // as it follows SelectRows.
  QTest::keyClick(window->ListView(), Qt::Key_Down);
  EXPECT_EQ(window->Pictures().currentIndex, 2);

  // Without a selection the status line is emptied, while the size label keeps its caption and
  // loses only the figures.
  window->ListView()->selectionModel()->clearSelection();
  EXPECT_EQ(window->Pictures().currentIndex, -1);
  EXPECT_EQ(window->StatusText(), QString());
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : "));
}

TEST_F(PictureListTest, MovesFromMenuKeysAndButtons) {
  AddPictures(MakePictures(6));
  // Rows 2 and 5 are c and f. They end up as f, c because each is sent to the top in turn: c goes
  // first, then f lands above it.
  window->SelectRows({2, 5});
  Trigger("sendTop");
  EXPECT_EQ(Names(), (std::vector<std::string>{"f.png", "c.png", "a.png", "b.png", "d.png", "e.png"}));
  EXPECT_EQ(ShownNames(), Names());
  EXPECT_EQ(window->SelectedRows(), (std::vector<int>{0, 1}));

  // Rows 1 and 2 now hold c and a. Sent to the bottom one after the other they keep their order,
  // and the last of them becomes the current picture.
  window->SelectRows({1, 2});
  Button("buttonSendBottom")->click();
  EXPECT_EQ(Names(), (std::vector<std::string>{"f.png", "b.png", "d.png", "e.png", "c.png", "a.png"}));
  EXPECT_EQ(window->SelectedRows(), (std::vector<int>{4, 5}));
  EXPECT_EQ(window->Pictures().currentIndex, 5);

  // Row 0 is already at the top and stays, while e in row 3 changes places with d. The selection
  // therefore becomes rows 0 and 2.
  window->SelectRows({0, 3});
  Button("buttonMoveUp")->click();
  EXPECT_EQ(Names(), (std::vector<std::string>{"f.png", "b.png", "e.png", "d.png", "c.png", "a.png"}));
  EXPECT_EQ(window->SelectedRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(window->ListView()->currentIndex().row(), 3);  // focus stays where the picture was

  window->SelectRows({1});
  // The key is sent to the list and not the window, to show that the list does not keep Ctrl+Down
  // for its own navigation.
  window->ListView()->setFocus();
  QTest::keyClick(window->ListView(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Names(), (std::vector<std::string>{"f.png", "e.png", "b.png", "d.png", "c.png", "a.png"}));
  EXPECT_EQ(window->Pictures().currentIndex, 2);
  EXPECT_EQ(window->SelectedRows(), (std::vector<int>{2}));
  EXPECT_EQ(ShownNames(), Names());
  // The keys desktops leave alone for Send Back and Send Top work in the list too.
  QTest::keyClick(window->ListView(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Names().back(), "b.png");
  QTest::keyClick(window->ListView(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b.png", "f.png", "e.png", "d.png", "c.png", "a.png"}));
  EXPECT_EQ(window->SelectedRows(), (std::vector<int>{0}));
  // Down and up again leaves b.png on top and still selected, ready for the next check.
  Trigger("sendBack");
  Trigger("sendTop");

  // Moving keeps each picture's adjustments.
  Button("buttonSharpen")->click();
  // The picture is already in row 0, so this also covers a move to the place where it stands.
  Trigger("sendTop");
  EXPECT_EQ(Names().front(), "b.png");
  EXPECT_TRUE(window->Pictures().entries[0].sharpenFlag);
}

TEST_F(PictureListTest, DeletesAskFirst) {
  AddPictures(MakePictures(4));
  window->SelectRows({3});
  // Answers are queued before the command that asks for them. This one declines, so all four
  // entries must remain.
  prompter.answers = {false};
  window->ListView()->setFocus();
  QTest::keyClick(window->ListView(), Qt::Key_Delete);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Are You sure ?");
  EXPECT_EQ(prompter.messages[0].caption, "Delete pictures");
  EXPECT_EQ(window->Pictures().Count(), 4);

  // The refused delete left row 3 selected, so this one removes d.png. Three rows remain, and the
  // selection falls back from 3 to 2.
  prompter.answers = {true};
  Trigger("deleteSelected");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
  EXPECT_EQ(ShownNames(), Names());
  EXPECT_EQ(window->SelectedRows(), std::vector<int>{2});  // the new last row
  EXPECT_EQ(window->Pictures().currentIndex, 2);

  prompter.answers = {false};
  Trigger("deleteAll");
  EXPECT_EQ(prompter.messages.back().caption, "Delete all pictures");
  EXPECT_EQ(window->Pictures().Count(), 3);
  prompter.answers = {true};
  QTest::keyClick(window->ListView(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(window->Pictures().Count(), 0);
  // The view's row count is checked apart from the list, because an entry left in only one of them
  // would go unnoticed otherwise.
  EXPECT_EQ(window->ListView()->model()->rowCount(), 0);
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : "));

  AddPictures(MakePictures(1));
  // Numbering of ids starts again at 0 once the list has been emptied.
  EXPECT_EQ(window->Pictures().entries[0].pictureId, 0);
  // The count is taken beforehand, so the check holds however many questions came earlier.
  const size_t asked = prompter.messages.size();
  Trigger("deleteSelected");  // nothing selected: no question
  EXPECT_EQ(prompter.messages.size(), asked);
}

}  // namespace
}  // namespace velmor::test
