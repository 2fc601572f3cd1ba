#pragma once
#include <string>

#include "gui/wizards/WizardPage.h"

namespace velmor {

struct TagTemplateSettings;

// "Step 2" of the Tag Based wizard: the album template. A template chosen with "Browse ..."
// becomes the engine's template at once and the tag preview is rebuilt from it.
class CTTabWizard : public WizardPage {
  Q_OBJECT
 public:
  CTTabWizard(TagTemplateSettings& record, CPrzegladara& engine, GuiServices& services, QWidget* parent = nullptr);

  void Push() override;
  // The template edit is read-only and changes only through "Browse ...".
  void Pull() override {}

 private:
  void Browse();

  TagTemplateSettings& record_;
  QLineEdit* template_;
};

// The installed example tag templates, where the template chooser starts before a template
// was chosen; empty when the program has none.
std::string TagExamplesFolder();

}  // namespace velmor
