/*
 * Checks what the picture actions store in a list entry, and what the status text and preview pane
 * then make of it. Pictures exist only as entries in memory, and an action reaches them through
 * the list's current index, an explicit index, a selection or the whole list. Results are read
 * back from the entry's own fields. The preview tests share a fixture whose middle picture is
 * plain grey, so a stored or trial adjustment shows in a single pixel.
 */
#include "pictures/PictureActions.h"

#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "pictures/PicturePreview.h"

namespace velmor {
namespace {

using test::NamedEntry;

// Ids come from the list's own counter, which therefore ends past the last id in use. The current
// index keeps its default, so tests that depend on it set it themselves.
PictureList ThreePictures() {
  PictureList list;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) list.entries.push_back(NamedEntry(name, list.nextPictureId++));
  return list;
}

// The remainder truncates toward zero, so three presses of -90 stay at -270 instead of becoming
// 90, and a fourth reaches -360, which is stored as 0.
TEST(RotateCurrentTest, RemainderKeepsTheSignOfTheDividend) {
  const struct {
    std::vector<int> presses;
    int rotation;
  } cases[] = {
      {{-90}, -90},          {{90, 90, 90, 90}, 0},   {{90, 90, 90}, 270},
      {{-90, 90}, 0},        {{-90, -90, -90}, -270}, {{-90, -90, -90, -90}, 0},
      {{90, -90, -90}, -90},
  };
  for (const auto& c : cases) {
    PictureList list = ThreePictures();
    list.currentIndex = 1;
    for (int degrees : c.presses) ASSERT_TRUE(RotateCurrent(list, degrees));
    EXPECT_EQ(list.entries[1].rotation, c.rotation);
    EXPECT_EQ(list.entries[0].rotation, 0);
  }
}

TEST(RotateCurrentTest, NothingWithoutACurrentPicture) {
  PictureList list = ThreePictures();
  // The two nearest invalid indexes: -1 before the first picture and 3 just past the last of
  // three.
  for (int index : {-1, 3}) {
    list.currentIndex = index;
    EXPECT_FALSE(RotateCurrent(list, 90));
  }
  for (const PictureEntry& entry : list.entries) EXPECT_EQ(entry.rotation, 0);
}

TEST(PictureActionsTest, EachActionChangesItsValues) {
  // The order is brightness, contrast, hue, saturation. Four different numbers show that
  // Brightness takes only the first pair and Colorize only the second.
  const ActionValues values{12, -34, 56, 78};
  PictureList list = ThreePictures();
  ASSERT_TRUE(PerformAction(list, AdjustmentAction::Brightness, 0, values));
  EXPECT_EQ(list.entries[0].brightnessContrast, (Point{12, -34}));
  ASSERT_TRUE(PerformAction(list, AdjustmentAction::Colorize, 0, values));
  EXPECT_EQ(list.entries[0].colorization, (Point{56, 78}));
  // Reset stores -1, -1 rather than 0, 0, because hue 0 with saturation 0 is a colorization in its
  // own right.
  ASSERT_TRUE(PerformAction(list, AdjustmentAction::ColorizeReset, 0));
  EXPECT_EQ(list.entries[0].colorization, (Point{-1, -1}));
  ASSERT_TRUE(PerformAction(list, AdjustmentAction::Sharpen, 0));
  EXPECT_TRUE(list.entries[0].sharpenFlag);
  ASSERT_TRUE(PerformAction(list, AdjustmentAction::Sharpen, 0));
  EXPECT_FALSE(list.entries[0].sharpenFlag);
  // Invalid indexes change nothing.
  EXPECT_FALSE(PerformAction(list, AdjustmentAction::Repair, 3));
  EXPECT_FALSE(list.entries[0].repairFlag);
}

TEST(PictureActionsTest, DialogsStartFromTheStoredValues) {
  PictureEntry entry = NamedEntry("a.jpg", 0);
  entry.brightnessContrast = {-20, 30};
  ActionValues start = StartValues(entry);
  EXPECT_EQ(start.brightness, -20);
  EXPECT_EQ(start.contrast, 30);
  // The -1 marker must not reach the dialog, so an entry without colorization starts at hue 0 and
  // saturation 100.
  EXPECT_EQ(start.hue, 0);  // never colorized
  EXPECT_EQ(start.saturation, 100);
  entry.colorization = {200, 7};
  start = StartValues(entry);
  EXPECT_EQ(start.hue, 200);
  EXPECT_EQ(start.saturation, 7);
}

TEST(PictureActionsTest, BackClearsEveryAdjustmentAtOnce) {
  PictureList list = ThreePictures();
  PictureEntry& entry = list.entries[1];
  entry.brightnessContrast = {10, 20};
  entry.rotation = 180;
  entry.colorization = {3, 4};
  entry.repairFlag = true;
  entry.sharpenFlag = true;
  ASSERT_TRUE(ApplyToSelection(list, AdjustmentAction::Back, {1}).has_value());
  // Compares only the Adjustments part of the entry. The size text lies outside it and has to
  // survive Back.
  EXPECT_EQ(static_cast<const Adjustments&>(entry), Adjustments{});
  EXPECT_EQ(entry.sizeText, "640x480");
}

TEST(PictureActionsTest, RepairOnASelectionTogglesEachPicture) {
  PictureList list = ThreePictures();
  list.entries[1].repairFlag = true;
  // Each picture flips from its own state: the middle one starts on and goes off while its
  // neighbours go on. The selection is not set to one common value.
  const auto status = ApplyToSelection(list, AdjustmentAction::Repair, {0, 1, 2});
  EXPECT_TRUE(list.entries[0].repairFlag);
  EXPECT_FALSE(list.entries[1].repairFlag);
  EXPECT_TRUE(list.entries[2].repairFlag);
  EXPECT_EQ(status, "Repair is on, Sharpen is off, Actual rotate : 0");  // the last row's status
  // An empty selection gives no status at all, which callers can tell apart from an empty text.
  EXPECT_FALSE(ApplyToSelection(list, AdjustmentAction::Repair, {}).has_value());
}

TEST(PictureActionsTest, ApplyToAllReachesUnselectedPicturesForItsFourActions) {
  PictureList list = ThreePictures();
  ASSERT_TRUE(ApplyToAll(list, AdjustmentAction::Brightness, {7, 8, 0, 0}));
  for (const PictureEntry& entry : list.entries) EXPECT_EQ(entry.brightnessContrast, (Point{7, 8}));
  // A refused action must leave the list alone. Back in particular would have wiped the 7, 8
  // stored above.
  EXPECT_FALSE(ApplyToAll(list, AdjustmentAction::Sharpen));
  EXPECT_FALSE(ApplyToAll(list, AdjustmentAction::Back));
  for (const PictureEntry& entry : list.entries) {
    EXPECT_FALSE(entry.sharpenFlag);
    EXPECT_EQ(entry.brightnessContrast, (Point{7, 8}));
  }
}

TEST(PictureStatusTextTest, TellsRepairSharpenAndRotation) {
  PictureList list = ThreePictures();
  list.entries[2].sharpenFlag = true;
  list.entries[2].rotation = -90;
  EXPECT_EQ(PictureStatusText(list, 2), "Repair is off, Sharpen is on, Actual rotate : -90");
  EXPECT_EQ(PictureStatusText(list, -1), "");
  EXPECT_EQ(PictureStatusText(list, 3), "");
}

class PicturePreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list = ThreePictures();
    // Grey 100 leaves room for 50 up or down without reaching 0 or 255.
    list.entries[1].previewImage = test::SolidPicture(40, 20, {100, 100, 100});
    list.currentIndex = 1;
  }
  // The pane pixel at the middle of the drawn picture.
  static PixelColor Centre(const CxImage& pane) { return pane.GetPixelColor(115, 110); }

  PictureList list;
};

TEST_F(PicturePreviewTest, ShowsTheCurrentPictureWithItsAdjustmentsAndSize) {
  list.entries[1].brightnessContrast = {50, 0};
  const PreviewView view = RefreshPreview(list, true);
  // The text comes from the entry, not from the 40 x 20 preview image.
  EXPECT_EQ(view.pictureSize, "640x480");
  ASSERT_EQ(view.pane.GetWidth(), 230);
  ASSERT_EQ(view.pane.GetHeight(), 228);
  EXPECT_EQ(Centre(view.pane), (PixelColor{150, 150, 150}));
  EXPECT_EQ(view.pane.GetPixelColor(0, 0), (PixelColor{0, 0, 0}));
  EXPECT_EQ(view.pane.GetPixelColor(5, 5), (PixelColor{255, 255, 255}));
  EXPECT_EQ(list.entries[1].previewImage.GetPixelColor(0, 0), (PixelColor{100, 100, 100}));  // copy adjusted
}

TEST_F(PicturePreviewTest, EmptyWithoutACurrentPictureOrWithPreviewOff) {
  const CxImage empty = EmptyPreviewPane();
  // Preview switched off with a valid picture, then no picture, then an index past the end.
  for (const auto& [index, show] : {std::pair{1, false}, std::pair{-1, true}, std::pair{3, true}}) {
    list.currentIndex = index;
    const PreviewView view = RefreshPreview(list, show);
    EXPECT_EQ(view.pictureSize, "");
    EXPECT_EQ(view.pane.ToRgba(), empty.ToRgba());
    EXPECT_EQ(LivePreviewBrightness(list, show, 50, 0).ToRgba(), empty.ToRgba());
    EXPECT_EQ(LivePreviewColorize(list, show, 10, 0).ToRgba(), empty.ToRgba());
  }
}

TEST_F(PicturePreviewTest, LivePreviewsUseTrialValuesWithoutStoringThem) {
  list.entries[1].brightnessContrast = {50, 0};
  // The trial value replaces the stored one: 100 - 50 gives 50, whereas adding it to the stored 50
  // would leave 100.
  EXPECT_EQ(Centre(LivePreviewBrightness(list, true, -50, 0)), (PixelColor{50, 50, 50}));
  EXPECT_EQ(list.entries[1].brightnessContrast, (Point{50, 0}));

  // Colorize goes on top of the stored adjustments; saturation 0 keeps it grey.
  const PixelColor colorized = Centre(LivePreviewColorize(list, true, 0, 0));
  EXPECT_EQ(colorized.red, colorized.green);
  EXPECT_EQ(colorized.green, colorized.blue);
  // The stored brightness lifts the grey from 100 to 150. A result above 140 proves it was
  // applied, with some room for rounding in the color conversion.
  EXPECT_GT(colorized.red, 140);
  EXPECT_EQ(list.entries[1].colorization, (Point{-1, -1}));
}

}  // namespace
}  // namespace velmor
