#pragma once
#include <QWizard>
#include <functional>
#include <string>

#include "gui/wizards/WizardLinks.h"

class QUrl;
class QWebEngineView;

namespace velmor {

class CPrzegladara;
class PictureList;
class WizardPage;
struct GuiServices;
struct TableWizardRecords;

// "Thumbnail Gallery Wizard": the Table Based wizard's six steps over the main window's
// records, so that values last between openings. Leaving a step pulls it (an empty number
// edit keeps it current); each step pushes and passes its values on as it becomes current.
// Finish on step 6 makes the album; after a failed run the wizard stays on step 6.
class CWizFAContener : public QWizard {
  Q_OBJECT
 public:
  // What the sheet needs from the main window besides the records and the engine.
  using Links = WizardLinks;

  enum Step { Folders, TumbOpt, Preview, Pictures, LargeHtml, Navigation };

  CWizFAContener(TableWizardRecords& records, const PictureList& pictures, CPrzegladara& engine, GuiServices& services,
                 Links links, QWidget* parent);

  WizardPage* PageOf(int id) const;

  // The header picture of every step.
  static QPixmap HeaderPicture();

 protected:
  bool validateCurrentPage() override;

 private:
  // Finish: the album run with the progress window; true when the album was made.
  bool Finish();

  TableWizardRecords& records_;
  const PictureList& pictures_;
  CPrzegladara& engine_;
  GuiServices& services_;
  Links links_;
};

}  // namespace velmor
