/*
 * Checks project files: the exact bytes of a stored picture list, the refusal of damaged bytes,
 * and saving and opening through CTSerialProject with its prompts. A project stores ten sequences,
 * one per field, which must all have the same length to form picture entries. The byte tests
 * compare StoredBytes, ReadEntries and Serialize with a project built by hand; the file tests work
 * on real pictures in a temporary folder. Opening replaces the list's rows first and leaves the
 * pictures unread until ReadAwaitingPictures is called. A refused or cancelled open must leave the
 * list untouched.
 */
#include "pictures/CTSerialProject.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PictureFixtures.h"
#include "TempDir.h"
#include "core/Archive.h"
#include "core/FileIo.h"
#include "core/RecordingPrompter.h"

namespace velmor {
namespace {

using test::NamedEntry;

// Takes ints so that the tables can be written as plain numbers. The braces pick the vector's
// range constructor, which converts each int to a byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

// The length goes into a single byte, which is enough for the short texts used here; 256
// characters would wrap to a length of 0.
void AppendText(std::vector<uint8_t>& bytes, const std::string& text) {
  bytes.push_back(static_cast<uint8_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// One picture /u/pics/a.jpg of 640 x 480, no adjustments, id 0: 83 bytes.
std::vector<uint8_t> OnePictureBytes() {
  // A 2-byte count of 1, then one point whose coordinates are both -1 as 32-bit numbers: the
  // colorization of an unadjusted picture. The other sequences open with such a count as well, and
  // their sizes add up to 10 + 11 + 6 + 16 + 8 + 3 + 6 + 10 + 3 + 10 = 83.
  std::vector<uint8_t> bytes = Bytes({0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  Append(bytes, Bytes({0x01, 0x00}));
  AppendText(bytes, "/u/pics/");
  Append(bytes, Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
  Append(bytes, Bytes({0x01, 0x00}));
  AppendText(bytes, "/u/pics/a.jpg");
  Append(bytes, Bytes({0x01, 0x00}));
  AppendText(bytes, "a.jpg");
  Append(bytes, Bytes({0x01, 0x00, 0x00}));
  Append(bytes, Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
  Append(bytes, Bytes({0x01, 0x00}));
  AppendText(bytes, "640x480");
  Append(bytes, Bytes({0x01, 0x00, 0x00}));
  // The last sequence is the brightness and contrast point, 0 and 0 when nothing has been
  // adjusted.
  Append(bytes, Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  return bytes;
}

TEST(ProjectBytesTest, OnePictureIsEightyThreeBytes) {
  const std::vector<uint8_t> expected = OnePictureBytes();
  ASSERT_EQ(expected.size(), 83u);
  EXPECT_EQ(CTSerialProject::StoredBytes({NamedEntry("a.jpg", 0)}), expected);

  PictureList list;
  list.entries.push_back(NamedEntry("a.jpg", 0));
  Archive archive = Archive::ForStoring();
  // Storing through a list and an archive must give the same bytes as the static StoredBytes.
  ASSERT_TRUE(CTSerialProject(list).Serialize(archive));
  EXPECT_EQ(archive.Bytes(), expected);
}

TEST(ProjectBytesTest, AnEmptyListIsTwentyZeroBytes) {
  // Ten sequences with a 2-byte count of zero each make 20 bytes.
  EXPECT_EQ(CTSerialProject::StoredBytes({}), std::vector<uint8_t>(20, 0));
  // An entry is present beforehand to show that a successful read replaces the entries and does
  // not add to them.
  std::vector<PictureEntry> entries{NamedEntry("x.jpg", 4)};
  EXPECT_EQ(CTSerialProject::ReadEntries(std::vector<uint8_t>(20, 0), entries), ProjectReadError::None);
  EXPECT_TRUE(entries.empty());
}

TEST(ProjectBytesTest, ReadingGivesBackEveryStoredField) {
  std::vector<PictureEntry> written{NamedEntry("a.jpg", 7), NamedEntry("b.png", 3)};
  // The second entry gets values unlike the defaults, with negative numbers among them, so a field
  // that is skipped or loses its sign shows up.
  written[1].brightnessContrast = {-100, 100};
  written[1].rotation = -270;
  written[1].colorization = {255, 0};
  written[1].repairFlag = true;
  written[1].sharpenFlag = true;
  written[1].sizeText = "1x2";
  std::vector<PictureEntry> read;
  ASSERT_EQ(CTSerialProject::ReadEntries(CTSerialProject::StoredBytes(written), read), ProjectReadError::None);
  ASSERT_EQ(read.size(), 2u);
  for (size_t i = 0; i < read.size(); ++i) {
    // Compares the adjustments part alone. The path, name, size and id are checked one by one, and
    // the images are not stored in a project.
    EXPECT_EQ(static_cast<const Adjustments&>(read[i]), static_cast<const Adjustments&>(written[i]));
    EXPECT_EQ(read[i].picturePath, written[i].picturePath);
    EXPECT_EQ(read[i].pictureFolder, written[i].pictureFolder);
    EXPECT_EQ(read[i].pictureName, written[i].pictureName);
    EXPECT_EQ(read[i].sizeText, written[i].sizeText);
    EXPECT_EQ(read[i].pictureId, written[i].pictureId);
  }
}

TEST(ProjectBytesTest, DamagedBytesAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> good = OnePictureBytes();
  std::vector<PictureEntry> entries{NamedEntry("keep.jpg", 1)};
  // Every cut from 1 to 82 bytes has to be refused, so no sequence boundary may pass for a proper
  // end.
  for (size_t length = 1; length < good.size(); ++length) {
    const std::vector<uint8_t> cut(good.begin(), good.begin() + length);
    EXPECT_EQ(CTSerialProject::ReadEntries(cut, entries), ProjectReadError::Damaged) << length;
  }
  std::vector<uint8_t> longer = good;
  // A single byte too many is refused as well. A project must end exactly with its last sequence,
  // unlike the template index, whose trailing bytes are ignored.
  longer.push_back(0);
  EXPECT_EQ(CTSerialProject::ReadEntries(longer, entries), ProjectReadError::Damaged);
  // A count far larger than the file could hold.
  EXPECT_EQ(CTSerialProject::ReadEntries(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), entries),
            ProjectReadError::Damaged);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].pictureName, "keep.jpg");
}

TEST(ProjectBytesTest, SequencesOfUnequalLengthAreRefused) {
  // Two points of colorization, then nine sequences of one element.
  std::vector<uint8_t> bytes = Bytes({0x02, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
  const std::vector<uint8_t> one = OnePictureBytes();
  // The count of the hand-made project is skipped and the rest follows. The first sequence thus
  // holds the points (0, 0) and (-1, -1) while the other nine hold one element each.
  Append(bytes, std::vector<uint8_t>(one.begin() + 2, one.end()));
  std::vector<PictureEntry> entries;
  EXPECT_EQ(CTSerialProject::ReadEntries(bytes, entries), ProjectReadError::UnequalLengths);
  PictureList list;
  list.entries.push_back(NamedEntry("keep.jpg", 0));
  Archive archive = Archive::ForLoading(bytes);
  // Each sequence can be read without trouble here, so the lengths have to be compared before
  // anything is put into the list.
  EXPECT_FALSE(CTSerialProject(list).Serialize(archive));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.entries[0].pictureName, "keep.jpg");
}

// Holds one list and one project working on it, so a test can save the list, change it, and see
// what opening does to the same object.
class ProjectFileTest : public ::testing::Test {
 protected:
  // Adds picture files named by `names`; each gets its own width so it can be told apart.
  void AddPictures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // The width comes from the count before the add, so an empty list gets pictures 10, 11 and
      // 12 wide, and "12x8" later identifies the third.
      ASSERT_TRUE(list.AddFile(test::WritePicture(dir, name, 10 + list.Count(), 8)));
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const PictureEntry& entry : list.entries) names.push_back(entry.pictureName);
    return names;
  }

  test::TempDir dir;
  PictureList list;
  // Has to be declared after `list`, since it is constructed from it and members are built in
  // declaration order.
  CTSerialProject project{list};
  RecordingPrompter prompter;
};

TEST_F(ProjectFileTest, ReopenDropsMissingFilesWithOneMessage) {
  AddPictures({"a.png", "b.png", "c.png"});
  list.entries[0].rotation = 90;
  list.entries[2].sharpenFlag = true;
  list.entries[2].brightnessContrast = {4, 5};
  const std::string path = dir.file("album.vpf");
  ASSERT_TRUE(project.SaveProject(path, prompter));
  // The file goes missing after the save, so the project still names three pictures when it is
  // opened.
  std::filesystem::remove(dir.file("b.png"));

  list.currentIndex = 1;
  prompter.answers = {true};
  ASSERT_TRUE(project.OpenProject(path, prompter));
  // The question about replacing the list comes first, and missing pictures are reported in one
  // message after it.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Are You sure ?", "One or more file links are broken"}));
  ASSERT_EQ(Names(), (std::vector<std::string>{"a.png", "c.png"}));
  EXPECT_EQ(list.entries[0].rotation, 90);
  EXPECT_EQ(list.entries[0].sizeText, "10x8");
  EXPECT_TRUE(list.entries[1].sharpenFlag);
  // c.png moved from row 2 to row 1, and its adjustments moved with it. Matching them to rows by
  // the old index would give it those of b.png.
  EXPECT_EQ(list.entries[1].brightnessContrast, (Point{4, 5}));
  EXPECT_EQ(list.entries[1].sizeText, "12x8");
  // The pictures are read apart, once asked for.
  EXPECT_TRUE(list.entries[1].awaitingPictures);
  EXPECT_FALSE(list.entries[1].previewImage.IsValid());
  list.ReadAwaitingPictures();
  EXPECT_FALSE(list.entries[1].awaitingPictures);
  EXPECT_EQ(list.entries[1].previewImage.GetWidth(), 12);
  EXPECT_EQ(list.entries[1].thumbnail.GetWidth(), 50);
  EXPECT_EQ(list.currentIndex, 1);  // left as it was
}

TEST_F(ProjectFileTest, OpeningTwiceGivesTheSameListWithFreshIds) {
  AddPictures({"a.png", "b.png", "c.png"});
  // Moving the first picture to the end gives b, c, a with the ids 1, 2, 0, so the renumbering
  // checked below cannot be the stored ids coming back by chance.
  list.MovePicture(0, 2);
  const std::string path = dir.file("p.vpf");
  ASSERT_TRUE(project.SaveProject(path, prompter));
  for (int round = 0; round < 2; ++round) {
    // No answer is queued, yet opening over a filled list succeeds, so the recording prompter
    // takes an unanswered question as a yes.
    ASSERT_TRUE(project.OpenProject(path, prompter));
    ASSERT_EQ(Names(), (std::vector<std::string>{"b.png", "c.png", "a.png"}));
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.entries[i].pictureId, i);
    EXPECT_EQ(list.nextPictureId, 3);
  }
}

TEST_F(ProjectFileTest, CancelKeepsTheListAndTheFileIsNotRead) {
  AddPictures({"a.png"});
  const std::string path = dir.file("p.vpf");
  ASSERT_TRUE(project.SaveProject(path, prompter));
  AddPictures({"b.png"});
  prompter.answers = {false};
  EXPECT_FALSE(project.OpenProject(path, prompter));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(list.nextPictureId, 2);
  // The second picture was added after the save. Its image being intact shows that the entries
  // themselves survived, not just their names.
  EXPECT_TRUE(list.entries[1].previewImage.IsValid());
}

TEST_F(ProjectFileTest, AnEmptyListOpensWithoutAQuestion) {
  const std::string path = dir.file("empty.vpf");
  ASSERT_TRUE(project.SaveProject(path, prompter));
  EXPECT_EQ(test::ReadText(path), std::string(20, '\0'));
  ASSERT_TRUE(project.OpenProject(path, prompter));
  EXPECT_TRUE(list.Empty());
  // With an empty list there is nothing to lose, so opening asks nothing.
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ProjectFileTest, BadFilesLeaveTheListAsItWas) {
  AddPictures({"a.png"});
  std::vector<uint8_t> unequal = Bytes({0x02, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
  const std::vector<uint8_t> one = OnePictureBytes();
  unequal.insert(unequal.end(), one.begin() + 2, one.end());
  const struct {
    std::string path;
    std::vector<std::string> messages;
  } cases[] = {
      {dir.write("cut.vpf", std::vector<uint8_t>(one.begin(), one.begin() + 40)),
       {"The project file ends early or holds malformed data"}},
      {dir.write("unequal.vpf", unequal), {"The project file is damaged: its lists have different lengths"}},
      {dir.write("empty.vpf", std::vector<uint8_t>{}), {}},  // ignored silently
      {dir.file("missing.vpf"), {}},
      {dir.path(), {}},
  };
  for (const auto& c : cases) {
    RecordingPrompter fresh;
    EXPECT_FALSE(project.OpenProject(c.path, fresh)) << c.path;
    // The list is not empty, yet no expected text contains the question. A file is therefore
    // checked before the user is asked to give up the list.
    EXPECT_EQ(fresh.Texts(), c.messages) << c.path;
    ASSERT_EQ(Names(), (std::vector<std::string>{"a.png"}));
    EXPECT_TRUE(list.entries[0].previewImage.IsValid());
  }
}

TEST_F(ProjectFileTest, UnreadableAndUnknownPicturesKeepTheirRows) {
  std::vector<PictureEntry> entries{NamedEntry("broken.png", 5), NamedEntry("notes.txt", 9)};
  // Both files exist, so they do not count as broken links, although neither can be read as a
  // picture.
  entries[0].picturePath = dir.write("broken.png", "not a picture");
  entries[1].picturePath = dir.write("notes.txt", "text");
  entries[1].rotation = 180;
  const std::string path = dir.write("p.vpf", CTSerialProject::StoredBytes(entries));
  ASSERT_TRUE(project.OpenProject(path, prompter));
  EXPECT_TRUE(prompter.messages.empty());
  ASSERT_EQ(Names(), (std::vector<std::string>{"broken.png", "notes.txt"}));
  list.ReadAwaitingPictures();
  for (const PictureEntry& entry : list.entries) {
    EXPECT_FALSE(entry.previewImage.IsValid());
    // A picture that cannot be read still gets a thumbnail of the usual width, so its row can be
    // shown, while its preview image stays invalid.
    EXPECT_EQ(entry.thumbnail.GetWidth(), 50);
  }
  EXPECT_EQ(list.entries[1].rotation, 180);
  // The stored id was 9; opening numbers the rows from 0 again.
  EXPECT_EQ(list.entries[1].pictureId, 1);
}

TEST_F(ProjectFileTest, AFailedSaveIsToldAndKeepsTheOldFile) {
  AddPictures({"a.png"});
  EXPECT_FALSE(project.SaveProject(dir.file("no-such-folder/p.vpf"), prompter));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, "Save Project");
  EXPECT_EQ(prompter.messages[0].icon, PromptIcon::Error);

  // A target that cannot be replaced stays as it was.
  const std::string blocked = dir.file("blocked.vpf");
  std::filesystem::create_directory(blocked);
  // The file inside keeps the folder from being replaced, since a folder with content can be
  // neither renamed over nor removed as an empty one.
  dir.write("blocked.vpf/inside", "kept");
  EXPECT_FALSE(project.SaveProject(blocked, prompter));
  EXPECT_EQ(test::ReadText(blocked + "/inside"), "kept");
  // One message per failed save, the first one from the missing folder included.
  EXPECT_EQ(prompter.messages.size(), 2u);
}

}  // namespace
}  // namespace velmor
