/*
 * Joins the picture list, its preview and the window's commands around one shared Workspace. A
 * command that alters the list changes the workspace first, then tells the list model, records the
 * change, sets the selection and redraws through ShowCurrentPicture. Selection changes flow the
 * other way, from the view into the list's current index. A reader fills in added entries behind
 * the window and reports them by row through signals. The adjustment dialogs draw trial values
 * into the pane through callbacks, and what OK confirms is then applied to the current, the
 * selected or all pictures.
 */
#include "gui/CvantacorDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

#include "core/FolderListing.h"
#include "core/JobControl.h"
#include "core/Prompter.h"
#include "gui/AboutBox.h"
#include "gui/BusyScope.h"
#include "gui/CTBrightness.h"
#include "gui/CTColorize.h"
#include "gui/CTFindReplace.h"
#include "gui/CTOptionDialog.h"
#include "gui/CTPreview.h"
#include "gui/CTRenamerDialog.h"
#include "gui/EngineText.h"
#include "gui/FileChooser.h"
#include "gui/FileFilter.h"
#include "gui/GuiResources.h"
#include "gui/GuiServices.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "gui/JobRunner.h"
#include "gui/PictureListModel.h"
#include "gui/PicturePanels.h"
#include "gui/SessionSettings.h"
#include "imaging/ColourManagement.h"
#include "imaging/ImageOrientation.h"
#include "imaging/WrittenMetadata.h"
#include "pictures/FolderPictures.h"
#include "pictures/PictureOrder.h"
#include "pictures/ThumbnailMaker.h"

namespace velmor {
namespace {

// The choices are stored between runs under these names; with a name changed, the stored choice is
// no longer found and the default applies.
const char* const kAutoOrientKey = "pictures/autoOrient";
const char* const kColourManagementKey = "pictures/colourManagement";
const char* const kWrittenMetadataKey = "pictures/writtenMetadata";

// The actions choosing what written pictures keep of the photos' metadata, by choice.
const std::pair<const char*, MetadataChoice> kMetadataActions[] = {{"keepCredit", MetadataChoice::Credit},
                                                                   {"keepAllMetadata", MetadataChoice::All},
                                                                   {"keepNoMetadata", MetadataChoice::None}};

}  // namespace

const char* const CvantacorDlg::kGeometryKey = "mainWindow/geometry";

// The order of the body matters. The model has to exist before the panels that show it, the
// actions before the menus and toolbar that look them up by name, and the panels and status labels
// before FollowReading and ShowCurrentPicture write to them.
CvantacorDlg::CvantacorDlg(GuiServices& services, Workspace& workspace, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      workspace_(workspace),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      projects_(services, workspace, this),
      albums_(services, workspace, this, openUrl_) {
  setObjectName(QStringLiteral("CvantacorDlg"));
  setWindowTitle(tr("Brenwick Velmor"));
  setWindowIcon(QIcon(IconResource("velmor")));
  setAcceptDrops(true);

  // A folder the workspace already has wins over the remembered one.
  if (workspace_.thumbnailFolder.empty()) workspace_.thumbnailFolder = LastThumbnailFolder();
  model_ = new PictureListModel(workspace_.pictures, this);
  // The dialog is kept for later openings while the current picture changes, so its callbacks look
  // the picture up at each call instead of holding an entry. Without a current picture the last
  // one answers with a default pair.
  brightness_ = new CTBrightness(
      this,
      {[this](int b, int c) { LivePreviewBrightness(b, c); }, [this] { RefreshPreview(); },
       [this] { return workspace_.pictures.Current() ? workspace_.pictures.Current()->brightnessContrast : Point{}; }});
  // The third callback applies the reset to the chosen scope directly, without passing through
  // RunAdjustment, so it has to redraw by itself.
  colorize_ = new CTColorize(this, {[this](int h, int s) { LivePreviewColorize(h, s); }, [this] { RefreshPreview(); },
                                    [this](int applyTo) {
                                      ApplyOnScope(AdjustmentAction::ColorizeReset, applyTo, {});
                                      ShowCurrentPicture();
                                    }});
  optionDialog_ = new CTOptionDialog(workspace_.thumbnailOptions, workspace_.pictures, services_,
                                     {[this] { ChooseDestinationFolder(); }, [this] { MakeThumbnails(); },
                                      [this] { return workspace_.thumbnailFolder; }},
                                     this);
  findReplace_ = new CTFindReplace(services_, this);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  setCentralWidget(CreatePanels());
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLine"));
  statusBar()->addWidget(statusLabel_, 1);
  readingLabel_ = new QLabel(this);
  readingLabel_->setObjectName(QStringLiteral("readingStatus"));
  statusBar()->addPermanentWidget(readingLabel_);
  statusBar()->setSizeGripEnabled(true);
  FollowReading();

  ShowCurrentPicture();
  RestorePlacement();
}

// Names the commands that CreateActions adds, in the same order. The list is kept by hand, so a
// new command has to be entered in both places.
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
          QStringLiteral("sortByDate"),
          QStringLiteral("sortByName"),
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
          QStringLiteral("colourManagement"),
          QStringLiteral("keepCredit"),
          QStringLiteral("keepAllMetadata"),
          QStringLiteral("keepNoMetadata"),
          QStringLiteral("addTemplate"),
          QStringLiteral("removeTemplate"),
          QStringLiteral("about"),
          QStringLiteral("help")};
}

void CvantacorDlg::CreateActions() {
  // `on` and `album` turn a member function without arguments into the plain closure that
  // CommandSpec::run takes, one calling this window and the other `albums_`.
  const auto on = [this](void (CvantacorDlg::*slot)()) { return [this, slot] { (this->*slot)(); }; };
  const auto album = [this](void (AlbumCommands::*command)()) { return [this, command] { (albums_.*command)(); }; };
  const auto add = [this](const char* name, const QString& text, const char* icon, QList<QKeySequence> keys,
                          const QString& toolTip, std::function<void()> run) {
    commands_.Add({name, text, icon, std::move(keys), toolTip, std::move(run)});
  };
  add("addPictures", tr("Add P&ictures"), "add-pictures", {Qt::CTRL | Qt::Key_I}, tr("Add Pictures"),
      on(&CvantacorDlg::AddPictures));
  add("openProject", tr("&Open Project"), "open-project", {Qt::CTRL | Qt::Key_O}, tr("Open Project"),
      on(&CvantacorDlg::OpenProject));
  add("saveProject", tr("&Save Project as ..."), "save-project", {Qt::CTRL | Qt::Key_S}, tr("Save Project"),
      on(&CvantacorDlg::SaveProject));
  add("openWizardSettings", tr("Open &Wizard Settings..."), nullptr, {}, {}, album(&AlbumCommands::OpenWizardSettings));
  add("saveWizardSettings", tr("Save Wizard Settings &as..."), nullptr, {}, {},
      album(&AlbumCommands::SaveWizardSettings));
  add("exit", tr("&Exit"), "exit", {Qt::CTRL | Qt::Key_E}, {}, on(&CvantacorDlg::Exit));
  // Desktops take Ctrl+Alt+Up and Ctrl+Alt+Down for themselves; Ctrl+Home and Ctrl+End
  // reach the window everywhere.
  add("sendTop", tr("Send &Top"), "send-top", {Qt::CTRL | Qt::ALT | Qt::Key_Up, Qt::CTRL | Qt::Key_Home}, {},
      on(&CvantacorDlg::SendTop));
  add("moveUp", tr("Move &Up"), "move-up", {Qt::CTRL | Qt::Key_Up}, {}, on(&CvantacorDlg::MoveUp));
  add("moveDown", tr("Move &Down"), "move-down", {Qt::CTRL | Qt::Key_Down}, {}, on(&CvantacorDlg::MoveDown));
  add("sendBack", tr("Send &Back"), "send-bottom", {Qt::CTRL | Qt::ALT | Qt::Key_Down, Qt::CTRL | Qt::Key_End}, {},
      on(&CvantacorDlg::SendBack));
  add("sortByDate", tr("Sort by Date Ta&ken"), nullptr, {}, {}, [this] { SortList(PictureOrder::DateTaken); });
  add("sortByName", tr("Sort by &Name"), nullptr, {}, {}, [this] { SortList(PictureOrder::Name); });
  add("deleteSelected", tr("De&lete Selected Pictures"), "delete-selected", {Qt::Key_Delete},
      tr("Delete Selected Images"), on(&CvantacorDlg::DeleteSelected));
  add("deleteAll", tr("Delete &All"), "delete-all", {Qt::SHIFT | Qt::Key_Delete}, tr("Delete All Images"),
      on(&CvantacorDlg::DeleteAll));
  add("simpleWizard", tr("&Simple Wizard"), "wizard-simple", {}, tr("Simple Photo Album Wizard"),
      album(&AlbumCommands::SimpleWizard));
  add("tableWizard", tr("&Table Based Wizard"), "table-wizard", {}, tr("Table Based Photo Album Wizard"),
      album(&AlbumCommands::TableBasedWizard));
  add("tagWizard", tr("T&ag Based Wizard"), "wizard-tag", {}, tr("Tag Based Photo Album Wizard"),
      album(&AlbumCommands::TagWizard));
  add("chooseFolder", tr("&Choose Destination Folder"), "destination-folder", {Qt::CTRL | Qt::Key_D}, {},
      on(&CvantacorDlg::ChooseDestinationFolder));
  add("thumbnailOptions", tr("Thumbnails &Options"), "thumbnail-options", {Qt::CTRL | Qt::Key_T}, tr("Thumbnail Maker"),
      on(&CvantacorDlg::ShowThumbnailOptions));
  add("makeThumbnails", tr("&Make Thumbnails"), "thumbnails", {Qt::CTRL | Qt::Key_M}, {},
      on(&CvantacorDlg::MakeThumbnails));
  add("fileRenamer", tr("File &Renamer"), "file-renamer", {}, tr("File Renamer"), on(&CvantacorDlg::FileRenamer));
  add("findReplace", tr("&Find and Replace"), "find-replace", {}, {}, on(&CvantacorDlg::FindAndReplace));
  add("autoOrient", tr("Turn Camera Photos &Upright"), nullptr, {}, {}, on(&CvantacorDlg::AutoOrientToggled));
  add("colourManagement", tr("Use Photos' &Colour Profiles"), nullptr, {}, {},
      on(&CvantacorDlg::ColourManagementToggled));
  add("keepCredit", tr("&Credit, Caption and Date Taken"), nullptr, {}, {}, on(&CvantacorDlg::MetadataChosen));
  add("keepAllMetadata", tr("&All, Location Included"), nullptr, {}, {}, on(&CvantacorDlg::MetadataChosen));
  add("keepNoMetadata", tr("&None"), nullptr, {}, {}, on(&CvantacorDlg::MetadataChosen));
  add("addTemplate", tr("&Add Template"), "add-template", {}, tr("Add Template"), album(&AlbumCommands::AddTemplate));
  add("removeTemplate", tr("&Remove Template"), "remove-template", {}, tr("Remove Template"),
      album(&AlbumCommands::RemoveTemplate));
  add("about", tr("&About"), "about", {}, {}, on(&CvantacorDlg::About));
  add("help", tr("&Help"), "help", {Qt::Key_F1}, {}, on(&CvantacorDlg::Help));

  // A check mark set from code emits toggled but not triggered, and the commands hang on
  // triggered. The stored choice therefore has to be passed on here, or it would take effect only
  // after the user's first click.
  SetAutoOrient(MakeKeptToggle(QStringLiteral("autoOrient"), kAutoOrientKey));
  SetColourManagement(MakeKeptToggle(QStringLiteral("colourManagement"), kColourManagementKey));
  MakeMetadataChoices();
}

void CvantacorDlg::MakeMetadataChoices() {
  // An action group is exclusive by default: choosing one entry clears the others, and clicking
  // the checked one leaves it checked. MetadataChosen relies on this to find a single checked
  // action.
  auto* group = new QActionGroup(this);
  const std::string kept = FromQt(QSettings().value(QLatin1String(kWrittenMetadataKey)).toString());
  // A first run, or a stored word that is not recognized, falls back to Credit.
  const MetadataChoice choice = MetadataChoiceOf(kept).value_or(MetadataChoice::Credit);
  for (const auto& [name, value] : kMetadataActions) {
    QAction* action = Action(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(value == choice);
    group->addAction(action);
  }
  SetWrittenMetadata(choice);
}

bool CvantacorDlg::MakeKeptToggle(const QString& name, const char* key) {
  QAction* toggle = Action(name);
  toggle->setCheckable(true);
  // Without a stored value the toggle starts switched on.
  toggle->setChecked(QSettings().value(QLatin1String(key), true).toBool());
  return toggle->isChecked();
}

void CvantacorDlg::CreateMenus() {
  QMenuBar* bar = menuBar();
  commands_.AddMenu(
      bar, tr("&File"),
      {"addPictures", "openProject", "saveProject", "-", "openWizardSettings", "saveWizardSettings", "-", "exit"});
  commands_.AddMenu(bar, tr("&Picture List"),
                    {"sendTop", "moveUp", "moveDown", "sendBack", "-", "sortByDate", "sortByName", "-",
                     "deleteSelected", "deleteAll"});
  commands_.AddMenu(bar, tr("Thumbnail &Gallery"), {"simpleWizard", "tableWizard", "tagWizard"})
      ->setObjectName(QStringLiteral("galleryMenu"));
  commands_.AddMenu(bar, tr("&Thumbnails"), {"chooseFolder", "thumbnailOptions", "makeThumbnails"});
  QMenu* tools =
      commands_.AddMenu(bar, tr("T&ools"), {"fileRenamer", "findReplace", "-", "autoOrient", "colourManagement"});
  QMenu* metadata = tools->addMenu(tr("&Metadata of Written Pictures"));
  metadata->setObjectName(QStringLiteral("metadataMenu"));
  // The submenu shows the same action objects that the exclusive group holds, so its marks need no
  // updating of their own.
  for (const auto& [name, value] : kMetadataActions) metadata->addAction(Action(QLatin1String(name)));
  commands_.AddMenu(bar, tr("Template &Library"), {"addTemplate", "removeTemplate"});
  commands_.AddMenu(bar, tr("&Help"), {"about", "-", "help"});
  // F10 opens the first menu, as on other desktops' programs.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  // front() needs a bar that is not empty, which the menus added above ensure; it gives File, the
  // first of them.
  connect(menuKey, &QShortcut::activated, this, [bar] { bar->setActiveAction(bar->actions().front()); });
}

void CvantacorDlg::CreateToolBar() {
  QToolBar* bar = addToolBar(tr("Commands"));
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(24, 24));
  commands_.AddToToolBar(
      bar, {"addPictures", "openProject", "saveProject", "-", "deleteSelected", "deleteAll", "-", "simpleWizard",
            "tableWizard", "tagWizard", "thumbnailOptions", "fileRenamer", "-", "addTemplate", "removeTemplate"});
}

QWidget* CvantacorDlg::CreatePanels() {
  // The `true` marks a move as coming from a panel button, which makes MoveSelected scroll to the
  // first moved row at the end.
  PanelButtons buttons{[this](MoveKind kind) { MoveSelected(kind, true); }, [this] { BrightnessContrast(); },
                       [this](int degrees) { Rotate(degrees); }, [this] { Colorize(); },
                       [this](AdjustmentAction action) { ApplyToSelection(action); }};
  auto* panels = new PicturePanels(model_, buttons, this);
  listView_ = panels->List();
  preview_ = panels->Preview();
  showPreviewBox_ = panels->ShowPreviewBox();
  sizeLabel_ = panels->SizeLabel();
  // This follows the selection only: a focus that moves without changing the selection leaves the
  // current picture as it is. The selection model belongs to the model the view has now, so giving
  // the view another model would leave this connection behind.
  connect(listView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CvantacorDlg::SelectionChanged);
  connect(preview_, &CTPreview::PaneResized, this, &CvantacorDlg::RefreshPreview);
  connect(showPreviewBox_, &QCheckBox::toggled, this, &CvantacorDlg::ShowPreviewToggled);
  return panels;
}

void CvantacorDlg::RestorePlacement() {
  // This size serves the first run. Without a stored geometry restoreGeometry gets an empty array,
  // fails and changes nothing.
  resize(860, 600);
  restoreGeometry(QSettings().value(QLatin1String(kGeometryKey)).toByteArray());
}

QString CvantacorDlg::SizeText() const { return sizeLabel_->text(); }

QString CvantacorDlg::StatusText() const { return statusLabel_->text(); }

QString CvantacorDlg::ReadingText() const { return readingLabel_->text(); }

// ---- Picture list ----

std::vector<int> CvantacorDlg::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : listView_->selectionModel()->selectedRows()) rows.push_back(index.row());
  // Qt returns selected rows in no promised order. Sorted, rows.front() is the topmost one, which
  // SelectionChanged depends on.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Selects as a user would: tracking stays on, so SelectionChanged carries the result into the
// picture list. An empty `rows` clears the selection, and with it the current picture.
void CvantacorDlg::SelectRows(const std::vector<int>& rows) {
  QItemSelection selection;
  for (int row : rows) selection.select(model_->index(row, 0), model_->index(row, 0));
  QItemSelectionModel* selectionModel = listView_->selectionModel();
  // The focus is placed before the selection changes, since SelectionChanged reads it. For rows 1
  // and 3 it finds the focus on 3, inside the selection, and makes 3 the current picture.
  if (!rows.empty()) selectionModel->setCurrentIndex(model_->index(rows.back(), 0), QItemSelectionModel::NoUpdate);
  selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The reverse of SelectRows: makes the view match what the picture list already says. Tracking is
// off meanwhile, so the half-finished states in between cannot overwrite the list's current index.
// No redraw happens here; the callers do that afterwards. A negative `focusRow` leaves the focus
// alone.
void CvantacorDlg::ShowSelection(const std::vector<int>& rows, int focusRow) {
  trackingSelection_ = false;
  QItemSelection selection;
  for (int row : rows) selection.select(model_->index(row, 0), model_->index(row, 0));
  QItemSelectionModel* selectionModel = listView_->selectionModel();
  selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (focusRow >= 0) selectionModel->setCurrentIndex(model_->index(focusRow, 0), QItemSelectionModel::NoUpdate);
  trackingSelection_ = true;
}

// Picks the current picture from the selection: the focused row if it is selected, else the
// current one if it still is, else the topmost selected row. Say rows 2 and 5 are selected, with 5
// focused and current. When 5 is deselected it keeps the focus, but neither focus nor current
// picture is selected any more, so 2 becomes current.
void CvantacorDlg::SelectionChanged() {
  if (!trackingSelection_) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) {
    // -1 stands for no current picture; the redraw below then shows that state.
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
      // The focus is outside the selection but the current picture is still in it, so nothing
      // shown has to change.
      return;
    }
  }
  ShowCurrentPicture();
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
  // Every file of a picture type is listed at once; the reader makes the icons and preview
  // copies behind, and takes out the files that turn out to be no pictures.
  std::vector<PictureEntry> entries;
  for (const std::string& path : paths) {
    // The type is judged by the file name alone, so a folder called "trip.jpg" would pass the
    // first test; the second keeps it out.
    if (FormatOfFileName(path) != kFormatUnknown && !IsFolder(path)) entries.push_back(PictureList::NamedEntry(path));
  }
  // Taken before the append, this is the row where the new entries begin: with 5 pictures listed,
  // the next ones start at row 5.
  const int first = workspace_.pictures.Count();
  if (workspace_.pictures.AppendEntries(std::move(entries)) > 0) {
    model_->EntriesAppended();
    MarkChanged();
  }
  // The reader gets every path given, not only those listed above, along with the first new row.
  workspace_.reading.ReadAdded(paths, first);
  ShowCurrentPicture();
}

void CvantacorDlg::FollowReading() {
  ListPictureReader& reading = workspace_.reading;
  connect(&reading, &ListPictureReader::PictureRead, this, [this](int row) {
    model_->EntryRead(row);
    // Only the current picture affects the status line and preview, so pictures read for other
    // rows update their list row alone. A finished icon likewise concerns just the list.
    if (row == workspace_.pictures.currentIndex) ShowCurrentPicture();
  });
  connect(&reading, &ListPictureReader::IconRead, this, [this](int row) { model_->EntryRead(row); });
  // Leaving and left frame one removal: a Qt item model has to announce it before its rows
  // disappear and close it afterwards. Row numbers below the removed one shift, so the redraw
  // waits for the second signal.
  connect(&reading, &ListPictureReader::EntryLeaving, this, [this](int row) { model_->EntryLeaving(row); });
  connect(&reading, &ListPictureReader::EntryLeft, this, [this] {
    model_->EntryLeft();
    ShowCurrentPicture();
  });
  connect(&reading, &ListPictureReader::FilesLeftOut, this, [this](const std::string& paths) {
    services_.prompter.tellDetails(kFilesNotAddedMessage, paths, "", PromptIcon::Warning);
  });
  connect(&reading, &ListPictureReader::AwaitingChanged, this, &CvantacorDlg::ShowReading);
  // The connection brings later changes only, so the count of this moment is shown once by hand.
  ShowReading(reading.Awaiting());
}

void CvantacorDlg::ShowReading(int awaiting) {
  // With 12 waiting the label reads "Reading pictures: 12 left"; at 0 it goes blank.
  readingLabel_->setText(awaiting > 0 ? tr("Reading pictures: %1 left").arg(awaiting) : QString());
}

void CvantacorDlg::DeleteSelected() {
  // The list is given the prompter and decides; on false the view and the project's state stay
  // untouched.
  if (!workspace_.pictures.DeleteSelected(SelectedRows(), services_.prompter)) return;
  model_->EntriesRearranged();
  MarkChanged();
  // The picture list has settled its own current index by now, and the view is made to agree with
  // it. An emptied list has no row to select.
  if (!workspace_.pictures.Empty()) ShowSelection({workspace_.pictures.currentIndex}, workspace_.pictures.currentIndex);
  ShowCurrentPicture();
}

void CvantacorDlg::DeleteAll() {
  if (!workspace_.pictures.DeleteAll(services_.prompter)) return;
  // The reader reports by row number, so it learns that the list is a different one before the
  // model does. OpenProject keeps the same order.
  workspace_.reading.ListReplaced();
  model_->EntriesReplaced();
  MarkChanged();
  ShowCurrentPicture();
}

// Moves the selected rows and lets the selection travel with them. The scroll position is first
// put back to where it was, and only then moved on purpose: to the end that Send Top or Send Back
// aims at, and for a panel button to the first moved row.
void CvantacorDlg::MoveSelected(MoveKind kind, bool fromButton) {
  const int scroll = listView_->verticalScrollBar()->value();
  const MoveOutcome outcome = workspace_.pictures.Move(kind, SelectedRows());
  // A negative focus row means there is nothing to update, so the project is not marked as
  // changed.
  if (outcome.focusRow < 0) return;
  model_->EntriesRearranged();
  MarkChanged();
  listView_->verticalScrollBar()->setValue(scroll);
  // The rows come from the outcome, because the ones selected before the move now hold other
  // pictures.
  ShowSelection(outcome.selectedRows, outcome.focusRow);
  if (kind == MoveKind::SendTop && !workspace_.pictures.Empty()) listView_->scrollTo(model_->index(0, 0));
  if (kind == MoveKind::SendBack && !workspace_.pictures.Empty())
    listView_->scrollTo(model_->index(workspace_.pictures.Count() - 1, 0));
  // Comes last so that it decides the final position. With 20 pictures, Send Back first scrolls to
  // row 19; from a button the list then goes to the topmost of the moved rows.
  if (fromButton && !outcome.selectedRows.empty()) listView_->scrollTo(model_->index(outcome.selectedRows.front(), 0));
  ShowCurrentPicture();
}

void CvantacorDlg::SortList(PictureOrder order) {
  bool changed = false;
  {
    // The inner block ends the busy state as soon as the sort is over, before the view is updated.
    BusyScope busy;
    changed = SortPictureList(workspace_.pictures, order);
  }
  // An order that did not change leaves the selection alone and the project unmarked.
  if (!changed) return;
  model_->EntriesRearranged();
  MarkChanged();
  const int current = workspace_.pictures.currentIndex;
  // A multiple selection is not carried through a sort: the current picture, at its new row, is
  // the one left selected.
  if (workspace_.pictures.IsValidIndex(current)) ShowSelection({current}, current);
  ShowCurrentPicture();
}

// ---- Preview and adjustments ----

void CvantacorDlg::ShowCurrentPicture() {
  // The common last step of the commands. The reader is told which row is being looked at, then
  // the status line and preview follow. The index may be -1, with nothing current, and is passed
  // on as it is.
  workspace_.reading.Prefer(workspace_.pictures.currentIndex);
  statusLabel_->setText(EngineText(PictureStatusText(workspace_.pictures, workspace_.pictures.currentIndex)));
  RefreshPreview();
}

PreviewPane CvantacorDlg::CurrentPane() {
  const QSize size = preview_->PaneSize();
  PreviewPane pane{size.width(), size.height()};
  // With the preview switched off no picture is fetched, and `pane.picture` keeps its default.
  // Current() may be null here and is handed on unchecked. The box size is worked out from the
  // pane's present size, so a resized pane asks for a matching picture.
  if (showPreview_) pane.picture = panePictures_.For(workspace_.pictures.Current(), pane.BoxWidth(), pane.BoxHeight());
  return pane;
}

void CvantacorDlg::RefreshPreview() {
  // The `velmor::` is needed: inside the class the plain name finds the member function, which
  // hides the free one. The same holds for the other qualified calls below.
  const PreviewView view = velmor::RefreshPreview(workspace_.pictures, showPreview_, CurrentPane());
  preview_->SetPane(ToQImage(view.pane));
  sizeLabel_->setText(view.pictureSize.empty() ? tr("Size : ") : tr("Size : %1 pixels").arg(ToQt(view.pictureSize)));
}

// Draws trial values into the pane without recording a change; RefreshPreview brings the stored
// ones back.
void CvantacorDlg::LivePreviewBrightness(int brightness, int contrast) {
  preview_->SetPane(
      ToQImage(velmor::LivePreviewBrightness(workspace_.pictures, showPreview_, brightness, contrast, CurrentPane())));
}

void CvantacorDlg::LivePreviewColorize(int hue, int saturation) {
  preview_->SetPane(
      ToQImage(velmor::LivePreviewColorize(workspace_.pictures, showPreview_, hue, saturation, CurrentPane())));
}

void CvantacorDlg::ShowPreviewToggled(bool on) {
  showPreview_ = on;
  RefreshPreview();
}

// Carries out an action on the scope a dialog chose: 1 is the selected pictures, 2 the whole list,
// and every other value the current picture. The project is marked once at the end, however many
// pictures were treated.
void CvantacorDlg::ApplyOnScope(AdjustmentAction action, int applyTo, const ActionValues& values) {
  bool changed = false;
  if (applyTo == 1) {
    // An empty optional counts as no change.
    changed = velmor::ApplyToSelection(workspace_.pictures, action, SelectedRows(), values).has_value();
  } else if (applyTo == 2) {
    // The second test keeps an empty list from marking the project as changed, whatever ApplyToAll
    // answers for it.
    changed = ApplyToAll(workspace_.pictures, action, values) && !workspace_.pictures.Empty();
  } else {
    changed = PerformAction(workspace_.pictures, action, workspace_.pictures.currentIndex, values);
  }
  if (changed) MarkChanged();
}

void CvantacorDlg::BrightnessContrast() {
  RunAdjustment(*brightness_, AdjustmentAction::Brightness, &ActionValues::brightness, &ActionValues::contrast);
}

// The common course of both adjustment dialogs. `first` and `second` are pointers to members that
// say which two ActionValues fields the dialog's pair stands for: x and y are brightness and
// contrast in one case, hue and saturation in the other.
void CvantacorDlg::RunAdjustment(AdjustmentDialog& dialog, AdjustmentAction action, int ActionValues::*first,
                                 int ActionValues::*second) {
  const PictureEntry* current = workspace_.pictures.Current();
  // Without a current picture there are no start values, so the dialog does not open, not even to
  // treat the whole list.
  if (!current) return;
  // The values are taken before exec(), and `current` is not used after it. The dialog runs an
  // event loop in which the reader can still remove entries, so the pointer might not outlast it.
  const ActionValues start = StartValues(*current);
  dialog.SetPair({start.*first, start.*second});
  if (dialog.exec() == QDialog::Accepted) {
    const Point chosen = dialog.Pair();
    // Starts from defaults rather than from `start`, so only the two fields the user set carry
    // chosen values.
    ActionValues values;
    values.*first = chosen.x;
    values.*second = chosen.y;
    ApplyOnScope(action, dialog.applyTo, values);
  }
  // Also after Cancel, so that the pane no longer shows the trial values.
  ShowCurrentPicture();
}

void CvantacorDlg::Rotate(int degrees) {
  // When nothing was turned there is no change to record and no reason to redraw.
  if (!RotateCurrent(workspace_.pictures, degrees)) return;
  MarkChanged();
  ShowCurrentPicture();
}

void CvantacorDlg::Colorize() {
  RunAdjustment(*colorize_, AdjustmentAction::Colorize, &ActionValues::hue, &ActionValues::saturation);
}

void CvantacorDlg::ApplyToSelection(AdjustmentAction action) {
  // The status line speaks of the current picture, as the preview does, not of the last one
  // treated.
  if (velmor::ApplyToSelection(workspace_.pictures, action, SelectedRows())) MarkChanged();
  ShowCurrentPicture();
}

// ---- Projects ----

void CvantacorDlg::OpenProject() {
  // On false the reader, the model and the selection keep working with the list as it stands.
  if (!projects_.Open()) return;
  workspace_.reading.ListReplaced();
  model_->EntriesReplaced();
  // The picture at the kept index becomes the selected one, so the list agrees with the preview.
  if (workspace_.pictures.Current()) {
    ShowSelection({workspace_.pictures.currentIndex}, workspace_.pictures.currentIndex);
    listView_->scrollTo(model_->index(workspace_.pictures.currentIndex, 0));
  }
  ShowCurrentPicture();
}

void CvantacorDlg::SaveProject() { projects_.SaveAs(); }

// ---- Thumbnails ----

void CvantacorDlg::ChooseDestinationFolder() {
  const std::string chosen = services_.files.ChooseFolder(FromQt(EngineText(kChooseFolderTitle)));
  // An empty answer keeps the folder chosen before.
  if (chosen.empty()) return;
  workspace_.thumbnailFolder = chosen;
  // The workspace holds the folder for this session; the remembered one is what the constructor
  // takes up when a workspace comes without any.
  RememberThumbnailFolder(chosen);
}

void CvantacorDlg::ShowThumbnailOptions() { optionDialog_->exec(); }

// Runs the batch as a job and reports afterwards. The failures are copied out while the job is at
// hand and told after RunJob, so that one message covers the whole run.
void CvantacorDlg::MakeThumbnails() {
  std::vector<ItemFailure> failures;
  RunJob(this, tr("Making thumbnails"), [this, &failures](JobControl& job) {
    // Added pictures may still be waiting for the reader, so the batch lets it finish first. If
    // the wait ends with false, no thumbnails are made and the failure list stays empty.
    if (!workspace_.reading.WaitUntilRead(job)) return;
    velmor::MakeThumbnails(workspace_.pictures, workspace_.thumbnailOptions, workspace_.thumbnailFolder,
                           services_.prompter, job);
    failures = job.Failures();
  });
  TellFailures(services_.prompter, failures, FromQt(tr("pictures could not be made")));
}

// ---- Tools and help ----

void CvantacorDlg::FileRenamer() {
  // The dialog is new at each opening, while the pattern and the record of the last run belong to
  // the workspace. That is how names can still be given back after the dialog was closed.
  CTRenamerDialog renamer(workspace_.renamerPattern, CTRenamerDialog::Role::FileRenamer, services_, this,
                          &workspace_.lastRename);
  renamer.exec();
}

void CvantacorDlg::Exit() { close(); }

void CvantacorDlg::FindAndReplace() { findReplace_->exec(); }

void CvantacorDlg::AutoOrientToggled() {
  // Qt flips the check mark before it emits triggered, so this already reads the new state.
  const bool on = Action(QStringLiteral("autoOrient"))->isChecked();
  SetAutoOrient(on);
  QSettings().setValue(QLatin1String(kAutoOrientKey), on);
  // Pictures kept for the pane were prepared under the old setting. They have to go before the
  // redraw, which could otherwise be given one of them again.
  panePictures_.Clear();
  RefreshPreview();
}

void CvantacorDlg::ColourManagementToggled() {
  const bool on = Action(QStringLiteral("colourManagement"))->isChecked();
  SetColourManagement(on);
  QSettings().setValue(QLatin1String(kColourManagementKey), on);
  // As with auto-orientation, kept pane pictures do not fit the new setting and are dropped before
  // the redraw.
  panePictures_.Clear();
  RefreshPreview();
}

// Serves all three metadata entries: instead of being told which one was clicked, it looks for the
// checked one, which the exclusive group has already settled.
void CvantacorDlg::MetadataChosen() {
  for (const auto& [name, value] : kMetadataActions) {
    if (!Action(QLatin1String(name))->isChecked()) continue;
    SetWrittenMetadata(value);
    // Stored as a word, which MakeMetadataChoices turns back into a choice at the next start.
    QSettings().setValue(QLatin1String(kWrittenMetadataKey), QLatin1String(MetadataChoiceWord(value)));
  }
}

void CvantacorDlg::About() {
  AboutBox about(this);
  about.exec();
}

void CvantacorDlg::Help() {
  const std::string page = ProgramFolder() + "help/index.html";
  // QDesktopServices, which the constructor puts behind `openUrl_`, answers only whether the
  // desktop took the request. A browser that fails later brings no message here.
  if (!openUrl_(QUrl::fromLocalFile(ToQt(page)))) {
    services_.prompter.tell("The help page could not be opened: " + page, "", PromptIcon::Error);
  }
}

// ---- Window events ----

void CvantacorDlg::closeEvent(QCloseEvent* event) {
  // A batch in progress finishes first; Exit and the close box work again afterwards.
  if (BusyScope::Active() || !projects_.MayClose()) {
    // Ignoring the event keeps the window open. While a batch runs the first test already decides,
    // so MayClose is not asked in the middle of it.
    event->ignore();
    return;
  }
  // Stored only once closing is certain; RestorePlacement reads it at the next start.
  QSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
  event->accept();
}

void CvantacorDlg::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // One local file among the dragged items is enough to accept the drag; dropEvent sorts out the
  // rest.
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) {
    event->acceptProposedAction();
  }
}

void CvantacorDlg::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    // Of a local picture and a web link dropped together, only the picture's path is passed on.
    // Whether a path is a usable picture is left to AddPictureFiles and the reader.
    if (url.isLocalFile()) paths.push_back(FromQt(url.toLocalFile()));
  }
  event->acceptProposedAction();
  AddDroppedFiles(paths);
}

}  // namespace velmor
