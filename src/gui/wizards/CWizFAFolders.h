#pragma once
#include "gui/wizards/WizardPage.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

struct FolderSettings;

// "Step 1": where the pictures come from, where the album goes, and how its pages are named.
// Its creation tells the engine which album kind the wizard makes (Tag when the record's
// tagMode is set, else Table).
class CWizFAFolders : public WizardPage {
  Q_OBJECT
 public:
  CWizFAFolders(FolderSettings& folders, CPrzegladara& engine, GuiServices& services, QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;
  void Activated() override { Pull(); }

  QButtonGroup* SourceGroup() const { return source_; }
  QLineEdit* SourceFolderEdit() const { return sourceFolder_; }
  QLineEdit* DestinationEdit() const { return destination_; }
  QPushButton* SourceBrowseButton() const { return browseSource_; }
  QPushButton* DestinationBrowseButton() const { return browseDestination_; }
  QPushButton* CustomNameButton() const { return customName_; }
  QLabel* SampleLabel() const { return sample_; }

 private:
  QWidget* MakeSourceGroup();
  QWidget* MakeDestinationGroup();
  QWidget* MakeNamingGroup();
  void Browse(std::string& field, const QString& title);

  FolderSettings& folders_;
  QButtonGroup* source_;
  QLineEdit* sourceFolder_;
  QPushButton* browseSource_;
  QLineEdit* destination_;
  QPushButton* browseDestination_;
  QPushButton* customName_;
  QLabel* sample_;
};

}  // namespace velmor
