#include "gui/WebPreviewBrowser.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <functional>
#include <memory>

#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "imaging/CxImage.h"

namespace velmor {
namespace {

// Counts the page's animation frames in a script world of its own, so that the page's own
// scripts never see it.
const char* const kCountFrames =
    "window.velmorFrames = 0;"
    "(function next() { if (++window.velmorFrames < 3) requestAnimationFrame(next); })();";
const char* const kFramesCounted = "window.velmorFrames || 0";
constexpr int kFramesNeeded = 3;
constexpr int kPollMs = 5;
// A page that has nothing new to draw sends no frame; the view then shows it already.
constexpr int kRepaintWaitMs = 1000;

// Runs the event loop without the user's input until `done` holds or `deadline` passes.
bool ProcessUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline) {
  if (done()) return true;
  QEventLoop loop;
  QTimer tick;
  tick.setInterval(kPollMs);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  tick.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return done();
}

}  // namespace

WebPreviewBrowser::WebPreviewBrowser(QWidget* parent) : QWebEngineView(parent) {
  setObjectName(QStringLiteral("Przegladara"));
  setFocusPolicy(Qt::NoFocus);
  // Out of sight but shown, so that the page is laid out and rendered at its full size.
  setGeometry(10000, 10000, kViewWidth, kViewHeight);
  connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    if (info.url() != requested_ || info.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
    loaded_ = true;
    loadSucceeded_ = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
  });
}

void WebPreviewBrowser::Navigate(const std::string& path) {
  requested_ = QUrl::fromLocalFile(ToQt(path));
  loaded_ = false;
  loadSucceeded_ = false;
  load(requested_);
}

std::string WebPreviewBrowser::CurrentUrl() const { return FromQt(url().toString(QUrl::FullyEncoded)); }

bool WebPreviewBrowser::Capture(CxImage& snapshot) {
  QImage shown = grab().toImage();
  if (shown.isNull()) return false;
  if (shown.size() != QSize(kViewWidth, kViewHeight)) {
    shown = shown.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return FromQImage(shown.copy(0, 0, kSnapshotWidth, kSnapshotHeight), snapshot);
}

bool WebPreviewBrowser::WaitUntilShown(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  if (!ProcessUntil([this] { return loaded_; }, deadline) || !loadSucceeded_) return false;
  // A finished load has not necessarily been drawn yet. Once the page's third animation
  // frame has begun, two frames of the loaded page are on their way to the view; the view
  // shows them with its next repaint.
  WatchRepaints();
  page()->runJavaScript(QLatin1String(kCountFrames), QWebEngineScript::ApplicationWorld);
  auto frames = std::make_shared<int>(0);
  const auto framesDrawn = [this, frames] {
    page()->runJavaScript(QLatin1String(kFramesCounted), QWebEngineScript::ApplicationWorld,
                          [frames](const QVariant& counted) { *frames = counted.toInt(); });
    return *frames >= kFramesNeeded;
  };
  if (!ProcessUntil(framesDrawn, deadline)) return false;
  const int repaintsBefore = repaints_;
  ProcessUntil([&] { return repaints_ > repaintsBefore; }, QDeadlineTimer(kRepaintWaitMs));
  return true;
}

void WebPreviewBrowser::WatchRepaints() {
  QWidget* drawn = focusProxy();
  if (!drawn || drawn == watched_) return;
  watched_ = drawn;
  drawn->installEventFilter(this);
}

bool WebPreviewBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::Paint) ++repaints_;
  return QWebEngineView::eventFilter(watched, event);
}

}  // namespace velmor
