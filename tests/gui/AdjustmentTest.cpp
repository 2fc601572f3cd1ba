/*
 * Works the main window as a user would and checks the adjustments of pictures: it clicks buttons,
 * answers dialogs, then compares the stored entries, the status text and pixels of the preview
 * pane. The dialogs are modal, so the click that opens one returns only after it has closed. A
 * handler therefore has to be given to WhenModal before the click; it acts inside the open dialog
 * and saves what it sees in local variables, which the test checks afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeView>

#include "GuiTestSupport.h"
#include "gui/AdjustmentSlider.h"
#include "gui/CTBrightness.h"
#include "gui/CTColorize.h"
#include "gui/CTPreview.h"

namespace velmor::test {
namespace {

// The centre of the preview pane, where every test picture shows.
constexpr int kCentreX = 115, kCentreY = 110;

class AdjustmentTest : public MainWindowFixture {
 protected:
  // The base class goes first, because `window` is used right after it. Row 0 is selected so that
  // the buttons have a current picture to act on.
  void SetUp() override {
    MainWindowFixture::SetUp();
    AddPictures(MakePictures(3));
    window->SelectRows({0});
  }
  const PictureEntry& Entry(int index) { return window->Pictures().entries[static_cast<size_t>(index)]; }
};

// The dialog needs a button box that holds this button, since neither lookup is checked for null.
void Click(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST_F(AdjustmentTest, PreviewShowsTheCurrentPictureAndCanBeHidden) {
  EXPECT_EQ(PanePixel(kCentreX, kCentreY), qRgb(220, 40, 40));
  EXPECT_EQ(PanePixel(0, 0), qRgb(0, 0, 0));           // the outline
  EXPECT_EQ(PanePixel(115, 10), qRgb(255, 255, 255));  // above the landscape picture
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : 64x32 pixels"));

  window->ShowPreviewBox()->click();
  EXPECT_EQ(window->SizeText(), QStringLiteral("Size : "));
  EXPECT_EQ(PanePixel(kCentreX, kCentreY), qRgb(255, 255, 255));
  window->ShowPreviewBox()->click();
  EXPECT_EQ(PanePixel(kCentreX, kCentreY), qRgb(220, 40, 40));
}

TEST_F(AdjustmentTest, RotateRepairSharpenAndBack) {
  // The 64 x 32 picture is drawn at its own size, centred; turned, it reaches higher up.
  EXPECT_EQ(PanePixel(115, 85), qRgb(255, 255, 255));
  // Centred near row 110, the picture covers about rows 94 to 126 as it lies and 78 to 142 once
  // turned, so row 85 changes from white to the picture's red.
  Button("buttonRotateCcw")->click();
  EXPECT_EQ(window->StatusText(), QStringLiteral("Repair is off, Sharpen is off, Actual rotate : -90"));
  EXPECT_EQ(PanePixel(115, 85), qRgb(220, 40, 40));
  Button("buttonRotateCw")->click();
  EXPECT_EQ(Entry(0).rotation, 0);
  for (int i = 0; i < 3; ++i) Button("buttonRotateCw")->click();
  // Three quarter turns clockwise are stored as 270 and not as -90.
  EXPECT_EQ(Entry(0).rotation, 270);

  window->SelectRows({0, 2});
  Button("buttonRepair")->click();
  Button("buttonSharpen")->click();
  EXPECT_TRUE(Entry(0).repairFlag && Entry(2).repairFlag && Entry(0).sharpenFlag);
  EXPECT_FALSE(Entry(1).repairFlag);
  // Row 0 still has its 270 degrees, so the 0 in this text belongs to row 2: with several rows
  // selected only one of them is described.
  EXPECT_EQ(window->StatusText(), QStringLiteral("Repair is on, Sharpen is on, Actual rotate : 0"));

  Button("buttonBack")->click();
  // The cast limits the comparison to the Adjustments part, so other data of the entry does not
  // count. Equality with a default object also shows that the 270 degrees of row 0 are gone.
  EXPECT_EQ(static_cast<const Adjustments&>(Entry(0)), Adjustments{});
  EXPECT_EQ(static_cast<const Adjustments&>(Entry(2)), Adjustments{});
  EXPECT_EQ(window->StatusText(), QStringLiteral("Repair is off, Sharpen is off, Actual rotate : 0"));
}

TEST_F(AdjustmentTest, BrightnessPreviewsLiveAndCancelStoresNothing) {
  const QRgb stored = PanePixel(kCentreX, kCentreY);
  QRgb live = 0;
  bool wasOpen = false;
  WhenModal<CTBrightness>([&](CTBrightness& dialog) {
    wasOpen = dialog.isOpen;
    dialog.BrightnessSlider()->SetValue(60);
    // Taken while the dialog is open, because the trial values vanish with reject().
    live = PanePixel(kCentreX, kCentreY);
    dialog.reject();
  });
  Button("buttonBrightness")->click();
  EXPECT_TRUE(wasOpen);
  EXPECT_FALSE(window->BrightnessDialog().isOpen);
  EXPECT_GT(qRed(live), qRed(stored));
  EXPECT_EQ(Entry(0).brightnessContrast, (Point{0, 0}));
  EXPECT_EQ(PanePixel(kCentreX, kCentreY), stored);  // the trial values are gone
}

TEST_F(AdjustmentTest, BrightnessAppliesToTheChosenScopeAndKeepsItsChoices) {
  WhenModal<CTBrightness>([](CTBrightness& dialog) {
    dialog.BrightnessSlider()->SetValue(40);
    dialog.ContrastSlider()->SetValue(-20);
    // This choice reaches all three pictures although only row 0 is selected. In the colorize test
    // applyTo1 stands for the selection and 0 for the current picture.
    dialog.findChild<QRadioButton*>("applyTo2")->click();
    dialog.findChild<QCheckBox*>("previewBox")->click();  // preview off
    Click(dialog, QDialogButtonBox::Ok);
  });
  Button("buttonBrightness")->click();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i).brightnessContrast, (Point{40, -20})) << i;

  // Opened again on another picture: its own pair, the choices as they were left; Reset
  // goes back to the stored pair.
  window->SelectRows({1});
  bool previewKept = true;
  int applyKept = -1;
  int afterReset = 0;
  WhenModal<CTBrightness>([&](CTBrightness& dialog) {
    previewKept = dialog.findChild<QCheckBox*>("previewBox")->isChecked();
    applyKept = dialog.applyTo;
    dialog.BrightnessSlider()->SetValue(-70);
    dialog.findChild<QPushButton*>("resetButton")->click();
    afterReset = dialog.BrightnessSlider()->Value();
    dialog.reject();
  });
  Button("buttonBrightness")->click();
  EXPECT_FALSE(previewKept);
  EXPECT_EQ(applyKept, 2);
  // Row 1 got its 40 from the first round, so Reset leads from -70 back to 40 and not to 0.
  EXPECT_EQ(afterReset, 40);
}

TEST_F(AdjustmentTest, ColorizeStartsFreshAndResetsTheScope) {
  const QRgb plain = PanePixel(kCentreX, kCentreY);
  int startHue = -1, startSaturation = -1;
  QRgb live = 0;
  WhenModal<CTColorize>([&](CTColorize& dialog) {
    startHue = dialog.HueSlider()->Value();
    startSaturation = dialog.SaturationSlider()->Value();
    dialog.HueSlider()->SetValue(160);
    dialog.SaturationSlider()->SetValue(200);
    live = PanePixel(kCentreX, kCentreY);
    dialog.findChild<QRadioButton*>("applyTo1")->click();
    Click(dialog, QDialogButtonBox::Ok);
  });
  window->SelectRows({0, 1});
  Button("buttonColorize")->click();
  // A picture without colorize setting holds (-1, -1), but the sliders open at 0 and 100 instead
  // of showing that pair.
  EXPECT_EQ(startHue, 0);
  EXPECT_EQ(startSaturation, 100);
  EXPECT_NE(live, plain);
  EXPECT_EQ(Entry(0).colorization, (Point{160, 200}));
  EXPECT_EQ(Entry(1).colorization, (Point{160, 200}));
  // Row 2 was not selected, so it keeps the pair that means no colorize setting.
  EXPECT_EQ(Entry(2).colorization, (Point{-1, -1}));

  // The next opening starts from the stored pair with "apply to current" and preview on;
  // Reset on the selection removes the colorize setting and closes.
  int applyAtOpening = -1;
  bool previewAtOpening = false;
  WhenModal<CTColorize>([&](CTColorize& dialog) {
    startHue = dialog.HueSlider()->Value();
    applyAtOpening = dialog.applyTo;
    previewAtOpening = dialog.findChild<QCheckBox*>("previewBox")->isChecked();
    dialog.findChild<QRadioButton*>("applyTo1")->click();
    // The scope has to be chosen before this click, since Reset acts on it and closes the dialog
    // at once. That is why no OK or reject() follows, unlike in the brightness dialog, where Reset
    // only moves the sliders back.
    dialog.findChild<QPushButton*>("resetButton")->click();
  });
  Button("buttonColorize")->click();
  EXPECT_EQ(startHue, 160);
  EXPECT_EQ(applyAtOpening, 0);
  EXPECT_TRUE(previewAtOpening);
  EXPECT_EQ(Entry(0).colorization, (Point{-1, -1}));
  EXPECT_EQ(Entry(1).colorization, (Point{-1, -1}));
}

TEST_F(AdjustmentTest, NothingHappensWithoutACurrentPicture) {
  window->ListView()->selectionModel()->clearSelection();
  // Should a dialog open after all, this closes it again so that the test can fail.
  bool opened = false;
  // A modal dialog runs its own event loop, in which this timer still fires; otherwise an
  // unexpected dialog would keep click() from returning. The timer repeats, so it can close one
  // dialog after another.
  QTimer guard;
  guard.setInterval(500);
  QObject::connect(&guard, &QTimer::timeout, [&opened] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->reject();
    }
  });
  guard.start();
  Button("buttonRotateCw")->click();
  Button("buttonRepair")->click();
  Button("buttonBrightness")->click();
  Button("buttonColorize")->click();
  EXPECT_FALSE(opened);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<const Adjustments&>(Entry(i)), Adjustments{});
  EXPECT_EQ(window->StatusText(), QString());
}

}  // namespace
}  // namespace velmor::test
