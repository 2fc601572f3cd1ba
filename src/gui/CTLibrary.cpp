/*
 * Shows a library's templates as an icon list and either lets a wizard pick one or removes them,
 * depending on whether an opener was passed. Rows are filled in index order, so a row number
 * doubles as an index into the library's parallel arrays; this holds only if the list is refilled
 * after a removal. In choosing mode OK hands the selected index and the title text to
 * ChooseLibraryTemplate, together with the opener's records and engine. In removing mode the
 * opener is null, so code that reads it tests for that first.
 */
#include "gui/CTLibrary.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "album/CPrzegladara.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"
#include "wizards/LibraryChoice.h"

namespace velmor {
namespace {

// The template's preview scaled down by averaging onto the list's item background.
QIcon TemplateIcon(const CxImage& preview, const QColor& background) {
  constexpr int side = CTLibrary::kIconSide;
  QPixmap icon(side, side);
  icon.fill(background);
  // Resample changes the image it is called on, so it gets a copy and the library's preview keeps
  // its size.
  CxImage scaled;
  scaled.Copy(preview);
  // An invalid preview, or one that cannot be scaled, leaves the plain background square, so the
  // item still has an icon of full size.
  if (scaled.IsValid() && scaled.Resample(side, side, 0)) {
    QPainter painter(&icon);
    painter.drawImage(0, 0, ToQImage(scaled));
  }
  return QIcon(icon);
}

}  // namespace

CTLibrary::CTLibrary(CTTempLibrary& library, GuiServices& services, const LibraryOpener* opener, QWidget* parent)
    : QDialog(parent),
      library_(library),
      services_(services),
      opener_(opener),
      list_(new QListWidget(this)),
      albumTitle_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("libraryDialog"));
  setWindowTitle(tr("Template Library"));

  list_->setObjectName(QStringLiteral("templateList"));
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(kIconSide, kIconSide));
  list_->setGridSize(QSize(112, 86));
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setWordWrap(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setMinimumSize(360, 200);
  connect(list_, &QListWidget::itemSelectionChanged, this, &CTLibrary::SelectionChanged);

  albumTitle_->setObjectName(QStringLiteral("albumTitleEdit"));
  // Stays disabled until SelectionChanged meets a template with an album title. OK passes the text
  // on whether or not the field is enabled.
  albumTitle_->setEnabled(false);
  if (opener_) albumTitle_->setText(ToQt(opener_->engine.runSettings.albumTitle));
  auto* titleRow = new QHBoxLayout;
  auto* titleLabel = new QLabel(tr("Album Title :"), this);
  titleRow->addWidget(titleLabel);
  titleRow->addWidget(albumTitle_, 1);
  // Removing templates sets no album title.
  titleLabel->setVisible(!RemoveMode());
  albumTitle_->setVisible(!RemoveMode());

  auto* buttons = new QDialogButtonBox(this);
  if (RemoveMode()) {
    QPushButton* remove = buttons->addButton(tr("Remove"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    remove->setObjectName(QStringLiteral("removeButton"));
    close->setObjectName(QStringLiteral("closeButton"));
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &CTLibrary::RemoveSelected);
  } else {
    buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTLibrary::accept);
  }
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(titleRow);
  layout->addWidget(buttons);
  FillList();
  // Needs the rows from FillList. Selecting one fires SelectionChanged, which sets the title
  // field's state for the preselected template.
  MarkChosenTemplate();
  resize(480, 360);
}

bool CTLibrary::ChooseTemplate(QWidget* parent, CTTempLibrary& library, GuiServices& services,
                               const std::string& wizardKind, TableWizardRecords& table, SimpleWizardRecords& simple,
                               CPrzegladara& engine) {
  // The dialog keeps only a pointer to this local; exec() blocks until the dialog closes, so the
  // opener outlives its use.
  const LibraryOpener opener{wizardKind, table, simple, engine};
  CTLibrary dialog(library, services, &opener, parent);
  dialog.exec();
  return dialog.Chosen();
}

void CTLibrary::FillList() {
  list_->clear();
  const QColor background = list_->palette().color(QPalette::Base);
  for (int i = 0; i < library_.Count(); ++i) {
    new QListWidgetItem(TemplateIcon(library_.previews[i].picture, background), ToQt(library_.templateNames[i]), list_);
  }
}

void CTLibrary::MarkChosenTemplate() {
  if (RemoveMode()) return;
  // A wizard kind other than kWizardKindTable takes the simple wizard's path.
  const std::string& chosen =
      opener_->wizardKind == kWizardKindTable ? opener_->table.table.templatePath : opener_->simple.simple.templatePath;
  // An empty path ends the loop before its first step, so nothing is preselected.
  for (int i = 0; i < library_.Count() && !chosen.empty(); ++i) {
    if (library_.TemplatePagePath(i) != chosen) continue;
    list_->setCurrentRow(i);
    list_->scrollToItem(list_->item(i));
    return;
  }
}

int CTLibrary::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void CTLibrary::SelectionChanged() {
  const int index = SelectedIndex();
  if (!RemoveMode() && index >= 0 && index < library_.Count()) {
    albumTitle_->setEnabled(library_.previews[index].hasAlbumTitle);
  }
}

void CTLibrary::accept() {
  if (!RemoveMode()) {
    // An index of -1 is passed on when nothing is selected. The dialog closes whatever the
    // outcome, and ChooseTemplate learns it from Chosen(), not from the result of exec().
    chosen_ = ChooseLibraryTemplate(library_, SelectedIndex(), opener_->wizardKind, FromQt(albumTitle_->text()),
                                    opener_->table, opener_->simple, opener_->engine);
  }
  QDialog::accept();
}

void CTLibrary::RemoveSelected() {
  // A removal shifts the indices, so the rows are built again to match them.
  if (RemoveTemplateFromLibrary(library_, SelectedIndex(), services_.prompter)) FillList();
}

}  // namespace velmor
