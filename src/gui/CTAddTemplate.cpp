/*
 * Lets the user pick a template folder, shows its page, and stores it with a picture of that page.
 * Browse() fills candidate_ and starts loading the page in the shared browser view; accept() waits
 * for that view, captures it and hands candidate, name and picture to the library. The capture
 * therefore depends on the view still showing the page that Browse() opened. While it waits, a
 * BusyScope makes reject() refuse to close the dialog.
 */
#include "gui/CTAddTemplate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "album/CPrzegladara.h"
#include "gui/BusyScope.h"
#include "gui/FileChooser.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "gui/WebPreviewBrowser.h"

namespace velmor {
namespace {

// Long enough for a template page with many pictures; a page still loading after it is
// captured as far as it got.
constexpr int kRenderTimeoutMs = 15000;

}  // namespace

CTAddTemplate::CTAddTemplate(CTTempLibrary& library, GuiServices& services, CPrzegladara& engine,
                             WebPreviewBrowser& browser, QWidget* parent)
    : QDialog(parent),
      library_(library),
      services_(services),
      engine_(engine),
      browser_(browser),
      preview_(ToQImage(MakePreviewPicture(CxImage()))),
      folder_(new QLineEdit(this)),
      name_(new QLineEdit(ToQt(kDefaultTemplateName), this)) {
  setObjectName(QStringLiteral("addTemplateDialog"));
  setWindowTitle(tr("Add Template to Library"));
  folder_->setObjectName(QStringLiteral("folderEdit"));
  folder_->setReadOnly(true);
  folder_->setFocusPolicy(Qt::ClickFocus);  // the dialog opens on "Browse..."
  folder_->setMinimumWidth(320);
  name_->setObjectName(QStringLiteral("templateNameEdit"));

  auto* browse = new QPushButton(tr("Browse..."), this);
  browse->setObjectName(QStringLiteral("browseButton"));
  // Keeps Enter in the name field for OK; a push button in a dialog is otherwise an auto-default
  // button.
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &CTAddTemplate::Browse);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);

  auto* form = new QFormLayout;
  form->addRow(tr("Select template"), folderRow);
  form->addRow(tr("Template name"), name_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CTAddTemplate::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  layout->addWidget(buttons);
}

void CTAddTemplate::Browse() {
  const std::string folder = services_.files.ChooseFolder(FromQt(tr("Coose folder containing your template")));
  if (!folder.empty() && InspectTemplateFolder(folder, candidate_, services_.prompter)) {
    engine_.NavigatePreview(candidate_.TemplatePath());
  }
  // Shows the candidate's folder and not the one just picked, so the field agrees with what OK
  // will use. After a cancelled choice the earlier folder stays.
  folder_->setText(ToQt(candidate_.folderPath));
}

CxImage CTAddTemplate::RenderPreview() {
  BusyScope busy;
  // Returns after at most 15000 ms, and the capture follows either way, so a slow page is taken
  // half loaded.
  browser_.WaitUntilShown(kRenderTimeoutMs);
  CxImage rendering;
  browser_.Capture(rendering);
  // If the capture yields nothing, an empty image is passed, just as the constructor does for the
  // default picture.
  return MakePreviewPicture(rendering);
}

void CTAddTemplate::accept() {
  CxImage picture;
  // Without a folder there is no page to render. The library call below still runs, with an empty
  // picture, and its result decides.
  if (!candidate_.folderPath.empty()) {
    picture = RenderPreview();
    preview_ = ToQImage(picture);
  }
  // The dialog closes only when the template was added; otherwise it stays open with the folder
  // and name as they were.
  if (AddTemplateToLibrary(library_, candidate_, FromQt(name_->text()), picture, services_.prompter)) {
    QDialog::accept();
  }
}

void CTAddTemplate::reject() {
  // Cancel, Escape and the window's close button all come through here, and the wait in
  // RenderPreview() may let them in while the capture is still pending.
  if (BusyScope::Active()) return;
  QDialog::reject();
}

}  // namespace velmor
