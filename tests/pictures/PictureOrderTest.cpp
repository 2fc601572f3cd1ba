/*
 * Tests which date a picture is given and how a list is sorted by that date or by name. Both tests
 * write real files to a temporary folder and set file times themselves, so that the fallback to
 * the file time has a known result. The sorted order is checked as one string of names, and the
 * current picture is followed by its name because its row changes.
 */
#include "pictures/PictureOrder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "Exiftool.h"
#include "PictureFixtures.h"
#include "TempDir.h"
#include "pictures/PictureList.h"

namespace velmor {
namespace {

TEST(PictureOrder, DateTakenFromTheExifDateElseTheNameElseTheFileTime) {
  test::TempDir dir;
  const struct {
    const char* name;
    const char* date;
  } names[] = {
      {"IMG_20240131_091502.jpg", "2024:01:31 09:15:02"},
      {"2023-12-24 18.30.05.png", "2023:12:24 18:30:05"},
      {"PXL_20240201.jpg", "2024:02:01 00:00:00"},
      {"Screenshot 20221301.png", ""},  // no 13th month
      {"DSC_1234.jpg", ""},
  };
  for (const auto& n : names) {
    const std::string path = test::WritePicture(dir, n.name, 4, 3);
    // Dated 2001-09-09 01:46:40 UTC, shown in local time as the file's date.
    const std::time_t stamp = 1000000000;
    // The time is set after the picture is written, because writing the file would replace it.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(stamp)));
    std::tm local{};
    localtime_r(&stamp, &local);
    char fileTime[32];
    std::strftime(fileTime, sizeof fileTime, "%Y:%m:%d %H:%M:%S", &local);
    // An empty date in the table means that the name holds no valid date and the file time is
    // expected.
    EXPECT_EQ(DateTakenOf(path), *n.date ? n.date : fileTime) << n.name;
  }
  const std::string photo = dir.file("IMG_20240131_091502.jpg");
  ASSERT_TRUE(test::Exiftool({{"-DateTimeOriginal=2019:05:06 07:08:09", photo}}));
  // The name still says 2024, so a 2019 date can only come from the EXIF field, which therefore
  // goes before the name.
  EXPECT_EQ(DateTakenOf(photo), "2019:05:06 07:08:09");
}

TEST(PictureOrder, ListSortsByDateThenNameAndTheCurrentPictureStaysCurrent) {
  test::TempDir dir;
  PictureList list;
  for (const char* name : {"b_20240102.png", "C.png", "a_20240102.png", "d_20230101.png", "c.png"}) {
    ASSERT_TRUE(list.AddFile(test::WritePicture(dir, name, 4, 3)));
  }
  // C.png and c.png are older than any name date.
  for (const char* name : {"C.png", "c.png"}) {
    std::filesystem::last_write_time(dir.file(name), std::filesystem::file_time_type::clock::from_sys(
                                                         std::chrono::system_clock::from_time_t(1000000000)));
  }
  list.currentIndex = 2;  // a_20240102.png
  const auto names = [&] {
    std::string joined;
    for (const PictureEntry& entry : list.entries) joined += entry.pictureName + " ";
    return joined;
  };
  EXPECT_TRUE(SortPictureList(list, PictureOrder::DateTaken));
  // a and b share a date and are put in name order. The current picture moves from row 2 to row 3,
  // and the index has to follow it.
  EXPECT_EQ(names(), "C.png c.png d_20230101.png a_20240102.png b_20240102.png ");
  EXPECT_EQ(list.Current()->pictureName, "a_20240102.png");
  // The result tells whether the order changed, so sorting a sorted list again gives false.
  EXPECT_FALSE(SortPictureList(list, PictureOrder::DateTaken));
  EXPECT_TRUE(SortPictureList(list, PictureOrder::Name));
  // Case is ignored: a plain byte comparison would put C.png ahead of a_20240102.png.
  EXPECT_EQ(names(), "a_20240102.png b_20240102.png C.png c.png d_20230101.png ");
  EXPECT_EQ(list.Current()->pictureName, "a_20240102.png");
}

}  // namespace
}  // namespace velmor
