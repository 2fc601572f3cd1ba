/*
 * Collects a list of files and two texts, then replaces one text by the other in those files. The
 * rows of the list are the only store of the paths: AddFiles() and DeleteFiles() edit the rows,
 * and Files() reads them back when Replace() starts. The work runs as a job, with its messages
 * held back until it has ended and its failures reported last. Replace() does not close the
 * dialog, so another replacement can follow.
 */
#include "gui/CTFindReplace.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/HeldMessages.h"
#include "gui/BusyScope.h"
#include "gui/FileChooser.h"
#include "gui/FileFilter.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/JobRunner.h"
#include "tools/FindReplace.h"

namespace velmor {
namespace {

// Labels and patterns alternate between single bars, and a double bar ends the list.
// ChooserFilter() turns this into the form the file chooser takes.
const char* const kFileFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Rtf Files (*.rtf)|*.rtf|Html Files (*.html)|*.html|"
    "Htm Files (*.htm)|*.htm|Php Files (*.php)|*.php|Jsp Files (*.jsp)|*.jsp|Asp Files (*.asp)|*.asp||";
constexpr int kFileColumnWidth = 200;

}  // namespace

CTFindReplace::CTFindReplace(GuiServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      files_(new QTreeWidget(this)),
      find_(new QLineEdit(this)),
      replace_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("findReplaceDialog"));
  setWindowTitle(tr("Find and Replace"));
  files_->setObjectName(QStringLiteral("fileList"));
  files_->setHeaderLabels({tr("File Name")});
  // A stretched last column would be tied to the width of the view; without it the column can grow
  // wider, and long paths scroll.
  files_->header()->setStretchLastSection(false);
  files_->setColumnWidth(0, kFileColumnWidth);
  files_->setRootIsDecorated(false);
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  files_->setMinimumSize(420, 220);
  find_->setObjectName(QStringLiteral("findEdit"));
  replace_->setObjectName(QStringLiteral("replaceEdit"));

  auto* add = new QPushButton(tr("Add Files"), this);
  auto* remove = new QPushButton(tr("Delete Files"), this);
  add->setObjectName(QStringLiteral("addFilesButton"));
  remove->setObjectName(QStringLiteral("deleteFilesButton"));
  // Keeps Enter in the text fields for OK instead of one of these buttons.
  for (QPushButton* button : {add, remove}) button->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, &CTFindReplace::AddFiles);
  connect(remove, &QPushButton::clicked, this, &CTFindReplace::DeleteFiles);

  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(add);
  fileButtons->addWidget(remove);
  fileButtons->addStretch();

  auto* grid = new QGridLayout;
  grid->addWidget(files_, 0, 0);
  grid->addLayout(fileButtons, 0, 1);
  auto* texts = new QVBoxLayout;
  texts->addWidget(new QLabel(tr("Find :"), this));
  texts->addWidget(find_);
  texts->addWidget(new QLabel(tr("Replace :"), this));
  texts->addWidget(replace_);
  grid->addLayout(texts, 1, 0, 1, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CTFindReplace::Replace);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

QStringList CTFindReplace::Files() const {
  QStringList paths;
  // The visible text is the path itself, so shortening it for display would break the replacement.
  for (int i = 0; i < files_->topLevelItemCount(); ++i) paths << files_->topLevelItem(i)->text(0);
  return paths;
}

void CTFindReplace::AddFiles() {
  for (const std::string& path : services_.files.OpenFiles(FromQt(tr("Add Files")), ChooserFilter(kFileFilter))) {
    if (path.empty()) continue;
    // Passing files_ as the parent appends the row to the list, which then owns it.
    auto* item = new QTreeWidgetItem(files_, {ToQt(path)});
    item->setToolTip(0, ToQt(path));
  }
  // Whole paths: the column grows to the longest one and the list scrolls sideways.
  files_->resizeColumnToContents(0);
  // The column never gets narrower than 200, even when the list holds only short paths.
  files_->setColumnWidth(0, std::max(files_->columnWidth(0), kFileColumnWidth));
}

// Deleting an item also takes it out of the tree. selectedItems() returns a list of its own, so
// the loop is not disturbed as rows disappear.
void CTFindReplace::DeleteFiles() { qDeleteAll(files_->selectedItems()); }

void CTFindReplace::Replace() {
  std::vector<std::string> paths;
  for (const QString& path : Files()) paths.push_back(FromQt(path));
  const std::string findText = FromQt(find_->text());
  // With nothing to find or no files, OK does nothing and the dialog stays open. An empty
  // replacement is allowed and deletes the text that was found.
  if (findText.empty() || paths.empty()) return;
  const std::string replaceText = FromQt(replace_->text());
  std::vector<ItemFailure> failures;
  // Takes the job's messages in place of the real prompter, so that no message box opens in the
  // middle of the work.
  HeldMessages messages(services_.prompter);
  RunJob(this, tr("Replacing text"), [&](JobControl& job) {
    FindAndReplace(paths, findText, replaceText, messages, &job);
    // The job object is at hand only inside this function, so its failures are copied out. The
    // lines after RunJob() rely on the work having ended when it returns.
    failures = job.Failures();
  });
  // Released before the failures are told, so the user reads the messages of the run first and the
  // list of failed files after them.
  messages.Release();
  TellFailures(services_.prompter, failures, FromQt(tr("files could not be read or written")));
}

void CTFindReplace::reject() {
  // Ignores Cancel, Escape and the close button during busy work, since closing would end the
  // dialog under a running Replace().
  if (BusyScope::Active()) return;
  QDialog::reject();
}

}  // namespace velmor
