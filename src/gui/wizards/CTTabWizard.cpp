/*
 * Lets the user pick the album template and previews it at once. Browse opens the file chooser in
 * a fitting folder, stores the answer in the record, rebuilds the preview from it and pushes the
 * path into the read-only edit. The record is the only store of the path, so the edit is never
 * read back.
 */
#include "gui/wizards/CTTabWizard.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "album/RunSettingsWrites.h"
#include "album/WizardRecords.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "gui/FileChooser.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"

namespace velmor {
namespace {

// The chosen template's folder once there is one, where its large page templates lie too;
// before that the examples.
std::string TemplateStartFolder(const std::string& templatePath) {
  // A folder that has since been removed or renamed does not count, so the chooser then starts at
  // the examples as if nothing had been chosen.
  const std::string folder = FolderOf(templatePath);
  if (!folder.empty() && IsFolder(folder)) return folder;
  return TagExamplesFolder();
}

}  // namespace

std::string TagExamplesFolder() {
  const std::string examples = ExampleTemplatesFolder();
  return IsFolder(examples) ? examples : std::string();
}

CTTabWizard::CTTabWizard(TagTemplateSettings& record, CPrzegladara& engine, GuiServices& services, QWidget* parent)
    : WizardPage(engine, services, true, tr("Step 2"), tr("HTML template"), parent), record_(record) {
  setObjectName(QStringLiteral("CTTabWizard"));
  auto* group = new QGroupBox(tr("Select HTML template"), this);
  template_ = new QLineEdit(group);
  template_->setObjectName(QStringLiteral("templatePath"));
  template_->setReadOnly(true);
  auto* browse = new QPushButton(tr("Browse ..."), group);
  browse->setObjectName(QStringLiteral("browseTemplate"));
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &CTTabWizard::Browse);
  auto* row = new QHBoxLayout(group);
  row->addWidget(template_, 1);
  row->addWidget(browse);
  Body()->addWidget(group);
  Body()->addStretch();
  // Alone, the page previews its template with the other steps' defaults; its wizard gives
  // it the wizard's records instead.
  SetPreviewSource([this] {
    // A new set of default records is made for each rebuild and given the current template record,
    // so a template chosen a moment ago is already in it.
    TagWizardRecords alone;
    alone.tagTemplate = record_;
    return TagRunSettings(alone);
  });
  Push();
}

void CTTabWizard::Push() { template_->setText(ToQt(record_.templatePath)); }

void CTTabWizard::Browse() {
  const std::string chosen = services_.files.OpenFileIn(
      TemplateStartFolder(record_.templatePath), FromQt(tr("Select HTML template")), ChooserFilterOf(kTemplateFilter));
  if (!chosen.empty()) {
    // The record is written before the rebuild because the preview source reads the template from
    // there. A cancelled chooser gives an empty path, which changes nothing and spares the
    // rebuild.
    record_.templatePath = chosen;
    RebuildPreview();
  }
  Push();
}

}  // namespace velmor
