/*
 * Tests the picture list in memory and on files: moving, finding and removing rows, asking before
 * a deletion, and filling entries from picture files. The in-memory tests start from LettersList,
 * whose one-letter names let Letters turn the whole order into one short string to compare. The
 * file tests share a fixture with a temporary folder and an empty list; they write real pictures
 * there and check the entries made from them. Questions go to a RecordingPrompter, which is loaded
 * with answers before the call and read for its messages afterwards.
 */
#include "pictures/PictureList.h"

#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "TempDir.h"
#include "core/JobControl.h"
#include "core/RecordingPrompter.h"

#include <mutex>

namespace velmor {
namespace {

using test::NamedEntry;

// A list of pictures named "A", "B", ... with ids 0, 1, ...
PictureList LettersList(const std::string& letters) {
  // Ids come from the list's own counter, so it ends one past the last id: "ABC" gives ids 0, 1
  // and 2 and leaves nextPictureId at 3.
  PictureList list;
  for (char letter : letters) list.entries.push_back(NamedEntry(std::string(1, letter), list.nextPictureId++));
  return list;
}

// Joins the names without a separator, which shows the order clearly for one-letter names; longer
// file names simply run together.
std::string Letters(const PictureList& list) {
  std::string letters;
  for (const PictureEntry& entry : list.entries) letters += entry.pictureName;
  return letters;
}

TEST(PictureListMoveTest, MoveCommandsFollowTheirOrderAndTargets) {
  const struct {
    MoveKind kind;
    std::vector<int> rows;
    const char* order;
    std::vector<int> selected;
    // In the one-step moves below, focus is the old row of the entry handled last and current its
    // new row: B going from 1 to 2 gives focus 1 and current 2. In moves to an end both are that
    // end row. A focus of -1 means that nothing moved.
    int focus;
    int current;  // -1: unchanged from its start value 9
  } cases[] = {
      {MoveKind::SendTop, {2, 5}, "FCABDE", {0, 1}, 0, 0},   // a block ends up reversed
      {MoveKind::SendBack, {2, 5}, "ABDECF", {4, 5}, 5, 5},  // order kept
      {MoveKind::SendBack, {5, 2}, "ABDECF", {4, 5}, 5, 5},  // rows are taken in ascending order
      {MoveKind::MoveUp, {0, 3}, "ABDCEF", {0, 2}, 3, 2},    // row 0 stays, the focus stays on row 3
      {MoveKind::MoveUp, {0, 1}, "BACDEF", {0, 1}, 1, 0},    // row 1 moves above row 0: they swap
      {MoveKind::MoveDown, {1, 3}, "ACBEDF", {2, 4}, 1, 2},  // descending: D first, then B
      {MoveKind::MoveDown, {4, 5}, "ABCDFE", {4, 5}, 4, 5},  // F stays at the end, E moves past it
      {MoveKind::MoveDown, {5}, "ABCDEF", {5}, -1, 9},       // nothing moves
      {MoveKind::SendTop, {}, "ABCDEF", {}, -1, 9},
      {MoveKind::SendTop, {7, -1}, "ABCDEF", {}, -1, 9},  // rows that do not exist are ignored
  };
  for (const auto& c : cases) {
    PictureList list = LettersList("ABCDEF");
    // 9 lies outside the six rows, so a stored row can be told from an index that was left alone.
    list.currentIndex = 9;
    const MoveOutcome outcome = list.Move(c.kind, c.rows);
    EXPECT_EQ(Letters(list), c.order) << static_cast<int>(c.kind);
    EXPECT_EQ(outcome.selectedRows, c.selected) << c.order;
    EXPECT_EQ(outcome.focusRow, c.focus) << c.order;
    EXPECT_EQ(list.currentIndex, c.current) << c.order;
  }
}

TEST(PictureListMoveTest, MovingKeepsEveryFieldOfTheEntry) {
  PictureList list = LettersList("ABC");
  PictureEntry& c = list.entries[2];
  c.sharpenFlag = true;
  c.repairFlag = true;
  c.rotation = -90;
  c.colorization = {10, 20};
  c.brightnessContrast = {5, -5};
  c.sizeText = "7x9";
  c.previewImage = test::SolidPicture(3, 2);
  // This has to be a copy: c refers to the slot at row 2 and no longer stands for the moved entry
  // after the move.
  const PictureEntry before = c;
  ASSERT_TRUE(list.MovePicture(2, 0));
  EXPECT_EQ(Letters(list), "CAB");
  const PictureEntry& moved = list.entries[0];
  // The cast compares the adjustments as one value; size text, id and preview are checked
  // separately below.
  EXPECT_EQ(static_cast<const Adjustments&>(moved), static_cast<const Adjustments&>(before));
  EXPECT_EQ(moved.sizeText, "7x9");
  EXPECT_EQ(moved.pictureId, 2);
  EXPECT_EQ(moved.previewImage.GetWidth(), 3);
  // The id travels with the entry while the row changes: id 2 is now found at row 0.
  EXPECT_EQ(list.FindPictureById(2), 0);
}

// The target is the row the entry has after the move, so A sent from 0 to 2 ends up last. Both
// indexes must lie between 0 and Count() - 1; a target equal to the count is refused, not taken as
// "append", and a refused move leaves the order alone.
TEST(PictureListMoveTest, MovePictureChecksBothIndexes) {
  PictureList list = LettersList("ABC");
  EXPECT_TRUE(list.MovePicture(0, 2));
  EXPECT_EQ(Letters(list), "BCA");
  EXPECT_FALSE(list.MovePicture(0, 3));
  EXPECT_FALSE(list.MovePicture(-1, 0));
  EXPECT_FALSE(list.MovePicture(3, 0));
  EXPECT_EQ(Letters(list), "BCA");
}

// The result is a row, or -1 when no entry has the id, as in an empty list or for id 3, which the
// counter has not given out yet.
TEST(PictureListTest, FindPictureByIdSearchesFromTheFirst) {
  PictureList list;
  EXPECT_EQ(list.FindPictureById(0), -1);
  list = LettersList("ABC");
  EXPECT_EQ(list.FindPictureById(1), 1);
  EXPECT_EQ(list.FindPictureById(3), -1);
}

TEST(PictureListTest, CurrentOnlyNamesAnExistingEntry) {
  PictureList list = LettersList("AB");
  list.currentIndex = 1;
  ASSERT_NE(list.Current(), nullptr);
  EXPECT_EQ(list.Current()->pictureName, "B");
  // One past the last of two entries. A stale index like this gives null, so callers can leave
  // currentIndex behind after a deletion as long as they check the pointer.
  list.currentIndex = 2;
  EXPECT_EQ(list.Current(), nullptr);
  list.currentIndex = -1;
  EXPECT_EQ(list.Current(), nullptr);
}

// The new current row is the place where the last removed row stood, counted after the earlier
// removals and cut back to the last row if it lies past the end. Removing {1} from ABCDEF gives 1,
// now C; removing {5} gives 4, now E.
TEST(PictureListDeleteTest, RemovedRowsLeaveTheLastRemovedPositionCurrent) {
  const struct {
    std::vector<int> rows;
    const char* left;
    int current;  // returned and stored; 9 (the start value) when left alone
  } cases[] = {
      {{2, 5}, "ABDE", 3},                                   // 5 sat at 4 once 2 was gone; 4 is past the end
      {{1}, "ACDEF", 1},           {{5}, "ABCDE", 4},        // deleting the selected last row selects the new last row
      {{0, 1, 2, 3, 4, 5}, "", 9}, {{3, 3, 9}, "ABCEF", 3},  // duplicates and rows that do not exist are ignored
      {{}, "ABCDEF", 9},
  };
  for (const auto& c : cases) {
    PictureList list = LettersList("ABCDEF");
    list.currentIndex = 9;
    const int returned = list.RemoveRows(c.rows);
    EXPECT_EQ(Letters(list), c.left);
    EXPECT_EQ(list.currentIndex, c.current) << c.left;
    // The returned and the stored row differ in two cases: when the list ends up empty or no rows
    // were given, -1 is returned while currentIndex keeps its 9.
    EXPECT_EQ(returned, list.Empty() || c.rows.empty() ? -1 : c.current) << c.left;
  }
}

TEST(PictureListDeleteTest, DeletingAsksFirstAndCancelKeepsTheList) {
  PictureList list = LettersList("ABC");
  RecordingPrompter prompter;
  // The answers are used in order: the first question is refused, the second agreed to.
  prompter.answers = {false, true};
  EXPECT_FALSE(list.DeleteSelected({1}, prompter));
  EXPECT_EQ(Letters(list), "ABC");
  EXPECT_TRUE(list.DeleteSelected({1}, prompter));
  EXPECT_EQ(Letters(list), "AC");
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Are You sure ?");
  EXPECT_EQ(prompter.messages[0].caption, "Delete pictures");
  EXPECT_TRUE(prompter.messages[0].question);
  EXPECT_FALSE(list.DeleteSelected({}, prompter));  // no selection: no question
  EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST(PictureListDeleteTest, DeleteAllRestartsIdsAndKeepsTheCurrentIndex) {
  PictureList list = LettersList("ABC");
  list.currentIndex = 1;
  RecordingPrompter prompter;
  // Only the first question has an answer here; the second deletion relies on the prompter
  // agreeing once its answers have run out.
  prompter.answers = {false};
  EXPECT_FALSE(list.DeleteAll(prompter));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_TRUE(list.DeleteAll(prompter));
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.nextPictureId, 0);
  // The index still says 1 although no entry is left, so Current() must be checked for null after
  // this.
  EXPECT_EQ(list.currentIndex, 1);
  EXPECT_EQ(prompter.messages.back().caption, "Delete all pictures");
  EXPECT_FALSE(list.DeleteAll(prompter));  // empty: nothing asked
  EXPECT_EQ(prompter.messages.size(), 2u);
}

// gtest builds a new fixture object for each test, so every test here starts with an empty list
// and its own TempDir.
class PictureListFileTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  PictureList list;
};

TEST_F(PictureListFileTest, AddingAFileFillsEveryField) {
  const std::string path = test::WritePicture(dir, "wide.png", 1000, 500);
  ASSERT_TRUE(list.AddFile(path));
  ASSERT_EQ(list.Count(), 1);
  const PictureEntry& entry = list.entries[0];
  EXPECT_EQ(entry.picturePath, path);
  // The folder keeps its trailing slash, so folder plus name gives back the path.
  EXPECT_EQ(entry.pictureFolder, dir.path() + "/");
  EXPECT_EQ(entry.pictureName, "wide.png");
  EXPECT_EQ(entry.sizeText, "1000x500");
  EXPECT_EQ(entry.pictureId, 0);
  EXPECT_EQ(static_cast<const Adjustments&>(entry), Adjustments{});
  // The comparison with Adjustments{} would hold for whatever the defaults are; this line pins the
  // default point itself.
  EXPECT_EQ(entry.colorization, (Point{-1, -1}));
  EXPECT_EQ(entry.previewImage.GetWidth(), 230);
  EXPECT_EQ(entry.previewImage.GetHeight(), 115);
  EXPECT_EQ(list.nextPictureId, 1);
}

// Of the pictures that need shrinking, the landscape one is fitted to a width of 230 and the
// portrait one to a height of 220. 400 x 390 becomes 230 x 224, since 390 * 230 / 400 is 224.25,
// and so ends up higher than 220.
TEST_F(PictureListFileTest, PreviewCopiesFitTheirBoxByOneSide) {
  const struct {
    int width, height, previewWidth, previewHeight;
  } cases[] = {
      {100, 50, 100, 50},    // never enlarged
      {400, 390, 230, 224},  // landscape: only the width is compared
      {200, 400, 110, 220},
  };
  for (const auto& c : cases) {
    // Each case writes over the same file while the list keeps growing, so the entry to check is
    // the last one.
    ASSERT_TRUE(list.AddFile(test::WritePicture(dir, "p.png", c.width, c.height)));
    EXPECT_EQ(list.entries.back().previewImage.GetWidth(), c.previewWidth);
    EXPECT_EQ(list.entries.back().previewImage.GetHeight(), c.previewHeight);
  }
}

TEST_F(PictureListFileTest, ReducedDecodeKeepsTheFileSizeAndTheCopySizes) {
  // Decoded at half size (500 x 307), whose ratio would give a copy one pixel higher.
  ASSERT_TRUE(list.AddFile(test::WritePicture(dir, "big.jpg", 1000, 613)));
  const PictureEntry& entry = list.entries[0];
  EXPECT_EQ(entry.sizeText, "1000x613");
  EXPECT_EQ(entry.previewImage.GetWidth(), 230);
  // From the file's size, 613 * 230 / 1000 = 140.99 is cut to 140; from the decoded size, 307 *
  // 230 / 500 = 141.22 would give 141.
  EXPECT_EQ(entry.previewImage.GetHeight(), 140);
}

TEST_F(PictureListFileTest, ParallelAddsKeepTheGivenOrder) {
  // The first picture takes longest to decode, so the later ones are done before it.
  const std::vector<std::string> paths{
      test::WritePicture(dir, "big.jpg", 2400, 1800), test::WritePicture(dir, "a.png", 4, 3),
      dir.write("broken.png", "not a picture"),       test::WritePicture(dir, "b.bmp", 5, 3),
      test::WritePicture(dir, "c.png", 6, 3),         test::WritePicture(dir, "d.png", 7, 3),
  };
  // Guards done and finished, as progress may be reported from several threads.
  std::mutex mutex;
  int done = 0;
  std::vector<std::string> finished;
  JobControl job([&](const JobProgress& progress) {
    std::lock_guard lock(mutex);
    EXPECT_GE(progress.done, done);
    // Progress can also arrive without the count rising, so an item is taken as finished only when
    // done goes up.
    if (progress.done > done) finished.push_back(progress.item);
    done = progress.done;
  });
  EXPECT_EQ(list.AddFiles(paths, &job, 4), 5);
  EXPECT_EQ(Letters(list), "big.jpga.pngb.bmpc.pngd.png");
  // The unreadable file uses up no id, so the five entries are numbered 0 to 4 without a gap.
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.entries[i].pictureId, i);
  // broken.png is among the finished items although it gave no entry: done counts the files dealt
  // with, not the pictures added, and it follows the given order.
  EXPECT_EQ(finished, paths);
  EXPECT_EQ(list.entries[0].sizeText, "2400x1800");
}

// A frame of one pixel leaves 48 x 48 of the 50 x 50 icon. 400 x 200 shrinks to 48 x 24 and is
// centred, with (48 - 24) / 2 = 12 free rows above and below.
TEST_F(PictureListFileTest, RowIconShowsThePictureInsideTheFrame) {
  ASSERT_TRUE(list.AddFile(test::WritePicture(dir, "wide.bmp", 400, 200)));
  const CxImage& icon = list.entries[0].thumbnail;
  ASSERT_EQ(icon.GetWidth(), 50);
  ASSERT_EQ(icon.GetHeight(), 50);
  // Drawn 48 x 24 at (1 + 0, 1 + 12).
  EXPECT_EQ(icon.GetPixelColor(1, 13), test::kRed);
  // The picture's last pixel: column 1 + 48 - 1 and row 13 + 24 - 1. Rows 12 and 37 are the first
  // ones outside it.
  EXPECT_EQ(icon.GetPixelColor(48, 36), test::kRed);
  EXPECT_NE(icon.GetPixelColor(1, 12), test::kRed);
  EXPECT_NE(icon.GetPixelColor(1, 37), test::kRed);
  EXPECT_EQ(icon.GetPixelColor(0, 20), icon.GetPixelColor(49, 20));  // the frame
  EXPECT_NE(icon.GetPixelColor(0, 20), icon.GetPixelColor(1, 5));
}

TEST_F(PictureListFileTest, OnlyReadablePicturesWithAKnownExtensionAreAdded) {
  const std::string photo = test::WritePicture(dir, "photo.BMP", 4, 3);
  const std::string notes = dir.write("notes.txt", "not a picture");
  const std::string fake = dir.write("fake.bmp", "not a picture either");
  // Two of six paths count, both of them the photo, whose upper-case extension is accepted. The
  // others fail as an unknown extension, a file that is no picture, a folder and a missing file,
  // and none of them takes an id.
  EXPECT_EQ(list.AddFiles({notes, photo, fake, dir.path(), dir.file("missing.png"), photo}), 2);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.entries[0].pictureName, "photo.BMP");
  // The same file twice gives two entries with their own ids.
  EXPECT_EQ(list.entries[0].pictureId, 0);
  EXPECT_EQ(list.entries[1].pictureId, 1);
}

TEST_F(PictureListFileTest, IdsStartAgainAfterDeleteAll) {
  const std::string path = test::WritePicture(dir, "a.png", 4, 3);
  // Two adds bring the counter to 2, so an id of 0 afterwards shows that DeleteAll has reset it.
  list.AddFiles({path, path});
  RecordingPrompter prompter;
  ASSERT_TRUE(list.DeleteAll(prompter));
  ASSERT_TRUE(list.AddFile(path));
  EXPECT_EQ(list.entries[0].pictureId, 0);
}

}  // namespace
}  // namespace velmor
