/*
 * Gives wizard pages their two-column frame and the services they share: choosers, number edits,
 * the naming designer and the preview rebuild. Derived pages supply Push and Pull, and the code
 * here calls them around leaving a page and designing a name. The pushing_ flag, set by PushScope,
 * keeps values written by code from being handled as typing.
 */
#include "gui/wizards/WizardPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "album/CPrzegladara.h"
#include "core/Prompter.h"
#include "gui/CTRenamerDialog.h"
#include "gui/ColorChooser.h"
#include "gui/FileChooser.h"
#include "gui/FileFilter.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/NumberEdit.h"
#include "gui/wizards/CTBrowsePreview.h"
#include "tools/CTRenamer.h"

namespace velmor {

WizardPage::WizardPage(CPrzegladara& engine, GuiServices& services, bool tagMode, const QString& title,
                       const QString& subTitle, QWidget* parent)
    : QWizardPage(parent), engine_(engine), services_(services), tagMode_(tagMode) {
  setTitle(title);
  setSubTitle(subTitle);
  auto* columns = new QHBoxLayout(this);
  body_ = new QVBoxLayout;
  columns->addLayout(body_, 1);
  preview_ = new CTBrowsePreview(engine_, this);
  auto* side = new QVBoxLayout;
  side->addWidget(preview_);
  side->addStretch();
  columns->addLayout(side);
}

void WizardPage::AddRebuildChoice(int32_t& rebuildAll) {
  auto* box = new QCheckBox(tr("Rebuild every picture"), this);
  box->setObjectName(QStringLiteral("rebuildAll"));
  box->setToolTip(
      tr("When unchecked, the pictures of an album already in the destination folder are kept if their source "
         "and settings have not changed"));
  box->setChecked(rebuildAll != 0);
  // The reference is captured, so the record has to outlive this box. Connecting after setChecked
  // means the starting value is not written back.
  connect(box, &QCheckBox::toggled, this, [&rebuildAll](bool on) { rebuildAll = on ? 1 : 0; });
  Body()->addWidget(box);
}

bool WizardPage::PullForLeaving() {
  // Checked before Pull, so a refused page leaves the record as it was.
  if (!AllNumbersGiven(NumberEdits(), services_.prompter)) return false;
  Pull();
  return true;
}

void WizardPage::RebuildPreview() {
  // The engine's rebuild calls take no settings, so runSettings has to be replaced first.
  if (previewSource_) engine_.runSettings = previewSource_();
  if (tagMode_) {
    engine_.RebuildTagPreview();
  } else {
    engine_.RebuildTablePreview();
  }
}

void WizardPage::MakeCustomName(CTRenamer& pattern, std::string& sample) {
  // Saves the current edits first, because Push runs at the end even after a cancel and would
  // otherwise overwrite them with older record values.
  Pull();
  CTRenamerDialog designer(pattern, CTRenamerDialog::Role::Designer, services_, this);
  if (designer.exec() == QDialog::Accepted) {
    if (pattern.ForceCounter()) {
      // ForceCounter has changed the pattern here, so the sample is made anew instead of being
      // taken from pattern.sample, and the user is told.
      sample = pattern.MakeName("OrginalName", "ext");
      services_.prompter.tell(kCountersRequiredMessage, kRunCaption, PromptIcon::Information);
    } else {
      sample = pattern.sample;
    }
  }
  Push();
}

bool WizardPage::ChooseColour(uint32_t& colour) { return services_.colors.ChooseColor(0x000000, colour); }

std::string WizardPage::ChooseFolder(const QString& title) { return services_.files.ChooseFolder(FromQt(title)); }

std::string WizardPage::ChooseFile(const QString& caption, const char* filter) {
  return services_.files.OpenFile(FromQt(caption), ChooserFilterOf(filter));
}

std::string WizardPage::ChooserFilterOf(const char* filter) { return ChooserFilter(FromQt(tr(filter))); }

QLineEdit* WizardPage::NumberEdit(const QString& name, bool atLeastOne, std::function<void()> changed) {
  QLineEdit* edit = NewNumberEdit(this, name, 60);
  connect(edit, &QLineEdit::textChanged, this, [this, edit, atLeastOne, changed = std::move(changed)] {
    if (pushing_) return;
    if (atLeastOne && RaiseToOne(edit)) return;  // comes back here with "1"
    changed();
  });
  return edit;
}

}  // namespace velmor
