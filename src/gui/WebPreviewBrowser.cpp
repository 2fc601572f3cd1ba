#include "gui/WebPreviewBrowser.h"

#include <QUrl>

#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "imaging/CxImage.h"

namespace velmor {

WebPreviewBrowser::WebPreviewBrowser(QWidget* parent) : QWebEngineView(parent) {
  setObjectName(QStringLiteral("Przegladara"));
  setFocusPolicy(Qt::NoFocus);
  // Out of sight but shown, so that the page is laid out and rendered at its full size.
  setGeometry(10000, 10000, kViewWidth, kViewHeight);
}

void WebPreviewBrowser::Navigate(const std::string& path) { load(QUrl::fromLocalFile(ToQt(path))); }

std::string WebPreviewBrowser::CurrentUrl() const { return FromQt(url().toString(QUrl::FullyEncoded)); }

bool WebPreviewBrowser::Capture(CxImage& snapshot) {
  QImage shown = grab().toImage();
  if (shown.isNull()) return false;
  if (shown.size() != QSize(kViewWidth, kViewHeight)) {
    shown = shown.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return FromQImage(shown.copy(0, 0, kSnapshotWidth, kSnapshotHeight), snapshot);
}

}  // namespace velmor
