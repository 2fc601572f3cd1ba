/*
 * Draws the engine's stored snapshot into a small pane and decides when a new one is taken. A
 * capture comes from the Refresh button or from a followed view whose loading has settled; both go
 * through Refresh, which lets the engine capture and then asks the pane to repaint. The pane reads
 * the album kind and the snapshot from the engine at each paint, so the engine must outlive the
 * box.
 */
#include "gui/wizards/CTBrowsePreview.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "album/CPrzegladara.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"

namespace velmor {
namespace {

// Draws the engine's snapshot of the current album kind, averaged down to the pane's size.
class SnapshotPane : public QWidget {
 public:
  SnapshotPane(const CPrzegladara& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
    setObjectName(QStringLiteral("TLine"));
    setFixedSize(CTBrowsePreview::kPaneWidth, CTBrowsePreview::kPaneHeight);
    // Qt does not clear the background of an opaque widget, so paintEvent must fill the whole
    // rectangle before it may return early.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const AlbumKind kind = engine_.runSettings.albumKind;
    if (kind != AlbumKind::Simple && kind != AlbumKind::Table && kind != AlbumKind::Tag) return;
    const QImage snapshot = ToQImage(engine_.Snapshot(kind));
    if (snapshot.isNull()) return;
    // The aspect ratio is given up to fill the pane: 750 x 845 shrinks to 180 x 200, by 0.24
    // across and about 0.237 down.
    painter.drawImage(rect(), snapshot.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }

 private:
  const CPrzegladara& engine_;
};

}  // namespace

CTBrowsePreview::CTBrowsePreview(CPrzegladara& engine, QWidget* parent)
    : QGroupBox(tr("Preview"), parent),
      engine_(engine),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("previewBox"));
  pane_ = new SnapshotPane(engine_, this);
  refresh_ = new QPushButton(tr("Refresh"), this);
  refresh_->setObjectName(QStringLiteral("refreshButton"));
  inBrowser_ = new QPushButton(tr("Preview in Browser"), this);
  inBrowser_->setObjectName(QStringLiteral("previewInBrowserButton"));
  for (QPushButton* button : {refresh_, inBrowser_}) button->setAutoDefault(false);
  connect(refresh_, &QPushButton::clicked, this, &CTBrowsePreview::Refresh);
  connect(inBrowser_, &QPushButton::clicked, this, &CTBrowsePreview::PreviewInBrowser);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pane_, 0, Qt::AlignHCenter);
  layout->addWidget(refresh_);
  layout->addWidget(inBrowser_);
  layout->addStretch();

  // Starting a running timer begins the wait anew: pages loaded at 0 and 300 ms give one capture,
  // at 700 ms.
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, [this] {
    if (isVisible()) Refresh();
  });
}

void CTBrowsePreview::FollowLoads(QWebEngineView* view) {
  if (!view) return;
  connect(view, &QWebEngineView::loadFinished, this, [this](bool loaded) {
    if (loaded) settle_.start();
  });
}

void CTBrowsePreview::Refresh() {
  engine_.CapturePreview();
  pane_->update();
}

void CTBrowsePreview::PreviewInBrowser() {
  pane_->update();
  const std::string address = engine_.CurrentPreviewUrl();
  // The address is taken as already encoded, so a "%20" in it is not encoded a second time.
  if (!address.empty()) openUrl_(QUrl::fromEncoded(QByteArray::fromStdString(address)));
}

}  // namespace velmor
