#pragma once
#include <functional>
#include <string>

#include "album/WizardRecords.h"
#include "gui/wizards/WizardPage.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace velmor {

// The one page of the Simple wizard: picture source, destination, a template from the
// library, rows and columns, the table's border colour and large pictures. Every other
// table, thumbnail and navigation value is the fixed look of SimpleRunSettings, so each
// Simple album looks the same; the live preview is made from the record alone, from the
// page's making on.
class CTEasyWizFa : public WizardPage {
  Q_OBJECT
 public:
  // `chooseFromLibrary` opens the template library to choose this page's template; empty
  // when the program has no library dialog.
  CTEasyWizFa(SimpleSettings& simple, CPrzegladara& engine, GuiServices& services,
              std::function<bool(QWidget* parent)> chooseFromLibrary, QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;

 protected:
  std::vector<QLineEdit*> NumberEdits() const override { return {rows_, columns_}; }

 private:
  QWidget* MakeSourceGroup();
  QWidget* MakeDestinationGroup();
  QWidget* MakeTemplateGroup();
  QWidget* MakeLargePreviewGroup();
  QWidget* MakeTableGroup();
  void ApplySourceRule();
  void Browse(std::string& field, const QString& title);
  void FromLibrary();
  void LayoutNumberTyped();
  void ChooseBorderColor();

  SimpleSettings& simple_;
  std::function<bool(QWidget*)> chooseFromLibrary_;
  QButtonGroup* sourceGroup_;
  QLineEdit* sourceFolder_;
  QPushButton* browseSource_;
  QLineEdit* destination_;
  QLineEdit* template_;
  QCheckBox* largePreview_;
  QCheckBox* markup_;
  QLineEdit* rows_;
  QLineEdit* columns_;
  QLabel* swatch_;
};

}  // namespace velmor
