#include "gui/wizards/CWizFAContener.h"

#include <QPainter>

#include "album/CPrzegladara.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/Prompter.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/wizards/AlbumFinishWindow.h"
#include "gui/wizards/CWizFAFolders.h"
#include "gui/wizards/CWizFALargeHtml.h"
#include "gui/wizards/CWizFANavigation.h"
#include "gui/wizards/CWizFAPictures.h"
#include "gui/wizards/CWizFAPreview.h"
#include "gui/wizards/CWizFATumbOpt.h"
#include "wizards/AlbumFinish.h"

namespace velmor {

CWizFAContener::CWizFAContener(TableWizardRecords& records, const PictureList& pictures, CPrzegladara& engine,
                               GuiServices& services, Links links, QWidget* parent)
    : QWizard(parent),
      records_(records),
      pictures_(pictures),
      engine_(engine),
      services_(services),
      links_(std::move(links)) {
  setObjectName(QStringLiteral("CWizFAContener"));
  DressAlbumWizard(*this, tr("Thumbnail Gallery Wizard"), HeaderPicture(), links_);
  setOption(QWizard::NoBackButtonOnStartPage, true);
  setOption(QWizard::HaveNextButtonOnLastPage, false);
  for (CTRenamer* pattern :
       {&records_.folders.pageNaming, &records_.thumbnails.fileNaming, &records_.largeImages.fileNaming}) {
    pattern->designer = true;
  }

  // The page ids are the Step values.
  setPage(Folders, new CWizFAFolders(records_.folders, engine_, services_, this));
  setPage(TumbOpt, new CWizFATumbOpt(records_.table, engine_, services_, links_.chooseFromLibrary, this));
  setPage(Preview, new CWizFAPreview(records_.thumbnails, engine_, services_, this));
  setPage(Pictures, new CWizFAPictures(records_.largeImages, engine_, services_, this));
  setPage(LargeHtml, new CWizFALargeHtml(records_.largePage, records_.table, engine_, services_, this));
  setPage(Navigation, new CWizFANavigation(records_.navigation, records_.largePage, engine_, services_, this));
  PageOf(Navigation)->AddRebuildChoice(records_.folders.rebuildAll);
  LinkWizardPages(*this, links_);
  // The preview is made from the records alone, as Finish makes the album.
  for (int id : pageIds()) PageOf(id)->SetPreviewSource([this] { return TableRunSettings(records_); });
  engine_.ShowPreview(TableRunSettings(records_));
  SettleWizardPages(*this);
}

WizardPage* CWizFAContener::PageOf(int id) const { return qobject_cast<WizardPage*>(page(id)); }

QPixmap CWizFAContener::HeaderPicture() {
  // A framed album page with a table of four thumbnails.
  QPixmap picture(49, 49);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(60, 70, 90), 2));
  painter.setBrush(QColor(250, 250, 245));
  painter.drawRoundedRect(QRectF(2, 2, 45, 45), 4, 4);
  const QColor thumbs[] = {QColor(220, 80, 60), QColor(70, 150, 220), QColor(90, 180, 90), QColor(240, 190, 60)};
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    painter.setBrush(thumbs[i]);
    painter.drawRect(QRectF(9 + (i % 2) * 17, 9 + (i / 2) * 17, 14, 14));
  }
  return picture;
}

bool CWizFAContener::validateCurrentPage() {
  WizardPage* page = PageOf(currentId());
  if (page && currentId() != Navigation && !page->PullForLeaving()) return false;
  // Finish does not pull step 6: its controls pull as they change.
  if (currentId() == Navigation) return Finish();
  return QWizard::validateCurrentPage();
}

bool CWizFAContener::Finish() {
  return RunAlbumFinish(this, services_.prompter, links_.openUrl, [this](JobControl& job) {
    if (!links_.PicturesReady(records_.folders.sourceKind, job)) return AlbumOutcome{};
    return FinishTableAlbum(records_, {pictures_, services_.prompter, job, DataFolder()});
  });
}

}  // namespace velmor
