#pragma once
#include <QWizard>

#include "gui/wizards/WizardLinks.h"

namespace velmor {

class CPrzegladara;
class PictureList;
class WizardPage;
struct GuiServices;
struct TagWizardRecords;

// "Foto Album": the Tag Based wizard's four steps over the main window's records, so that
// values last between openings. Steps 1, 3 and 4 are the Table Based wizard's pages in their
// tag mode (album kind Tag, the tag preview, no large image choice); step 2 chooses the tag
// template. Leaving a step pulls it (an empty number edit keeps it current). Finish on step
// 4 pulls it and makes the album; after a failed run the wizard stays on step 4. The
// records' large page and navigation settings are never shown: only a wizard settings file
// changes them.
class CTTagWizContener : public QWizard {
  Q_OBJECT
 public:
  enum Step { Folders, Template, Thumbnails, Pictures };

  CTTagWizContener(TagWizardRecords& records, const PictureList& pictures, CPrzegladara& engine, GuiServices& services,
                   WizardLinks links, QWidget* parent);

  WizardPage* PageOf(int id) const;

 protected:
  bool validateCurrentPage() override;

 private:
  TagWizardRecords& records_;
  const PictureList& pictures_;
  CPrzegladara& engine_;
  GuiServices& services_;
  WizardLinks links_;
};

}  // namespace velmor
