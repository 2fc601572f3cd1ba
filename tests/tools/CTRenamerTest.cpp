/*
 * Builds file names from three slots and an extension, and checks the results for single names,
 * batches, wizard defaults, validation and the stored form. A batch saves the counter starts, asks
 * for a name by index, then restores the starts, so one pattern can serve several runs. Batch
 * names come without the dot and extension, which MakeName adds. Slot types are plain strings
 * matched exactly, case included, and the sample is a stored field that does not follow direct
 * writes to the slots.
 */
#include "tools/CTRenamer.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "PatternBuilders.h"
#include "core/Archive.h"
#include "core/RecordingPrompter.h"

namespace velmor {
namespace {

using test::Pattern;
using test::Slot;

// Takes the pattern by reference so that callers can look at its slots afterwards. Indexes select
// the counter values directly, so they may skip numbers.
std::vector<std::string> Batch(CTRenamer& pattern, const std::string& source, const std::string& extension,
                               const std::vector<int>& indexes) {
  std::vector<std::string> names;
  pattern.SaveCounters();
  for (int index : indexes) names.push_back(pattern.NameForIndex(source, extension, index));
  pattern.RestoreCounters();
  return names;
}

TEST(CTRenamer, DefaultPatternKeepsTheSourceName) {
  CTRenamer pattern;
  EXPECT_EQ(pattern.MakeName("photo", "jpg"), "photo.jpg");
  EXPECT_EQ(pattern.sample, "OrginalName.ext");
  EXPECT_EQ(pattern.slots[0].slotType, "n/a");
  EXPECT_EQ(pattern.slots[1].slotType, "orginal name");
  EXPECT_EQ(pattern.slots[2].slotType, "n/a");
  for (const NamingSlot& slot : pattern.slots) {
    EXPECT_EQ(slot.counterStart, 1);
    EXPECT_EQ(slot.increment, 1);
    EXPECT_EQ(slot.digits, 1);
    EXPECT_EQ(slot.customText, "");
    EXPECT_EQ(slot.savedStart, 0);
  }
}

// A counter gives start + index * increment, padded with zeros to at least the digit count. With
// start 5, increment 10 and 3 digits, index 2 gives "025" and index 100 gives 1005, which stays
// whole although it is wider.
TEST(CTRenamer, BatchNames) {
  struct Case {
    const char* what;
    CTRenamer pattern;
    std::string source, extension;
    std::vector<int> indexes;
    std::vector<std::string> names;
  };
  // Counter slots advance independently: starts 1 and 10 with increments 1 and 5 give "2-15" at
  // index 1, while the numbers of the custom slot between them have no effect. "Random" with a
  // capital is literal text; only the lower-case word asks for a random name.
  const Case cases[] = {
      {"counter after the name",
       Pattern(Slot("n/a"), Slot("orginal name"), Slot("counter", 1, 1, 2)),
       "photo",
       "jpg",
       {0, 1, 2},
       {"photo01", "photo02", "photo03"}},
      {"start, increment and digits",
       Pattern(Slot("counter", 5, 10, 3), Slot("n/a"), Slot("n/a")),
       "x",
       "jpg",
       {0, 1, 2, 100},
       {"005", "015", "025", "1005"}},
      {"one digit never pads", Pattern(Slot("counter", 7), Slot("n/a"), Slot("n/a")), "x", "jpg", {0, 5}, {"7", "12"}},
      {"empty extension",
       Pattern(Slot("n/a"), Slot("orginal name"), Slot("counter", 1, 1, 2)),
       "photo",
       "",
       {0},
       {"photo01"}},
      {"dot in the source name",
       Pattern(Slot("n/a"), Slot("orginal name"), Slot("counter", 1, 1, 2)),
       "my.photo",
       "jpg",
       {0},
       {"my.photo01"}},
      {"every counter slot counts",
       Pattern(Slot("counter", 1), Slot("custom name", 9, 9, 9, "-"), Slot("counter", 10, 5, 2)),
       "x",
       "jpg",
       {0, 1, 2},
       {"1-10", "2-15", "3-20"}},
      {"custom text Random is ordinary",
       Pattern(Slot("custom name", 1, 1, 1, "Random"), Slot("n/a"), Slot("n/a")),
       "x",
       "jpg",
       {0, 1},
       {"Random", "Random"}},
      {"unknown type gives nothing",
       Pattern(Slot("Counter"), Slot("orginal name"), Slot("bogus")),
       "x",
       "jpg",
       {0},
       {"x"}},
      {"negative counter keeps its sign",
       Pattern(Slot("counter", -3, 1, 1), Slot("n/a"), Slot("n/a")),
       "x",
       "jpg",
       {0, 4},
       {"-3", "1"}},
  };
  // Copied per case, because Batch needs a pattern it can modify and the table is const.
  for (Case c : cases) {
    EXPECT_EQ(Batch(c.pattern, c.source, c.extension, c.indexes), c.names) << c.what;
  }
}

// The dot is written even when the extension is empty, and an empty source name simply adds
// nothing, which leaves "01." from the counter.
TEST(CTRenamer, MakeNameAlwaysWritesTheDot) {
  CTRenamer pattern = Pattern(Slot("n/a"), Slot("orginal name"), Slot("counter", 1, 1, 2));
  EXPECT_EQ(pattern.MakeName("photo", ""), "photo01.");
  EXPECT_EQ(pattern.MakeName("", ""), "01.");
}

// RestoreCounters puts counterStart back but does not clear savedStart, which still holds 5 after
// the batch.
TEST(CTRenamer, BatchLeavesTheStartValuesAsTheyWere) {
  CTRenamer pattern = Pattern(Slot("counter", 5, 10, 3), Slot("n/a"), Slot("counter", 2, 3, 1));
  Batch(pattern, "x", "jpg", {0, 1, 2, 7});
  EXPECT_EQ(pattern.slots[0].counterStart, 5);
  EXPECT_EQ(pattern.slots[2].counterStart, 2);
  EXPECT_EQ(pattern.slots[0].savedStart, 5);
}

// The largest int plus one step must come out as the smallest. Plain signed addition would be
// undefined behaviour here, so the sum has to be formed in a way that wraps.
TEST(CTRenamer, CounterArithmeticWrapsInsteadOfOverflowing) {
  CTRenamer pattern = Pattern(Slot("counter", 2147483647, 1, 1), Slot("n/a"), Slot("n/a"));
  EXPECT_EQ(Batch(pattern, "x", "jpg", {1}), std::vector<std::string>{"-2147483648"});
}

// Padding stops at 255 characters, here 254 zeros and the "1". The cap covers the counter text
// alone: ".jpg" comes on top of it.
TEST(CTRenamer, HugeDigitCountIsCappedAtTheLongestFileName) {
  CTRenamer pattern = Pattern(Slot("counter", 1, 1, 2000000000), Slot("n/a"), Slot("n/a"));
  EXPECT_EQ(pattern.MakeName("x", "jpg"), std::string(254, '0') + "1.jpg");
}

TEST(CTRenamer, RandomNamesAreTenLeadingDigits) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string name = CTRenamer::RandomName();
    ASSERT_TRUE(std::regex_match(name, std::regex("[0-9]{10}"))) << name;
    seen.insert(name);
  }
  // Up to nine repeats in 200 draws are tolerated, so a chance collision does not fail the test.
  EXPECT_GT(seen.size(), 190u);
}

// The slot's counter follows the ten random digits without padding: start 3 gives "3", not
// "00003", although digits is 5. Index 1 draws a fresh random part and ends in 4.
TEST(CTRenamer, RandomCustomTextIsANewRandomNameAndTheCounter) {
  CTRenamer pattern = Pattern(Slot("n/a"), Slot("custom name", 3, 1, 5, "random"), Slot("n/a"));
  auto names = Batch(pattern, "x", "jpg", {0, 1});
  ASSERT_TRUE(std::regex_match(names[0], std::regex("[0-9]{10}3"))) << names[0];
  ASSERT_TRUE(std::regex_match(names[1], std::regex("[0-9]{10}4"))) << names[1];
  EXPECT_NE(names[0].substr(0, 10), names[1].substr(0, 10));
  // The batch has restored the start, so the sample ends in 3 again.
  pattern.UpdateSample();
  EXPECT_TRUE(std::regex_match(pattern.sample, std::regex("[0-9]{10}3\\.ext"))) << pattern.sample;
}

TEST(CTRenamer, WizardDefaultsAndTheirSamples) {
  struct Case {
    CTRenamer pattern;
    const char *start, *middle, *middleText, *sample;
  };
  const Case cases[] = {
      {CTRenamer::PageNamingDefaults(), "n/a", "orginal name", "", "OrginalName01.ext"},
      {CTRenamer::ThumbnailDefaults(), "orginal name", "custom name", "_small_", "OrginalName_small_01.ext"},
      {CTRenamer::LargePictureDefaults(), "orginal name", "custom name", "_big_", "OrginalName_big_01.ext"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.pattern.slots[0].slotType, c.start);
    EXPECT_EQ(c.pattern.slots[1].slotType, c.middle);
    EXPECT_EQ(c.pattern.slots[1].customText, c.middleText);
    EXPECT_EQ(c.pattern.slots[2].slotType, "counter");
    EXPECT_EQ(c.pattern.slots[2].digits, 2);
    EXPECT_EQ(c.pattern.slots[2].counterStart, 1);
    EXPECT_EQ(c.pattern.sample, c.sample);
  }
}

// Resetting goes back to the plain default pattern, not to the thumbnail defaults this one began
// with. The two different values 40 and 17 show that counterStart is reset while savedStart is
// left alone.
TEST(CTRenamer, ResetPatternKeepsFolderAndSavedStarts) {
  CTRenamer pattern = CTRenamer::ThumbnailDefaults();
  pattern.folder = "/pics";
  pattern.slots[2].counterStart = 40;
  pattern.slots[2].savedStart = 17;
  pattern.ResetPattern();
  EXPECT_EQ(pattern.folder, "/pics");
  EXPECT_EQ(pattern.slots[2].savedStart, 17);
  EXPECT_EQ(pattern.slots[2].counterStart, 1);
  EXPECT_EQ(pattern.slots[0].slotType, "n/a");
  EXPECT_EQ(pattern.slots[1].slotType, "orginal name");
  EXPECT_EQ(pattern.slots[1].customText, "");
  EXPECT_EQ(pattern.sample, "OrginalName.ext");
}

TEST(CTRenamer, ValidationOnOk) {
  struct Case {
    const char* what;
    CTRenamer pattern;
    PatternVerdict verdict;
  };
  // A pattern needs something that produces text, and something that varies from file to file if
  // no question is to be asked. A lone fixed text passes only after the overwrite question; the
  // source name, a counter or "random" removes the need for it. An empty custom text is refused
  // even beside a filled one, yet accepted when a counter is present.
  const Case cases[] = {
      {"defaults", CTRenamer(), PatternVerdict::Accept},
      {"typed Counter", Pattern(Slot("Counter"), Slot("orginal name"), Slot("n/a")),
       PatternVerdict::WrongTypeDeclaration},
      {"all n/a", Pattern(Slot("n/a"), Slot("n/a"), Slot("n/a")), PatternVerdict::WrongTypeOfNameDeclaration},
      {"empty custom text", Pattern(Slot("custom name"), Slot("n/a"), Slot("custom name", 1, 1, 1, "x")),
       PatternVerdict::WrongTypeOfNameDeclaration},
      {"one fixed name", Pattern(Slot("n/a"), Slot("custom name", 1, 1, 1, "photo"), Slot("n/a")),
       PatternVerdict::AskOverwrite},
      {"random varies", Pattern(Slot("n/a"), Slot("custom name", 1, 1, 1, "random"), Slot("n/a")),
       PatternVerdict::Accept},
      {"counter varies", Pattern(Slot("custom name"), Slot("n/a"), Slot("counter")), PatternVerdict::Accept},
  };
  for (const Case& c : cases) EXPECT_EQ(c.pattern.ValidateOnOk(), c.verdict) << c.what;
}

TEST(CTRenamer, SettleVerdictTellsOrAsks) {
  RecordingPrompter prompter;
  // Only the overwrite question uses up an answer: the two refusals come first, and the false
  // still goes to the first question and the true to the second.
  prompter.answers = {false, true};
  EXPECT_TRUE(SettleVerdict(PatternVerdict::Accept, prompter));
  EXPECT_FALSE(SettleVerdict(PatternVerdict::WrongTypeDeclaration, prompter));
  EXPECT_FALSE(SettleVerdict(PatternVerdict::WrongTypeOfNameDeclaration, prompter));
  EXPECT_FALSE(SettleVerdict(PatternVerdict::AskOverwrite, prompter));
  EXPECT_TRUE(SettleVerdict(PatternVerdict::AskOverwrite, prompter));
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{"Wrong type declaration", "Wrong type of name declaration",
                                      "One or more files may be overwriten!", "One or more files may be overwriten!"}));
  // Index 2 is the first question, because Accept shows no message and each refusal shows one.
  EXPECT_EQ(prompter.messages[2].caption, "Warning!!!");
  EXPECT_TRUE(prompter.messages[2].question);
}

// The last slot is turned into a counter in place and keeps its digit count of 2, hence "01" in
// the sample.
TEST(CTRenamer, ForceCounterPutsACounterAtTheEnd) {
  CTRenamer pattern = Pattern(Slot("n/a"), Slot("orginal name"), Slot("custom name", 1, 1, 2, "x"));
  EXPECT_TRUE(pattern.ForceCounter());
  EXPECT_EQ(pattern.slots[2].slotType, "counter");
  EXPECT_EQ(pattern.sample, "OrginalName01.ext");
  // A marker that any recomputing of the sample would overwrite: with a counter already there, the
  // call returns false and changes nothing.
  pattern.sample = "kept";
  EXPECT_FALSE(pattern.ForceCounter());
  EXPECT_EQ(pattern.sample, "kept");
}

// The stored form, written out by hand: texts with a one-byte length, integers as four
// little-endian bytes.
struct Bytes {
  std::vector<uint8_t> bytes;
  // The length takes a single byte, so this holds for texts of up to 255 bytes. Returning the
  // object lets the fields of a slot be chained in stored order.
  Bytes& Text(const std::string& text) {
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  Bytes& Int(uint32_t value) {
    // Lowest byte first: 0xFFFFFFFE, the 32-bit pattern of -2, becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
};

TEST(CTRenamer, StoredFormByteForByte) {
  CTRenamer pattern = CTRenamer::ThumbnailDefaults();
  pattern.folder = "/pics";
  pattern.slots[0].counterStart = 5;
  pattern.slots[0].increment = 10;
  pattern.slots[0].digits = 3;
  pattern.slots[2].counterStart = -2;
  pattern.slots[0].savedStart = 7;
  pattern.slots[1].savedStart = 8;
  // Four different bytes, so a wrong byte order cannot go unnoticed.
  pattern.slots[2].savedStart = 0x01020304;
  pattern.designer = true;

  Bytes expected;
  expected.Text("/pics");
  expected.Text("orginal name").Int(5).Int(10).Text("");
  expected.Text("custom name").Int(1).Int(1).Text("_small_");
  expected.Text("counter").Int(0xFFFFFFFE).Int(1).Text("");
  // Still the sample of the defaults: changing slot fields directly does not refresh it, and it is
  // stored as it stands.
  expected.Text("OrginalName_small_01.ext");
  // The digit counts of all three slots stand together after the sample, followed by the three
  // saved starts, instead of beside the other fields of their slot. Moving them would make stored
  // patterns unreadable.
  expected.Int(3).Int(1).Int(2);
  expected.Int(7).Int(8).Int(0x01020304);

  Archive storing = Archive::ForStoring();
  ASSERT_TRUE(pattern.Serialize(storing));
  EXPECT_EQ(storing.Bytes(), expected.bytes);

  CTRenamer loaded;
  Archive loading = Archive::ForLoading(expected.bytes);
  ASSERT_TRUE(loaded.Serialize(loading));
  EXPECT_TRUE(loading.AtEnd());
  EXPECT_FALSE(loaded.designer);  // not stored
  loaded.designer = true;
  Archive again = Archive::ForStoring();
  loaded.Serialize(again);
  EXPECT_EQ(again.Bytes(), expected.bytes);
}

TEST(CTRenamer, ShortStoredFormLeavesThePatternWhole) {
  Archive storing = Archive::ForStoring();
  CTRenamer stored = CTRenamer::LargePictureDefaults();
  stored.Serialize(storing);
  std::vector<uint8_t> bytes = storing.Bytes();
  // Cuts the last saved start to three bytes, so loading fails only after every other field has
  // been read. The pattern must still be unchanged, which means that no value may be assigned
  // before the whole form has been read.
  bytes.pop_back();

  CTRenamer pattern;
  pattern.folder = "/kept";
  Archive loading = Archive::ForLoading(bytes);
  EXPECT_FALSE(pattern.Serialize(loading));
  EXPECT_EQ(pattern.folder, "/kept");
  EXPECT_EQ(pattern.slots[0].slotType, "n/a");
  EXPECT_EQ(pattern.sample, "OrginalName.ext");
}

}  // namespace
}  // namespace velmor
