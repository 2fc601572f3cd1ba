#include "gui/wizards/CWizFAPreview.h"

#include "album/WizardRecords.h"

namespace velmor {

CWizFAPreview::CWizFAPreview(ThumbnailSettings& thumbnails, CPrzegladara& engine, GuiServices& services,
                             QWidget* parent)
    : PicturePage(engine, services, thumbnails.tagMode == 1, tr("Step 3"), tr("Thumbnails properties"), parent),
      thumbnails_(thumbnails) {
  setObjectName(QStringLiteral("CWizFAPreview"));
  Push();
}

void CWizFAPreview::Push() { PushPicture(thumbnails_); }

void CWizFAPreview::Pull() { PullPicture(thumbnails_); }

void CWizFAPreview::Activated() {
  Push();
  EnableBorderControls(thumbnails_.useBorder == 1);
}

void CWizFAPreview::SizeTyped() {
  Pull();
  RebuildPreview();
}

void CWizFAPreview::ResizeModeClicked() {
  Pull();
  RebuildPreview();
}

void CWizFAPreview::BorderToggled() {
  Pull();
  RebuildPreview();
  EnableBorderControls(thumbnails_.useBorder == 1);
}

void CWizFAPreview::BorderColorClicked() {
  if (!ChooseColour(thumbnails_.borderColor)) return;
  Swatch()->setPixmap(ColorSwatch(thumbnails_.borderColor));
  Pull();
  RebuildPreview();
}

void CWizFAPreview::CustomNameClicked() { MakeCustomName(thumbnails_.fileNaming, thumbnails_.fileNameSample); }

}  // namespace velmor
