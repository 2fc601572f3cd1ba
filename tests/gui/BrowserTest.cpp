/*
 * Checks the main window's browser view with real page loads. Load starts a navigation and blocks
 * until the load signal arrives, while everything that depends on painting or on the reported
 * address is polled with a time limit. One test captures the view directly, the other goes through
 * the engine and its stored snapshot.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "GuiTestSupport.h"
#include "album/CPrzegladara.h"
#include "core/FolderListing.h"
#include "gui/WebPreviewBrowser.h"

namespace velmor::test {
namespace {

using BrowserTest = MainWindowFixture;

// Compares every seventh pixel in both directions with the top left one, so detail that falls
// between the samples goes unnoticed.
bool Uniform(const CxImage& picture) {
  const PixelColor first = picture.GetPixelColor(0, 0);
  for (int y = 0; y < picture.GetHeight(); y += 7) {
    for (int x = 0; x < picture.GetWidth(); x += 7) {
      if (!(picture.GetPixelColor(x, y) == first)) return false;
    }
  }
  return true;
}

// Loads `path` in the window's browser view and waits until the load has finished.
bool Load(WebPreviewBrowser& browser, const std::string& path) {
  // The spy is connected before Navigate, or an early signal could be missed.
  QSignalSpy finished(&browser, &QWebEngineView::loadFinished);
  browser.Navigate(path);
  // A timeout gives false, and so does a finished load whose own success flag is false.
  return finished.wait(20000) && finished.last().value(0).toBool();
}

TEST_F(BrowserTest, OutOfSightAndPointedAtTheStartPage) {
  WebPreviewBrowser& browser = window->Browser();
  EXPECT_EQ(browser.size(), QSize(760, 845));
  EXPECT_EQ(browser.pos(), QPoint(10000, 10000));
  EXPECT_TRUE(browser.isVisible());
  // The view reports the address once it shows the page.
  const std::string startPage = "file://" + ProgramFolder() + "dflt/startpage.htm";
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser.CurrentUrl() == startPage; }, 20000)) << browser.CurrentUrl();

  ASSERT_TRUE(Load(browser, ProgramFolder() + "dflt/startpage.htm"));
  CxImage snapshot;
  // A finished load does not mean a painted page, so the capture is repeated until it holds more
  // than one colour.
  ASSERT_TRUE(QTest::qWaitFor([&] { return browser.Capture(snapshot) && !Uniform(snapshot); }, 20000));
  EXPECT_EQ(snapshot.GetWidth(), 750);
  EXPECT_EQ(snapshot.GetHeight(), 845);
}

TEST_F(BrowserTest, EngineCapturesWhatTheViewShows) {
  const std::string page =
      dir.write("my page.htm", "<html><body style='margin:0;background:#d02020'><h1>Preview</h1></body></html>");
  ASSERT_TRUE(Load(window->Browser(), page));
  EXPECT_EQ(window->Engine().CurrentPreviewUrl(), "file://" + dir.path() + "/my%20page.htm");

  CPrzegladara& engine = window->Engine();
  const auto red = [&] {
    engine.CapturePreview();
    const CxImage& snapshot = engine.Snapshot(engine.runSettings.albumKind);
    // The point lies well below the heading, on plain background.
    return snapshot.GetPixelColor(400, 700) == PixelColor{0xd0, 0x20, 0x20};
  };
  EXPECT_TRUE(QTest::qWaitFor(red, 20000));
}

}  // namespace
}  // namespace velmor::test
