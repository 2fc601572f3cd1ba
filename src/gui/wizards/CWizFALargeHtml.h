#pragma once
#include "gui/wizards/WizardPage.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velmor {

struct LargePageSettings;
struct TableSettings;

// "Step 5": the template of the large picture pages and the window the thumbnails open them
// in. The template shown is the one the large pages will be made from: with "Same as
// thumbnail template" the album template of step 2. The live preview takes the target when
// a target is clicked.
class CWizFALargeHtml : public WizardPage {
  Q_OBJECT
 public:
  CWizFALargeHtml(LargePageSettings& largePage, const TableSettings& table, CPrzegladara& engine, GuiServices& services,
                  QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;
  void Activated() override;

  QLineEdit* TemplateEdit() const { return template_; }
  QPushButton* BrowseButton() const { return browse_; }
  QCheckBox* SameAsThumbnailBox() const { return sameAsThumbnail_; }
  QButtonGroup* TargetGroup() const { return target_; }
  QLineEdit* WindowNameEdit() const { return windowName_; }

 private:
  void TargetClicked();
  void SameAsThumbnailClicked();
  void BrowseTemplate();
  void EnableTemplateChoice();

  LargePageSettings& largePage_;
  const TableSettings& table_;
  QLineEdit* template_;
  QPushButton* browse_;
  QCheckBox* sameAsThumbnail_;
  QButtonGroup* target_;
  QLineEdit* windowName_;
};

}  // namespace velmor
