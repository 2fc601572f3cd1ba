#include "gui/wizards/CWizFAPictures.h"

#include <QBoxLayout>
#include <QGroupBox>

#include "album/WizardRecords.h"

namespace velmor {

CWizFAPictures::CWizFAPictures(LargeImageSettings& largeImages, CPrzegladara& engine, GuiServices& services,
                               QWidget* parent)
    : PicturePage(engine, services, largeImages.tagMode == 1, tr("Step 4"), tr("Large images properties"), parent),
      largeImages_(largeImages) {
  setObjectName(QStringLiteral("CWizFAPictures"));
  largeGroup_ = new QGroupBox(tr("Large images"), this);
  useLarge_ = new QCheckBox(tr("Use large images"), largeGroup_);
  useLarge_->setObjectName(QStringLiteral("useLargeImages"));
  auto* layout = new QHBoxLayout(largeGroup_);
  layout->addWidget(useLarge_);
  Body()->insertWidget(0, largeGroup_);
  Push();
  largeGroup_->setVisible(largeImages_.hideLargeImageChoice != 1);
}

void CWizFAPictures::Push() {
  PushPicture(largeImages_);
  PushScope scope(*this);
  useLarge_->setChecked(largeImages_.useLargeImages != 0);
}

void CWizFAPictures::Pull() {
  PullPicture(largeImages_);
  largeImages_.useLargeImages = useLarge_->isChecked() ? 1 : 0;
}

void CWizFAPictures::Activated() {
  Pull();
  EnableBorderControls(largeImages_.useBorder == 1);
}

void CWizFAPictures::BorderToggled() {
  Pull();
  EnableBorderControls(largeImages_.useBorder != 0);
  Push();
}

void CWizFAPictures::BorderColorClicked() {
  if (!ChooseColour(largeImages_.borderColor)) return;
  Swatch()->setPixmap(ColorSwatch(largeImages_.borderColor));
  Pull();
}

void CWizFAPictures::CustomNameClicked() { MakeCustomName(largeImages_.fileNaming, largeImages_.fileNameSample); }

}  // namespace velmor
