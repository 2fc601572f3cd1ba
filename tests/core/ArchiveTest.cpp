/*
 * Checks the byte layout that Archive writes and that reading the bytes back gives the same
 * values. The round trips store into one archive, compare Bytes() with literal bytes, and load
 * them into a second archive, so a mistake made alike in writer and reader still shows. The last
 * tests feed short or false input and check that a read reports failure through its result and
 * leaves its target as it was.
 */
#include "core/Archive.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// `size` must not exceed bytes.size(), because the end iterator is formed without a check.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t size) {
  return {bytes.begin(), bytes.begin() + static_cast<long>(size)};
}

struct TextCase {
  size_t length;
  std::vector<uint8_t> prefix;
};

TEST(Archive, TextLengthPrefixesAtTheirBoundaries) {
  // Lengths up to 254 take one byte. 0xFF announces a 16-bit length, so 255 becomes FF, FF 00.
  // Inside that, FF FF announces a 32-bit length, and 0xFFFE moves to this wide form as well:
  // 0xFFFD is still FF, FD FF, but 0xFFFE is FF, FF FF, FE FF 00 00.
  const TextCase cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    std::string text(c.length, 'x');
    Archive out = Archive::ForStoring();
    out.WriteText(text);
    // Must come before the prefix is cut out, since it proves that enough bytes are there.
    ASSERT_EQ(out.Bytes().size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Prefix(out.Bytes(), c.prefix.size()), c.prefix) << c.length;

    Archive in = Archive::ForLoading(out.Bytes());
    std::string read;
    ASSERT_TRUE(in.ReadText(read));
    EXPECT_EQ(read, text);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(Archive, CountsAtTheirBoundaries) {
  // Counts start with 16 bits, and only 65535 is taken as the mark for a 32-bit value. So 65534
  // stays at two bytes, while 70000 (0x00011170) is FF FF, then 70 11 01 00.
  const std::pair<uint32_t, std::vector<uint8_t>> cases[] = {
      {0, {0x00, 0x00}},
      {65534, {0xFE, 0xFF}},
      {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const auto& [count, bytes] : cases) {
    Archive out = Archive::ForStoring();
    out.WriteCount(count);
    EXPECT_EQ(out.Bytes(), bytes) << count;
    Archive in = Archive::ForLoading(bytes);
    uint32_t read = 0;
    ASSERT_TRUE(in.ReadCount(read));
    EXPECT_EQ(read, count);
  }
}

TEST(Archive, ScalarsAndSequencesAreLittleEndianAndRoundTrip) {
  Archive out = Archive::ForStoring();
  out.WriteBool(true);
  out.WriteInt32(-2);
  out.WriteUInt32(0x00112233);
  out.WritePoint({-1, 5});
  out.WriteTexts({"ab", ""});
  out.WriteInts({1, -1});
  out.WriteBools({true, false, true});
  out.WritePoints({{3, 4}});
  // clang-format off
  const std::vector<uint8_t> expected = {
      0x01,                                            // bool
      0xFE, 0xFF, 0xFF, 0xFF,                          // -2
      0x33, 0x22, 0x11, 0x00,                          // colour
      0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00,  // point
      0x02, 0x00, 0x02, 'a', 'b', 0x00,                // texts
      0x02, 0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
      0x03, 0x00, 0x01, 0x00, 0x01,
      0x01, 0x00, 0x03, 0, 0, 0, 0x04, 0, 0, 0};
  // clang-format on
  ASSERT_EQ(out.Bytes(), expected);

  Archive in = Archive::ForLoading(expected);
  bool flag = false;
  int32_t number = 0;
  uint32_t colour = 0;
  Point point;
  std::vector<std::string> texts;
  std::vector<int32_t> ints;
  std::vector<bool> bools;
  std::vector<Point> points;
  // The bytes carry no type marks, so the reads must follow the order of the writes; && keeps that
  // order and stops at the first failure.
  ASSERT_TRUE(in.Io(flag) && in.Io(number) && in.Io(colour) && in.Io(point) && in.Io(texts) && in.Io(ints) &&
              in.Io(bools) && in.Io(points));
  EXPECT_TRUE(flag);
  EXPECT_EQ(number, -2);
  EXPECT_EQ(colour, 0x00112233u);
  EXPECT_EQ(point, (Point{-1, 5}));
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", ""}));
  EXPECT_EQ(ints, (std::vector<int32_t>{1, -1}));
  EXPECT_EQ(bools, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(points, (std::vector<Point>{{3, 4}}));
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, AnyNonZeroByteReadsAsTrue) {
  Archive in = Archive::ForLoading({0x07});
  bool value = false;
  ASSERT_TRUE(in.ReadBool(value));
  EXPECT_TRUE(value);
}

TEST(Archive, TruncatedInputFailsWithoutChangingTheTarget) {
  Archive out = Archive::ForStoring();
  out.WriteInts({1, 2, 3});
  out.WriteText("hello");
  const auto full = out.Bytes();
  // Every cut short of the full length must fail somewhere and leave values untouched.
  for (size_t size = 0; size < full.size(); ++size) {
    Archive in = Archive::ForLoading(Prefix(full, size));
    std::vector<int32_t> ints = {9};
    std::string text = "keep";
    bool ok = in.ReadInts(ints) && in.ReadText(text);
    EXPECT_FALSE(ok) << size;
    EXPECT_TRUE(in.Failed());
    // The ints take 2 + 3 * 4 = 14 bytes and the text 1 + 5. A cut at 0 to 13 fails in ReadInts
    // and keeps {9}; a cut at 14 to 19 lets the ints through and fails in ReadText.
    EXPECT_TRUE(ints == std::vector<int32_t>{9} || ints == (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(text == "keep");
  }
}

TEST(Archive, HostileCountIsRefusedBeforeAllocating) {
  // A count of 2^32-1 points with no data behind it.
  Archive in = Archive::ForLoading({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  std::vector<Point> points = {{1, 1}};
  // At eight bytes a point this count would ask for about 32 GiB, so it has to be measured against
  // the bytes left first.
  EXPECT_FALSE(in.ReadPoints(points));
  EXPECT_EQ(points.size(), 1u);
  // Once failed, later reads fail too.
  bool flag = false;
  EXPECT_FALSE(in.ReadBool(flag));
}

}  // namespace
}  // namespace velmor
