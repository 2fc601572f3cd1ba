#pragma once
#include "gui/wizards/PicturePage.h"

namespace velmor {

struct ThumbnailSettings;

// "Step 3", thumbnails: type, size, quality, naming and border of the album's thumbnails.
// Size, resize mode and border changes show in the live preview (the tag preview when the
// record's tagMode is set).
class CWizFAPreview : public PicturePage {
  Q_OBJECT
 public:
  CWizFAPreview(ThumbnailSettings& thumbnails, CPrzegladara& engine, GuiServices& services, QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;
  void Activated() override;

 protected:
  void SizeTyped() override;
  void ResizeModeClicked() override;
  void BorderToggled() override;
  void BorderColorClicked() override;
  void CustomNameClicked() override;

 private:
  ThumbnailSettings& thumbnails_;
};

}  // namespace velmor
