#pragma once
#include <QDialog>
#include <QImage>

#include "library/LibraryActions.h"

class QLineEdit;

namespace velmor {

class CPrzegladara;
class CTTempLibrary;
class WebPreviewBrowser;
struct GuiServices;

// "Add Template to Library": takes a template folder chosen with "Browse...", shows its page
// in the engine's browser view, and on OK stores the folder in the library under the typed
// name with a preview of the rendered page.
class CTAddTemplate : public QDialog {
  Q_OBJECT
 public:
  CTAddTemplate(CTTempLibrary& library, GuiServices& services, CPrzegladara& engine, WebPreviewBrowser& browser,
                QWidget* parent);

  const TemplateCandidate& Candidate() const { return candidate_; }
  // The 80 x 80 picture made on the last OK (the default picture before).
  const QImage& Preview() const { return preview_; }

  void accept() override;
  // Refused while the page is being rendered.
  void reject() override;

 private:
  void Browse();
  // The page as the browser view shows it once it has finished loading, scaled to 80 x 80.
  CxImage RenderPreview();

  CTTempLibrary& library_;
  GuiServices& services_;
  CPrzegladara& engine_;
  WebPreviewBrowser& browser_;
  TemplateCandidate candidate_;
  QImage preview_;
  QLineEdit* folder_;
  QLineEdit* name_;
};

}  // namespace velmor
