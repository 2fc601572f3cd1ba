/*
 * Leads through four steps that fill one set of records, then makes the tag album from them. Each
 * page edits its own part of the records, while every page's preview source uses the whole set, so
 * a preview on one step also shows the choices of the others. Leaving a step pulls its page; on
 * the last step this is followed by the album run, whose result decides whether the wizard closes.
 */
#include "gui/wizards/CTTagWizContener.h"

#include "album/CPrzegladara.h"
#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "gui/GuiServices.h"
#include "gui/wizards/AlbumFinishWindow.h"
#include "gui/wizards/CTTabWizard.h"
#include "gui/wizards/CWizFAFolders.h"
#include "gui/wizards/CWizFAPictures.h"
#include "gui/wizards/CWizFAPreview.h"

namespace velmor {

CTTagWizContener::CTTagWizContener(TagWizardRecords& records, const PictureList& pictures, CPrzegladara& engine,
                                   GuiServices& services, WizardLinks links, QWidget* parent)
    : QWizard(parent),
      records_(records),
      pictures_(pictures),
      engine_(engine),
      services_(services),
      links_(std::move(links)) {
  setObjectName(QStringLiteral("CTTagWizContener"));
  DressAlbumWizard(*this, tr("Foto Album"), WizardLogo(QStringLiteral("wizard-tag")), links_);
  setOption(QWizard::NoBackButtonOnStartPage, true);
  setOption(QWizard::HaveNextButtonOnLastPage, false);

  // The page ids are the Step values. The records carry the tag mode of the shared pages.
  setPage(Folders, new CWizFAFolders(records_.folders, engine_, services_, this));
  setPage(Template, new CTTabWizard(records_.tagTemplate, engine_, services_, this));
  setPage(Thumbnails, new CWizFAPreview(records_.thumbnails, engine_, services_, this));
  setPage(Pictures, new CWizFAPictures(records_.largeImages, engine_, services_, this));
  // The pages must be set by now, as PageOf gives null for an id without a page. The choice is
  // shown on the last step but stored with the folders of the first.
  PageOf(Pictures)->AddRebuildChoice(records_.folders.rebuildAll);
  LinkWizardPages(*this, links_);
  // The preview is made from the records alone, as Finish makes the album.
  for (int id : pageIds()) PageOf(id)->SetPreviewSource([this] { return TagRunSettings(records_); });
  // The engine may still show another wizard's preview, so the first one is asked for here and
  // does not wait for a change on a page.
  engine_.ShowPreview(TagRunSettings(records_));
  SettleWizardPages(*this);
}

// Null when the id has no page or the page is not a WizardPage; currentId() is -1 while no page is
// current, which is why validateCurrentPage tests the result.
WizardPage* CTTagWizContener::PageOf(int id) const { return qobject_cast<WizardPage*>(page(id)); }

bool CTTagWizContener::validateCurrentPage() {
  WizardPage* page = PageOf(currentId());
  if (page && !page->PullForLeaving()) return false;
  // Steps 0 to 2 go on to QWizard's own check; only step 3, Pictures, makes the album.
  if (currentId() != Pictures) return QWizard::validateCurrentPage();
  return RunAlbumFinish(this, services_.prompter, links_.openUrl, [this](JobControl& job) {
    if (!links_.PicturesReady(records_.folders.sourceKind, job)) return AlbumOutcome{};
    return FinishTagAlbum(records_, {pictures_, services_.prompter, job, DataFolder()});
  });
}

}  // namespace velmor
