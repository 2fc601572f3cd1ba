#pragma once
#include <QWizard>

#include "gui/wizards/WizardLinks.h"

namespace velmor {

class CPrzegladara;
class CTEasyWizFa;
class PictureList;
struct GuiServices;
struct SimpleWizardRecords;

// "Simple Wizard": one page whose only wizard button is Finish (with Cancel). Finish makes
// the Simple album through the progress window and closes the wizard only when the album was
// made. The page is made anew with each sheet; the records are the main window's and stay.
class CTEasyContener : public QWizard {
  Q_OBJECT
 public:
  CTEasyContener(SimpleWizardRecords& records, const PictureList& pictures, CPrzegladara& engine, GuiServices& services,
                 WizardLinks links, QWidget* parent);

  CTEasyWizFa& Page() const { return *page_; }

 protected:
  bool validateCurrentPage() override;

 private:
  SimpleWizardRecords& records_;
  const PictureList& pictures_;
  CPrzegladara& engine_;
  GuiServices& services_;
  WizardLinks links_;
  CTEasyWizFa* page_;
};

}  // namespace velmor
