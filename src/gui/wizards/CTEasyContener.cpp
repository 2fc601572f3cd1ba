/*
 * Takes the Simple album from one page of input to the finished pages. The constructor ties the
 * page's preview to the links and its rebuild choice to the record; Finish pulls the page into
 * that record, checks it and makes the album from it. Page and wizard share the one record, so
 * what was pulled is what the run reads.
 */
#include "gui/wizards/CTEasyContener.h"

#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "gui/GuiServices.h"
#include "gui/wizards/AlbumFinishWindow.h"
#include "gui/wizards/CTBrowsePreview.h"
#include "gui/wizards/CTEasyWizFa.h"

namespace velmor {

CTEasyContener::CTEasyContener(SimpleWizardRecords& records, const PictureList& pictures, CPrzegladara& engine,
                               GuiServices& services, WizardLinks links, QWidget* parent)
    : QWizard(parent),
      records_(records),
      pictures_(pictures),
      engine_(engine),
      services_(services),
      links_(std::move(links)) {
  setObjectName(QStringLiteral("CTEasyContener"));
  DressAlbumWizard(*this, tr("Simple Wizard"), WizardLogo(QStringLiteral("wizard-simple")), links_);
  setButtonLayout({QWizard::Stretch, QWizard::FinishButton, QWizard::CancelButton});

  page_ = new CTEasyWizFa(records_.simple, engine_, services_, links_.chooseFromLibrary, this);
  page_->Preview().SetUrlOpener(links_.openUrl);
  page_->Preview().FollowLoads(links_.view);
  page_->AddRebuildChoice(records_.simple.rebuildAll);
  addPage(page_);
  SettleWizardPages(*this);
}

bool CTEasyContener::validateCurrentPage() {
  // The pull comes first because the check and the run read the record, not the widgets. A false
  // from either step keeps the wizard open.
  if (!page_->PullForLeaving()) return false;
  if (!SimpleFinishAllowed(records_.simple, pictures_, services_.prompter)) return false;
  return RunAlbumFinish(this, services_.prompter, links_.openUrl, [this](JobControl& job) {
    // This part runs off the window's thread, so it must work from the records and leave the
    // page's widgets alone.
    if (!links_.PicturesReady(records_.simple.sourceKind, job)) return AlbumOutcome{};
    return FinishSimpleAlbum(records_, {pictures_, services_.prompter, job, DataFolder()});
  });
}

}  // namespace velmor
