#include "gui/CvantacorDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "album/CPrzegladara.h"
#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/Prompter.h"
#include "gui/AboutBox.h"
#include "gui/BusyScope.h"
#include "gui/CTAddTemplate.h"
#include "gui/CTBrightness.h"
#include "gui/CTColorize.h"
#include "gui/CTFindReplace.h"
#include "gui/CTLibrary.h"
#include "gui/CTOptionDialog.h"
#include "gui/CTPreview.h"
#include "gui/CTRenamerDialog.h"
#include "gui/FileChooser.h"
#include "gui/FileFilter.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "gui/JobRunner.h"
#include "gui/PictureListModel.h"
#include "gui/WebPreviewBrowser.h"
#include "gui/wizards/CTEasyContener.h"
#include "gui/wizards/CTTagWizContener.h"
#include "gui/wizards/CWizFAContener.h"
#include "imaging/ImageOrientation.h"
#include "pictures/PicturePreview.h"
#include "pictures/ThumbnailMaker.h"
#include "wizards/LibraryChoice.h"

namespace velmor {
namespace {

const char* const kProjectFilter = "Velmor Project files (*.vpf)|*.vpf||";
const char* const kAutoOrientKey = "pictures/autoOrient";

QString Icon(const char* name) { return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)); }

}  // namespace

CvantacorDlg::CvantacorDlg(GuiServices& services, Workspace& workspace, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      workspace_(workspace),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("CvantacorDlg"));
  setWindowTitle(QStringLiteral("Brenwick Velmor"));
  setWindowIcon(QIcon(Icon("velmor")));
  setAcceptDrops(true);

  model_ = new PictureListModel(workspace_.pictures, this);
  brightness_ = new CTBrightness(
      this,
      {[this](int b, int c) { LivePreviewBrightness(b, c); }, [this] { RefreshPreview(); },
       [this] { return workspace_.pictures.Current() ? workspace_.pictures.Current()->brightnessContrast : Point{}; }});
  colorize_ = new CTColorize(this, {[this](int h, int s) { LivePreviewColorize(h, s); }, [this] { RefreshPreview(); },
                                    [this](int applyTo) {
                                      ApplyOnScope(AdjustmentAction::ColorizeReset, applyTo, {});
                                      RefreshPreview();
                                    }});
  optionDialog_ = new CTOptionDialog(workspace_.thumbnailOptions, workspace_.pictures, services_,
                                     {[this] { ChooseDestinationFolder(); }, [this] { MakeThumbnails(); }}, this);
  findReplace_ = new CTFindReplace(services_, this);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  setCentralWidget(CreateCentralArea());
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLine"));
  statusBar()->addWidget(statusLabel_, 1);
  statusBar()->setSizeGripEnabled(true);

  RefreshPreview();
  resize(860, 600);
}

std::vector<QString> CvantacorDlg::ActionNames() {
  return {QStringLiteral("addPictures"),
          QStringLiteral("openProject"),
          QStringLiteral("saveProject"),
          QStringLiteral("openWizardSettings"),
          QStringLiteral("saveWizardSettings"),
          QStringLiteral("exit"),
          QStringLiteral("sendTop"),
          QStringLiteral("moveUp"),
          QStringLiteral("moveDown"),
          QStringLiteral("sendBack"),
          QStringLiteral("deleteSelected"),
          QStringLiteral("deleteAll"),
          QStringLiteral("simpleWizard"),
          QStringLiteral("tableWizard"),
          QStringLiteral("tagWizard"),
          QStringLiteral("chooseFolder"),
          QStringLiteral("thumbnailOptions"),
          QStringLiteral("makeThumbnails"),
          QStringLiteral("fileRenamer"),
          QStringLiteral("findReplace"),
          QStringLiteral("autoOrient"),
          QStringLiteral("addTemplate"),
          QStringLiteral("removeTemplate"),
          QStringLiteral("about"),
          QStringLiteral("help")};
}

QAction* CvantacorDlg::Action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

QAction* CvantacorDlg::MakeAction(const QString& name, const QString& text, const QString& icon,
                                  const QKeySequence& key, void (CvantacorDlg::*slot)()) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  if (!icon.isEmpty()) action->setIcon(QIcon(icon));
  if (!key.isEmpty()) action->setShortcut(key);
  connect(action, &QAction::triggered, this, slot);
  actions_[name] = action;
  return action;
}

void CvantacorDlg::CreateActions() {
  MakeAction(QStringLiteral("addPictures"), QStringLiteral("Add P&ictures\t Ctrl+I"), Icon("add-pictures"),
             QKeySequence(Qt::CTRL | Qt::Key_I), &CvantacorDlg::AddPictures)
      ->setToolTip(QStringLiteral("Add Pictures"));
  MakeAction(QStringLiteral("openProject"), QStringLiteral("&Open Project\t Ctrl+O"), Icon("open-project"),
             QKeySequence(Qt::CTRL | Qt::Key_O), &CvantacorDlg::OpenProject)
      ->setToolTip(QStringLiteral("Open Project"));
  MakeAction(QStringLiteral("saveProject"), QStringLiteral("&Save Project as ...\t Ctrl+S"), Icon("save-project"),
             QKeySequence(Qt::CTRL | Qt::Key_S), &CvantacorDlg::SaveProject)
      ->setToolTip(QStringLiteral("Save Project"));
  MakeAction(QStringLiteral("openWizardSettings"), QStringLiteral("Open Wizard Settings..."), {}, {},
             &CvantacorDlg::OpenWizardSettings);
  MakeAction(QStringLiteral("saveWizardSettings"), QStringLiteral("Save Wizard Settings as..."), {}, {},
             &CvantacorDlg::SaveWizardSettings);
  MakeAction(QStringLiteral("exit"), QStringLiteral("&Exit\t Ctrl+E"), Icon("exit"), QKeySequence(Qt::CTRL | Qt::Key_E),
             &CvantacorDlg::Exit);
  MakeAction(QStringLiteral("sendTop"), QStringLiteral("Send Top\t Ctrl+Alt+Arr Up"), Icon("send-top"),
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Up), &CvantacorDlg::SendTop);
  MakeAction(QStringLiteral("moveUp"), QStringLiteral("Move Up \t Ctrl+Arr Up"), Icon("move-up"),
             QKeySequence(Qt::CTRL | Qt::Key_Up), &CvantacorDlg::MoveUp);
  MakeAction(QStringLiteral("moveDown"), QStringLiteral("Move Down\t Ctrl+Arr Down"), Icon("move-down"),
             QKeySequence(Qt::CTRL | Qt::Key_Down), &CvantacorDlg::MoveDown);
  MakeAction(QStringLiteral("sendBack"), QStringLiteral("Send Back \tCtrl+Alt+Arr Down"), Icon("send-bottom"),
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Down), &CvantacorDlg::SendBack);
  MakeAction(QStringLiteral("deleteSelected"), QStringLiteral("Delete Selected Pictures\t Del"),
             Icon("delete-selected"), QKeySequence(Qt::Key_Delete), &CvantacorDlg::DeleteSelected)
      ->setToolTip(QStringLiteral("Delete Selected Images"));
  MakeAction(QStringLiteral("deleteAll"), QStringLiteral("Delete All\t Shift+Del"), Icon("delete-all"),
             QKeySequence(Qt::SHIFT | Qt::Key_Delete), &CvantacorDlg::DeleteAll)
      ->setToolTip(QStringLiteral("Delete All Images"));
  MakeAction(QStringLiteral("simpleWizard"), tr("Simple Wizard"), Icon("wizard-simple"), {},
             &CvantacorDlg::OpenSimpleWizard)
      ->setToolTip(tr("Simple Photo Album Wizard"));
  MakeAction(QStringLiteral("tableWizard"), QStringLiteral("Table Based Wizard"), Icon("table-wizard"), {},
             &CvantacorDlg::TableBasedWizard)
      ->setToolTip(QStringLiteral("Table Based Photo Album Wizard"));
  MakeAction(QStringLiteral("tagWizard"), tr("Tag Based Wizard"), Icon("wizard-tag"), {}, &CvantacorDlg::OpenTagWizard)
      ->setToolTip(tr("Tag Based Photo Album Wizard"));
  MakeAction(QStringLiteral("chooseFolder"), QStringLiteral("Choose Destination Folder\tCtrl+D"),
             Icon("destination-folder"), QKeySequence(Qt::CTRL | Qt::Key_D), &CvantacorDlg::ChooseDestinationFolder);
  MakeAction(QStringLiteral("thumbnailOptions"), QStringLiteral("Thumbnails Options\t Ctrl+T"),
             Icon("thumbnail-options"), QKeySequence(Qt::CTRL | Qt::Key_T), &CvantacorDlg::ShowThumbnailOptions)
      ->setToolTip(QStringLiteral("Thumbnail Maker"));
  MakeAction(QStringLiteral("makeThumbnails"), QStringLiteral("Make Thumbnails\t Ctrl+M"), Icon("thumbnails"),
             QKeySequence(Qt::CTRL | Qt::Key_M), &CvantacorDlg::MakeThumbnails);
  MakeAction(QStringLiteral("fileRenamer"), QStringLiteral("File Renamer"), Icon("file-renamer"), {},
             &CvantacorDlg::FileRenamer)
      ->setToolTip(QStringLiteral("File Renamer"));
  MakeAction(QStringLiteral("findReplace"), QStringLiteral("Find and Replace"), Icon("find-replace"), {},
             &CvantacorDlg::FindAndReplace);
  QAction* upright = MakeAction(QStringLiteral("autoOrient"), tr("Turn Camera Photos Upright"), {}, {},
                                &CvantacorDlg::AutoOrientToggled);
  upright->setCheckable(true);
  upright->setChecked(QSettings().value(QLatin1String(kAutoOrientKey), true).toBool());
  SetAutoOrient(upright->isChecked());
  MakeAction(QStringLiteral("addTemplate"), QStringLiteral("Add Template"), Icon("add-template"), {},
             &CvantacorDlg::AddTemplate)
      ->setToolTip(QStringLiteral("Add Template"));
  MakeAction(QStringLiteral("removeTemplate"), QStringLiteral("Remove Template"), Icon("remove-template"), {},
             &CvantacorDlg::RemoveTemplate)
      ->setToolTip(QStringLiteral("Remove Template"));
  MakeAction(QStringLiteral("about"), QStringLiteral("About"), Icon("about"), {}, &CvantacorDlg::About);
  MakeAction(QStringLiteral("help"), QStringLiteral("Help\t F1"), Icon("help"), QKeySequence(Qt::Key_F1),
             &CvantacorDlg::Help);
}

void CvantacorDlg::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->addAction(Action(QStringLiteral("addPictures")));
  file->addAction(Action(QStringLiteral("openProject")));
  file->addAction(Action(QStringLiteral("saveProject")));
  file->addSeparator();
  file->addAction(Action(QStringLiteral("openWizardSettings")));
  file->addAction(Action(QStringLiteral("saveWizardSettings")));
  file->addSeparator();
  file->addAction(Action(QStringLiteral("exit")));

  QMenu* list = menuBar()->addMenu(QStringLiteral("Picture List"));
  for (const char* name : {"sendTop", "moveUp", "moveDown", "sendBack"}) list->addAction(Action(QLatin1String(name)));
  list->addSeparator();
  list->addAction(Action(QStringLiteral("deleteSelected")));
  list->addAction(Action(QStringLiteral("deleteAll")));

  QMenu* gallery = menuBar()->addMenu(tr("Thumbnail Gallery"));
  gallery->setObjectName(QStringLiteral("galleryMenu"));
  for (const char* name : {"simpleWizard", "tableWizard", "tagWizard"}) gallery->addAction(Action(QLatin1String(name)));

  QMenu* thumbnails = menuBar()->addMenu(QStringLiteral("Thumbnails"));
  for (const char* name : {"chooseFolder", "thumbnailOptions", "makeThumbnails"}) {
    thumbnails->addAction(Action(QLatin1String(name)));
  }

  QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
  tools->addAction(Action(QStringLiteral("fileRenamer")));
  tools->addAction(Action(QStringLiteral("findReplace")));
  tools->addSeparator();
  tools->addAction(Action(QStringLiteral("autoOrient")));

  QMenu* library = menuBar()->addMenu(QStringLiteral("Template Library"));
  library->addAction(Action(QStringLiteral("addTemplate")));
  library->addAction(Action(QStringLiteral("removeTemplate")));

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(Action(QStringLiteral("about")));
  help->addSeparator();
  help->addAction(Action(QStringLiteral("help")));
}

void CvantacorDlg::CreateToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Commands"));
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(24, 24));
  bar->addAction(Action(QStringLiteral("addPictures")));
  bar->addAction(Action(QStringLiteral("openProject")));
  bar->addAction(Action(QStringLiteral("saveProject")));
  bar->addSeparator();
  bar->addAction(Action(QStringLiteral("deleteSelected")));
  bar->addAction(Action(QStringLiteral("deleteAll")));
  bar->addSeparator();
  for (const char* name : {"simpleWizard", "tableWizard", "tagWizard"}) bar->addAction(Action(QLatin1String(name)));
  bar->addAction(Action(QStringLiteral("thumbnailOptions")));
  bar->addAction(Action(QStringLiteral("fileRenamer")));
  bar->addSeparator();
  bar->addAction(Action(QStringLiteral("addTemplate")));
  bar->addAction(Action(QStringLiteral("removeTemplate")));
}

QToolButton* CvantacorDlg::MakeButton(const QString& name, const QString& icon, const QString& tooltip,
                                      std::function<void()> onClick) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setIcon(QIcon(icon));
  button->setIconSize(QSize(24, 24));
  button->setToolTip(QStringLiteral("<b>%1</b>").arg(tooltip.toHtmlEscaped()));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, std::move(onClick));
  return button;
}

QWidget* CvantacorDlg::CreateCentralArea() {
  auto* area = new QWidget(this);
  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(10, 8, 10, 4);
  layout->setSpacing(10);
  layout->addWidget(CreateListArea(), 1);
  auto* right = new QVBoxLayout;
  right->addWidget(CreatePreviewArea());
  right->addWidget(CreateActionButtons());
  right->addStretch();
  layout->addLayout(right);
  return area;
}

QWidget* CvantacorDlg::CreateListArea() {
  auto* area = new QWidget(this);
  listView_ = new QTreeView(area);
  listView_->setObjectName(QStringLiteral("pictureList"));
  listView_->setModel(model_);
  listView_->setRootIsDecorated(false);
  listView_->setUniformRowHeights(true);
  listView_->setIconSize(QSize(kListThumbnailSize, kListThumbnailSize));
  listView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView_->setAllColumnsShowFocus(true);
  listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listView_->header()->setStretchLastSection(true);
  listView_->header()->setSectionsClickable(false);
  listView_->setMinimumWidth(280);
  connect(listView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CvantacorDlg::SelectionChanged);

  auto* moves = new QVBoxLayout;
  moves->setSpacing(4);
  moves->addStretch();
  moves->addWidget(MakeButton(QStringLiteral("buttonSendTop"), Icon("send-top"), QStringLiteral("Send Top"),
                              [this] { MoveSelected(MoveKind::SendTop, true); }));
  moves->addWidget(MakeButton(QStringLiteral("buttonMoveUp"), Icon("move-up"), QStringLiteral("Move Up"),
                              [this] { MoveSelected(MoveKind::MoveUp, true); }));
  moves->addWidget(MakeButton(QStringLiteral("buttonMoveDown"), Icon("move-down"), QStringLiteral("Move Down"),
                              [this] { MoveSelected(MoveKind::MoveDown, true); }));
  moves->addWidget(MakeButton(QStringLiteral("buttonSendBottom"), Icon("send-bottom"), QStringLiteral("Send bottom"),
                              [this] { MoveSelected(MoveKind::SendBack, true); }));
  moves->addStretch();

  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(listView_, 1);
  layout->addLayout(moves);
  return area;
}

QWidget* CvantacorDlg::CreatePreviewArea() {
  auto* group = new QGroupBox(QStringLiteral("Picture preview"), this);
  preview_ = new CTPreview(group);
  showPreviewBox_ = new QCheckBox(QStringLiteral("show preview"), group);
  showPreviewBox_->setObjectName(QStringLiteral("showPreview"));
  showPreviewBox_->setChecked(showPreview_);
  showPreviewBox_->setFocusPolicy(Qt::NoFocus);
  connect(showPreviewBox_, &QCheckBox::toggled, this, &CvantacorDlg::ShowPreviewToggled);
  sizeLabel_ = new QLabel(QStringLiteral("Size : "), group);
  sizeLabel_->setObjectName(QStringLiteral("sizeText"));

  auto* layout = new QVBoxLayout(group);
  layout->addWidget(preview_, 0, Qt::AlignHCenter);
  auto* row = new QHBoxLayout;
  row->addWidget(showPreviewBox_);
  row->addStretch();
  row->addWidget(sizeLabel_);
  layout->addLayout(row);
  return group;
}

QWidget* CvantacorDlg::CreateActionButtons() {
  auto* group = new QGroupBox(QStringLiteral("Actions"), this);
  auto* layout = new QHBoxLayout(group);
  layout->setSpacing(2);
  layout->addWidget(MakeButton(QStringLiteral("buttonBrightness"), Icon("brightness"),
                               QStringLiteral("Brightness and Contrast"), [this] { BrightnessContrast(); }));
  layout->addWidget(MakeButton(QStringLiteral("buttonRotateCw"), Icon("rotate-cw"), QStringLiteral("Rotate 90 CW"),
                               [this] { Rotate(90); }));
  layout->addWidget(MakeButton(QStringLiteral("buttonRotateCcw"), Icon("rotate-ccw"), QStringLiteral("Rotate 90 CCW"),
                               [this] { Rotate(-90); }));
  layout->addWidget(MakeButton(QStringLiteral("buttonColorize"), Icon("colorize"), QStringLiteral("Colorize"),
                               [this] { Colorize(); }));
  layout->addWidget(MakeButton(QStringLiteral("buttonRepair"), Icon("repair"), QStringLiteral("Repair"),
                               [this] { ApplyToSelection(AdjustmentAction::Repair); }));
  layout->addWidget(MakeButton(QStringLiteral("buttonSharpen"), Icon("sharpen"), QStringLiteral("Sharpen"),
                               [this] { ApplyToSelection(AdjustmentAction::Sharpen); }));
  layout->addWidget(MakeButton(QStringLiteral("buttonBack"), Icon("back"), QStringLiteral("Back to orginal"),
                               [this] { ApplyToSelection(AdjustmentAction::Back); }));
  return group;
}

QString CvantacorDlg::SizeText() const { return sizeLabel_->text(); }

QString CvantacorDlg::StatusText() const { return statusLabel_->text(); }

// ---- Picture list ----

std::vector<int> CvantacorDlg::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : listView_->selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void CvantacorDlg::SelectRows(const std::vector<int>& rows) {
  QItemSelection selection;
  for (int row : rows) selection.select(model_->index(row, 0), model_->index(row, 0));
  QItemSelectionModel* selectionModel = listView_->selectionModel();
  if (!rows.empty()) selectionModel->setCurrentIndex(model_->index(rows.back(), 0), QItemSelectionModel::NoUpdate);
  selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CvantacorDlg::ShowSelection(const std::vector<int>& rows, int focusRow) {
  trackingSelection_ = false;
  QItemSelection selection;
  for (int row : rows) selection.select(model_->index(row, 0), model_->index(row, 0));
  QItemSelectionModel* selectionModel = listView_->selectionModel();
  selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (focusRow >= 0) selectionModel->setCurrentIndex(model_->index(focusRow, 0), QItemSelectionModel::NoUpdate);
  trackingSelection_ = true;
}

void CvantacorDlg::SelectionChanged() {
  if (!trackingSelection_) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) {
    workspace_.pictures.currentIndex = -1;
  } else {
    const int focus = listView_->selectionModel()->currentIndex().row();
    const bool focusSelected = std::find(rows.begin(), rows.end(), focus) != rows.end();
    const bool currentSelected = std::find(rows.begin(), rows.end(), workspace_.pictures.currentIndex) != rows.end();
    if (focusSelected) {
      if (focus == workspace_.pictures.currentIndex) return;
      workspace_.pictures.currentIndex = focus;
    } else if (!currentSelected) {
      workspace_.pictures.currentIndex = rows.front();
    } else {
      return;
    }
  }
  ShowPictureStatus(workspace_.pictures.currentIndex);
  RefreshPreview();
}

void CvantacorDlg::AddPictures() {
  const std::vector<std::string> paths = services_.files.OpenFiles(
      "Add Pictures",
      ChooserFilter(PictureFilterPairs({kFormatJpeg, kFormatTiff, kFormatPng, kFormatGif, kFormatBmp})));
  AddPictureFiles(paths);
}

void CvantacorDlg::AddDroppedFiles(const std::vector<std::string>& paths) { AddPictureFiles(paths); }

void CvantacorDlg::AddPictureFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // The pictures are decoded on worker threads while this window keeps painting; the list
  // takes the entries, in the order given, at the end.
  std::vector<PictureEntry> entries;
  if (paths.size() > 1) {
    RunJob(this, tr("Adding pictures"), [&](JobControl& job) { entries = PictureList::PrepareEntries(paths, &job); });
    // The keys go to this window again, as before the progress window took them.
    activateWindow();
    BusyScope::KeepPainting();
  } else {
    BusyScope busy;
    entries = PictureList::PrepareEntries(paths);
  }
  if (workspace_.pictures.AppendEntries(std::move(entries)) > 0) model_->EntriesAppended();
  RefreshPreview();
}

void CvantacorDlg::DeleteSelected() {
  if (!workspace_.pictures.DeleteSelected(SelectedRows(), services_.prompter)) return;
  model_->EntriesRearranged();
  if (!workspace_.pictures.Empty()) ShowSelection({workspace_.pictures.currentIndex}, workspace_.pictures.currentIndex);
  ShowPictureStatus(workspace_.pictures.currentIndex);
  RefreshPreview();
}

void CvantacorDlg::DeleteAll() {
  if (!workspace_.pictures.DeleteAll(services_.prompter)) return;
  model_->EntriesReplaced();
  ShowPictureStatus(workspace_.pictures.currentIndex);
  RefreshPreview();
}

void CvantacorDlg::MoveSelected(MoveKind kind, bool fromButton) {
  const int scroll = listView_->verticalScrollBar()->value();
  const MoveOutcome outcome = workspace_.pictures.Move(kind, SelectedRows());
  model_->EntriesRearranged();
  listView_->verticalScrollBar()->setValue(scroll);
  ShowSelection(outcome.selectedRows, outcome.focusRow);
  if (kind == MoveKind::SendTop && !workspace_.pictures.Empty()) listView_->scrollTo(model_->index(0, 0));
  if (kind == MoveKind::SendBack && !workspace_.pictures.Empty())
    listView_->scrollTo(model_->index(workspace_.pictures.Count() - 1, 0));
  if (fromButton && !outcome.selectedRows.empty()) listView_->scrollTo(model_->index(outcome.selectedRows.front(), 0));
  if (!outcome.selectedRows.empty()) ShowPictureStatus(workspace_.pictures.currentIndex);
  RefreshPreview();
}

// ---- Preview and adjustments ----

void CvantacorDlg::RefreshPreview() {
  const PreviewView view = velmor::RefreshPreview(workspace_.pictures, showPreview_);
  preview_->SetPane(ToQImage(view.pane));
  sizeLabel_->setText(ToQt(view.sizeText));
}

void CvantacorDlg::ShowPictureStatus(int index) {
  statusLabel_->setText(ToQt(PictureStatusText(workspace_.pictures, index)));
}

void CvantacorDlg::LivePreviewBrightness(int brightness, int contrast) {
  preview_->SetPane(ToQImage(velmor::LivePreviewBrightness(workspace_.pictures, showPreview_, brightness, contrast)));
}

void CvantacorDlg::LivePreviewColorize(int hue, int saturation) {
  preview_->SetPane(ToQImage(velmor::LivePreviewColorize(workspace_.pictures, showPreview_, hue, saturation)));
}

void CvantacorDlg::ShowPreviewToggled(bool on) {
  showPreview_ = on;
  RefreshPreview();
}

void CvantacorDlg::ApplyOnScope(AdjustmentAction action, int applyTo, const ActionValues& values) {
  if (applyTo == 1) {
    if (const auto status = velmor::ApplyToSelection(workspace_.pictures, action, SelectedRows(), values)) {
      statusLabel_->setText(ToQt(*status));
    }
  } else if (applyTo == 2) {
    ApplyToAll(workspace_.pictures, action, values);
  } else {
    PerformAction(workspace_.pictures, action, workspace_.pictures.currentIndex, values);
  }
}

void CvantacorDlg::BrightnessContrast() {
  RunAdjustment(*brightness_, AdjustmentAction::Brightness, &ActionValues::brightness, &ActionValues::contrast);
}

void CvantacorDlg::RunAdjustment(AdjustmentDialog& dialog, AdjustmentAction action, int ActionValues::*first,
                                 int ActionValues::*second) {
  const PictureEntry* current = workspace_.pictures.Current();
  if (!current) return;
  const ActionValues start = StartValues(*current);
  dialog.SetPair({start.*first, start.*second});
  if (dialog.exec() == QDialog::Accepted) {
    const Point chosen = dialog.Pair();
    ActionValues values;
    values.*first = chosen.x;
    values.*second = chosen.y;
    ApplyOnScope(action, dialog.applyTo, values);
  }
  // Also after Cancel, so that the pane no longer shows the trial values.
  RefreshPreview();
}

void CvantacorDlg::Rotate(int degrees) {
  if (!RotateCurrent(workspace_.pictures, degrees)) return;
  ShowPictureStatus(workspace_.pictures.currentIndex);
  RefreshPreview();
}

void CvantacorDlg::Colorize() {
  RunAdjustment(*colorize_, AdjustmentAction::Colorize, &ActionValues::hue, &ActionValues::saturation);
}

void CvantacorDlg::ApplyToSelection(AdjustmentAction action) {
  if (const auto status = velmor::ApplyToSelection(workspace_.pictures, action, SelectedRows())) {
    statusLabel_->setText(ToQt(*status));
  }
  RefreshPreview();
}

// ---- Projects ----

void CvantacorDlg::OpenProject() {
  const std::string path = services_.files.OpenFile("Open Project", ChooserFilter(kProjectFilter));
  if (path.empty()) return;
  bool opened = false;
  {
    BusyScope busy;
    opened = workspace_.project.OpenProject(path, services_.prompter);
  }
  if (!opened) return;
  model_->EntriesReplaced();
  ShowPictureStatus(workspace_.pictures.currentIndex);
  RefreshPreview();
}

void CvantacorDlg::SaveProject() {
  const std::string path =
      services_.files.SaveFile("Save Project as ...", ChooserFilter(kProjectFilter), kProjectExtension);
  if (path.empty()) return;
  BusyScope busy;
  workspace_.project.SaveProject(path, services_.prompter);
}

// ---- Wizard settings ----

void CvantacorDlg::OpenWizardSettings() {
  const std::string path = services_.files.OpenFile("Open Wizard Settings", ChooserFilter(kWizardSettingsFilter));
  if (!path.empty()) workspace_.wizardSettings.LoadWizardSettings(path, services_.prompter);
}

void CvantacorDlg::SaveWizardSettings() {
  const std::string path =
      services_.files.SaveFile("Save Wizard Settings", ChooserFilter(kWizardSettingsFilter), kWizardSettingsExtension);
  if (!path.empty()) workspace_.wizardSettings.SaveWizardSettings(path, services_.prompter);
}

// ---- Album wizards ----

void CvantacorDlg::ShowWizardTemplate(const std::string& templatePath) {
  if (templatePath.empty()) {
    workspace_.Engine().ShowStartPage();
  } else {
    workspace_.Engine().NavigatePreview(templatePath);
  }
}

WizardLinks CvantacorDlg::LinksForWizards(const char* wizardKind) {
  auto chooseFromLibrary = [this, wizardKind](QWidget* parent) {
    return CTLibrary::ChooseTemplate(parent, workspace_.library, services_, wizardKind, workspace_.tableWizard,
                                     workspace_.simpleWizard, workspace_.Engine());
  };
  return {chooseFromLibrary, openUrl_, &workspace_.Browser()};
}

void CvantacorDlg::TableBasedWizard() {
  ShowWizardTemplate(workspace_.tableWizard.table.templatePath);
  CWizFAContener wizard(workspace_.tableWizard, workspace_.pictures, workspace_.Engine(), services_,
                        LinksForWizards(kWizardKindTable), this);
  wizard.exec();
}

void CvantacorDlg::OpenSimpleWizard() {
  ShowWizardTemplate(workspace_.simpleWizard.simple.templatePath);
  CTEasyContener wizard(workspace_.simpleWizard, workspace_.pictures, workspace_.Engine(), services_,
                        LinksForWizards(kWizardKindEasy), this);
  wizard.exec();
}

void CvantacorDlg::OpenTagWizard() {
  ShowWizardTemplate(workspace_.tagWizard.tagTemplate.templatePath);
  CTTagWizContener wizard(workspace_.tagWizard, workspace_.pictures, workspace_.Engine(), services_,
                          {{}, openUrl_, &workspace_.Browser()}, this);
  wizard.exec();
}

// ---- Thumbnails ----

void CvantacorDlg::ChooseDestinationFolder() {
  const std::string chosen = services_.files.ChooseFolder(kChooseFolderTitle);
  if (!chosen.empty()) workspace_.thumbnailFolder = chosen;
}

void CvantacorDlg::ShowThumbnailOptions() { optionDialog_->exec(); }

void CvantacorDlg::MakeThumbnails() {
  std::vector<ItemFailure> failures;
  RunJob(this, tr("Making thumbnails"), [this, &failures](JobControl& job) {
    velmor::MakeThumbnails(workspace_.pictures, workspace_.thumbnailOptions, workspace_.thumbnailFolder,
                           services_.prompter, job);
    failures = job.Failures();
  });
  TellFailures(services_.prompter, failures, "pictures could not be made");
}

// ---- Template library ----

void CvantacorDlg::AddTemplate() {
  CTAddTemplate dialog(workspace_.library, services_, workspace_.Engine(), workspace_.Browser(), this);
  dialog.exec();
}

void CvantacorDlg::RemoveTemplate() {
  CTLibrary dialog(workspace_.library, services_, nullptr, this);
  dialog.exec();
}

// ---- Tools and help ----

void CvantacorDlg::FileRenamer() {
  CTRenamerDialog renamer(workspace_.renamerPattern, CTRenamerDialog::Role::FileRenamer, services_, this);
  renamer.exec();
}

void CvantacorDlg::Exit() { close(); }

void CvantacorDlg::FindAndReplace() { findReplace_->exec(); }

void CvantacorDlg::AutoOrientToggled() {
  const bool on = Action(QStringLiteral("autoOrient"))->isChecked();
  SetAutoOrient(on);
  QSettings().setValue(QLatin1String(kAutoOrientKey), on);
  RefreshPreview();
}

void CvantacorDlg::About() {
  AboutBox about(this);
  about.exec();
}

void CvantacorDlg::Help() {
  const std::string page = ProgramFolder() + "help/index.html";
  if (!openUrl_(QUrl::fromLocalFile(ToQt(page)))) {
    services_.prompter.tell("The help page could not be opened: " + page, "", PromptIcon::Error);
  }
}

// ---- Window events ----

void CvantacorDlg::closeEvent(QCloseEvent* event) {
  // A batch in progress finishes first; Exit and the close box work again afterwards.
  if (BusyScope::Active()) {
    event->ignore();
    return;
  }
  event->accept();
}

void CvantacorDlg::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) {
    event->acceptProposedAction();
  }
}

void CvantacorDlg::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.push_back(FromQt(url.toLocalFile()));
  }
  event->acceptProposedAction();
  AddDroppedFiles(paths);
}

}  // namespace velmor
