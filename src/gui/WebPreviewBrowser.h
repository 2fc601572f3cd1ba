#pragma once
#include <QPointer>
#include <QUrl>
#include <QWebEngineView>

#include "album/PreviewBrowser.h"

namespace velmor {

// The album engine's browser view: a web view of 760 x 845 pixels kept out of sight, which
// loads preview pages on its own time and draws what it shows into a 750 x 845 snapshot.
class WebPreviewBrowser : public QWebEngineView, public PreviewBrowser {
  Q_OBJECT
 public:
  static constexpr int kViewWidth = 760;
  static constexpr int kViewHeight = 845;
  static constexpr int kSnapshotWidth = 750;
  static constexpr int kSnapshotHeight = 845;

  explicit WebPreviewBrowser(QWidget* parent);

  void Navigate(const std::string& path) override;
  std::string CurrentUrl() const override;
  bool Capture(CxImage& snapshot) override;

  // Handles events (not the user's input) until the page asked for last has finished
  // loading and the view has drawn it, for at most `timeoutMs`. False when the load failed
  // or the time ran out; what the view shows then may be blank or the page before.
  bool WaitUntilShown(int timeoutMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchRepaints();

  QPointer<QWidget> watched_;
  QUrl requested_;
  bool loaded_ = false;
  bool loadSucceeded_ = false;
  int repaints_ = 0;  // of the widget the page is drawn into
};

}  // namespace velmor
