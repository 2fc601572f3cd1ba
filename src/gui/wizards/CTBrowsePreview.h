#pragma once
#include <QGroupBox>
#include <QTimer>
#include <functional>

class QPushButton;
class QUrl;
class QWebEngineView;

namespace velmor {

class CPrzegladara;

// The "Preview" box of every wizard page: a 180 x 200 pane that draws the engine's snapshot of
// the current album kind, "Refresh" (capture the live preview, repaint) and "Preview in
// Browser" (open the preview page in the user's browser). The pane keeps no picture of its
// own, so a snapshot taken on one page shows on every page.
class CTBrowsePreview : public QGroupBox {
  Q_OBJECT
 public:
  static constexpr int kPaneWidth = 180;
  static constexpr int kPaneHeight = 200;
  // How long the view must stay quiet after a page loaded before it is captured, so that a
  // burst of rebuilds (typing a number) gives one capture.
  static constexpr int kSettleMilliseconds = 400;
  using UrlOpener = std::function<bool(const QUrl&)>;

  CTBrowsePreview(CPrzegladara& engine, QWidget* parent);

  // Opens "Preview in Browser"'s address; QDesktopServices by default.
  void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }
  // Captures the live preview by itself once `view` has finished loading a page and settled,
  // while this pane is shown.
  void FollowLoads(QWebEngineView* view);

  QWidget* Pane() const { return pane_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* BrowserButton() const { return inBrowser_; }

  void Refresh();
  void PreviewInBrowser();

 private:
  CPrzegladara& engine_;
  QWidget* pane_;
  QPushButton* refresh_;
  QPushButton* inBrowser_;
  UrlOpener openUrl_;
  QTimer settle_;
};

}  // namespace velmor
