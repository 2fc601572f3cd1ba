#include "gui/wizards/CWizFAFolders.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "album/WizardRecords.h"
#include "gui/GuiText.h"

namespace velmor {
namespace {

QPushButton* BrowseButton(QWidget* parent, const QString& name) {
  auto* button = new QPushButton(CWizFAFolders::tr("Browse ..."), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QLineEdit* PathEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

CWizFAFolders::CWizFAFolders(FolderSettings& folders, CPrzegladara& engine, GuiServices& services, QWidget* parent)
    : WizardPage(engine, services, folders.tagMode == 1, tr("Step 1"),
                 tr("Source image type, destination folder and HTML files naming"), parent),
      folders_(folders) {
  setObjectName(QStringLiteral("CWizFAFolders"));
  Body()->addWidget(MakeSourceGroup());
  Body()->addWidget(MakeDestinationGroup());
  Body()->addWidget(MakeNamingGroup());
  Body()->addStretch();
  Push();
}

QWidget* CWizFAFolders::MakeSourceGroup() {
  auto* group = new QGroupBox(tr("Select pictures source type"), this);
  source_ = new QButtonGroup(group);
  auto* fromList = new QRadioButton(tr("from picture list"), group);
  auto* fromFolder = new QRadioButton(tr("from folder"), group);
  fromList->setObjectName(QStringLiteral("fromPictureList"));
  fromFolder->setObjectName(QStringLiteral("fromFolder"));
  source_->addButton(fromList, static_cast<int>(SourceKind::PictureList));
  source_->addButton(fromFolder, static_cast<int>(SourceKind::Folder));
  sourceFolder_ = PathEdit(group, QStringLiteral("sourceFolder"));
  browseSource_ = BrowseButton(group, QStringLiteral("browseSource"));
  connect(browseSource_, &QPushButton::clicked, this,
          [this] { Browse(folders_.sourceFolder, tr("Choose Source Folder")); });
  auto* layout = new QGridLayout(group);
  layout->addWidget(fromList, 0, 0);
  layout->addWidget(fromFolder, 1, 0);
  layout->addWidget(sourceFolder_, 1, 1);
  layout->addWidget(browseSource_, 1, 2);
  layout->setColumnStretch(1, 1);
  return group;
}

QWidget* CWizFAFolders::MakeDestinationGroup() {
  auto* group = new QGroupBox(tr("Select gallery destination folder"), this);
  destination_ = PathEdit(group, QStringLiteral("destinationFolder"));
  browseDestination_ = BrowseButton(group, QStringLiteral("browseDestination"));
  connect(browseDestination_, &QPushButton::clicked, this,
          [this] { Browse(folders_.destinationFolder, tr("Choose destination Folder")); });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(destination_, 1);
  layout->addWidget(browseDestination_);
  return group;
}

QWidget* CWizFAFolders::MakeNamingGroup() {
  auto* group = new QGroupBox(tr("HTML files naming"), this);
  customName_ = new QPushButton(tr("Make custom name"), group);
  customName_->setObjectName(QStringLiteral("makeCustomNameButton"));
  customName_->setAutoDefault(false);
  connect(customName_, &QPushButton::clicked, this,
          [this] { MakeCustomName(folders_.pageNaming, folders_.pageNameSample); });
  sample_ = new QLabel(group);
  sample_->setObjectName(QStringLiteral("pageNameSample"));
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(customName_);
  layout->addWidget(sample_, 1);
  return group;
}

void CWizFAFolders::Push() {
  PushScope scope(*this);
  if (QAbstractButton* kind = source_->button(static_cast<int>(folders_.sourceKind))) kind->setChecked(true);
  sourceFolder_->setText(ToQt(folders_.sourceFolder));
  destination_->setText(ToQt(folders_.destinationFolder));
  sample_->setText(ToQt(folders_.pageNameSample));
}

void CWizFAFolders::Pull() {
  if (source_->checkedId() >= 0) folders_.sourceKind = static_cast<SourceKind>(source_->checkedId());
  folders_.sourceFolder = FromQt(sourceFolder_->text());
  folders_.destinationFolder = FromQt(destination_->text());
}

void CWizFAFolders::Browse(std::string& field, const QString& title) {
  Pull();
  const std::string chosen = ChooseFolder(title);
  if (!chosen.empty()) field = chosen;
  Push();
}

}  // namespace velmor
