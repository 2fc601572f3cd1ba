#pragma once
#include "gui/wizards/PicturePage.h"

class QGroupBox;

namespace velmor {

struct LargeImageSettings;

// "Step 4", large pictures: whether the album has them, and their type, size, quality,
// naming and border. Nothing here changes the live preview. The Tag Based wizard hides the
// "Use large images" choice (hideLargeImageChoice) and finishes on this page (tagMode).
class CWizFAPictures : public PicturePage {
  Q_OBJECT
 public:
  CWizFAPictures(LargeImageSettings& largeImages, CPrzegladara& engine, GuiServices& services,
                 QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;
  void Activated() override;

  QCheckBox* UseLargeImagesBox() const { return useLarge_; }

 protected:
  void SizeTyped() override { Pull(); }
  void BorderToggled() override;
  void BorderColorClicked() override;
  void CustomNameClicked() override;

 private:
  LargeImageSettings& largeImages_;
  QGroupBox* largeGroup_;
  QCheckBox* useLarge_;
};

}  // namespace velmor
