#pragma once
#include <functional>

#include "gui/wizards/WizardPage.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

struct TableSettings;

// "Step 2": the album template and the layout of the thumbnail table. Every change goes into
// the record and the live preview is rebuilt from the wizard's records, also each time the
// page becomes current.
class CWizFATumbOpt : public WizardPage {
  Q_OBJECT
 public:
  // Opens the template library to choose a template for this wizard; true when one was
  // chosen (the library has then written the template fields of the records).
  using LibraryChooser = std::function<bool(QWidget* parent)>;

  CWizFATumbOpt(TableSettings& table, CPrzegladara& engine, GuiServices& services, LibraryChooser chooseFromLibrary,
                QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;
  void Activated() override;

  QLineEdit* TemplateEdit() const { return template_; }
  QPushButton* BrowseButton() const { return browse_; }
  QPushButton* LibraryButton() const { return library_; }
  QLineEdit* RowsEdit() const { return rows_; }
  QLineEdit* ColumnsEdit() const { return columns_; }
  QLineEdit* SpacingEdit() const { return spacing_; }
  QLineEdit* PaddingEdit() const { return padding_; }
  QLineEdit* BorderEdit() const { return border_; }
  QPushButton* BorderColorButton() const { return borderColor_; }
  QButtonGroup* HorizontalGroup() const { return horizontal_; }
  QButtonGroup* VerticalGroup() const { return vertical_; }
  QLineEdit* TableWidthEdit() const { return tableWidth_; }
  QLineEdit* TableHeightEdit() const { return tableHeight_; }
  QCheckBox* ProportionalBox() const { return proportional_; }
  QCheckBox* MarkupBox() const { return markup_; }
  QLineEdit* CellWidthEdit() const { return cellWidth_; }
  QLineEdit* CellHeightEdit() const { return cellHeight_; }

 protected:
  std::vector<QLineEdit*> NumberEdits() const override;

 private:
  QWidget* MakeTemplateGroup();
  QWidget* MakeTableGroup();
  QWidget* MakeAlignGroup();
  QWidget* MakeSizeGroups();
  QLineEdit* FieldEdit(const QString& name, bool atLeastOne);
  QLineEdit* SizeTextEdit(const QString& name, std::string TableSettings::*field);

  void BrowseTemplate();
  void ChooseFromLibrary();
  void FieldChanged();
  void SizeTextChanged(std::string TableSettings::*field);
  void ProportionalClicked();
  void BorderColorClicked();
  void EnableCellSize();

  TableSettings& table_;
  LibraryChooser chooseFromLibrary_;
  QLineEdit* template_;
  QPushButton* browse_;
  QPushButton* library_;
  QLineEdit* rows_;
  QLineEdit* columns_;
  QLineEdit* spacing_;
  QLineEdit* padding_;
  QLineEdit* border_;
  QPushButton* borderColor_;
  QLabel* swatch_;
  QButtonGroup* horizontal_;
  QButtonGroup* vertical_;
  QLineEdit* tableWidth_;
  QLineEdit* tableHeight_;
  QCheckBox* proportional_;
  QCheckBox* markup_;
  QLineEdit* cellWidth_;
  QLineEdit* cellHeight_;
};

}  // namespace velmor
