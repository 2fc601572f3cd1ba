#include "gui/wizards/CWizFALargeHtml.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "album/WizardRecords.h"
#include "gui/GuiText.h"

namespace velmor {

CWizFALargeHtml::CWizFALargeHtml(LargePageSettings& largePage, const TableSettings& table, CPrzegladara& engine,
                                 GuiServices& services, QWidget* parent)
    : WizardPage(engine, services, false, tr("Step 5"), tr("HTML options for large images"), parent),
      largePage_(largePage),
      table_(table) {
  setObjectName(QStringLiteral("CWizFALargeHtml"));

  auto* templateGroup = new QGroupBox(tr("Select HTML template"), this);
  template_ = new QLineEdit(templateGroup);
  template_->setObjectName(QStringLiteral("largeTemplatePath"));
  template_->setReadOnly(true);
  browse_ = new QPushButton(tr("Browse ..."), templateGroup);
  browse_->setObjectName(QStringLiteral("browseTemplate"));
  browse_->setAutoDefault(false);
  connect(browse_, &QPushButton::clicked, this, &CWizFALargeHtml::BrowseTemplate);
  sameAsThumbnail_ = new QCheckBox(tr("Same as thumbnail template"), templateGroup);
  sameAsThumbnail_->setObjectName(QStringLiteral("sameAsThumbnailTemplate"));
  connect(sameAsThumbnail_, &QCheckBox::clicked, this, &CWizFALargeHtml::SameAsThumbnailClicked);
  auto* templateLayout = new QGridLayout(templateGroup);
  templateLayout->addWidget(template_, 0, 0);
  templateLayout->addWidget(browse_, 0, 1);
  templateLayout->addWidget(sameAsThumbnail_, 1, 0, 1, 2);

  auto* targetGroup = new QGroupBox(tr("Target"), this);
  target_ = new QButtonGroup(targetGroup);
  auto* targetLayout = new QGridLayout(targetGroup);
  const QStringList targets = {tr("_self"), tr("_top"), tr("_blank"), tr("named window")};
  for (int id = 0; id < targets.size(); ++id) {
    auto* radio = new QRadioButton(targets[id], targetGroup);
    radio->setObjectName(QStringLiteral("target%1").arg(id));
    target_->addButton(radio, id);
    targetLayout->addWidget(radio, id, 0);
  }
  connect(target_, &QButtonGroup::idClicked, this, &CWizFALargeHtml::TargetClicked);
  windowName_ = new QLineEdit(targetGroup);
  windowName_->setObjectName(QStringLiteral("windowName"));
  targetLayout->addWidget(new QLabel(tr("Window name :"), targetGroup), 4, 0);
  targetLayout->addWidget(windowName_, 4, 1);
  targetLayout->setColumnStretch(1, 1);

  Body()->addWidget(templateGroup);
  Body()->addWidget(targetGroup);
  Body()->addStretch();
  Push();
}

void CWizFALargeHtml::Push() {
  PushScope scope(*this);
  const bool same = largePage_.sameAsThumbnailTemplate == 1;
  template_->setText(ToQt(same ? table_.templatePath : largePage_.templatePath));
  sameAsThumbnail_->setChecked(same);
  if (QAbstractButton* target = target_->button(static_cast<int>(largePage_.target))) target->setChecked(true);
  windowName_->setText(ToQt(largePage_.windowName));
}

// The template changes only through "Browse ..." and the check box.
void CWizFALargeHtml::Pull() {
  largePage_.sameAsThumbnailTemplate = sameAsThumbnail_->isChecked() ? 1 : 0;
  if (target_->checkedId() >= 0) largePage_.target = static_cast<LinkTarget>(target_->checkedId());
  largePage_.windowName = FromQt(windowName_->text());
}

void CWizFALargeHtml::Activated() {
  Push();
  EnableTemplateChoice();
  windowName_->setEnabled(largePage_.target == LinkTarget::TargetNamedWindow);
}

void CWizFALargeHtml::EnableTemplateChoice() {
  template_->setEnabled(largePage_.sameAsThumbnailTemplate != 1);
  browse_->setEnabled(largePage_.sameAsThumbnailTemplate != 1);
}

void CWizFALargeHtml::TargetClicked() {
  Pull();
  windowName_->setEnabled(largePage_.target == LinkTarget::TargetNamedWindow);
  RebuildPreview();
}

void CWizFALargeHtml::SameAsThumbnailClicked() {
  Pull();
  if (largePage_.sameAsThumbnailTemplate == 1) {
    largePage_.templatePath = largePage_.savedTemplatePath;
  } else {
    largePage_.savedTemplatePath = largePage_.templatePath;
    largePage_.templatePath.clear();
  }
  EnableTemplateChoice();
  Push();
}

void CWizFALargeHtml::BrowseTemplate() {
  Pull();
  const std::string chosen = ChooseFile(tr("Select HTML template"), kTemplateFilter);
  if (!chosen.empty()) largePage_.templatePath = chosen;
  Push();
}

}  // namespace velmor
