#pragma once
#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "gui/AlbumCommands.h"
#include "gui/CommandActions.h"
#include "gui/PanePictureCache.h"
#include "gui/ProjectCommands.h"
#include "gui/Workspace.h"
#include "pictures/PictureActions.h"
#include "pictures/PictureOrder.h"
#include "pictures/PicturePreview.h"

class QCheckBox;
class QLabel;
class QTreeView;
class QUrl;

namespace velmor {

class AdjustmentDialog;
class CPrzegladara;
class CTBrightness;
class CTColorize;
class CTFindReplace;
class CTOptionDialog;
class CTPreview;
class PictureListModel;
class WebPreviewBrowser;
struct GuiServices;

// "Brenwick Velmor": the main window. It edits the application's workspace (the picture
// list and every long-lived setting, which outlive the window) and owns the dialogs that
// keep their state between openings (adjustments, thumbnail options, find and replace).
// Every command is a QAction named after it (see ActionNames), reachable from the menus, the
// keyboard and the toolbar. The window remembers its place on the screen between runs.
class CvantacorDlg : public QMainWindow {
  Q_OBJECT
 public:
  CvantacorDlg(GuiServices& services, Workspace& workspace, QWidget* parent = nullptr);

  // The object names of the commands' actions.
  static std::vector<QString> ActionNames();
  QAction* Action(const QString& name) const { return commands_.Action(name); }

  // Opens URLs for Help; QDesktopServices by default.
  void SetUrlOpener(std::function<bool(const QUrl&)> opener) { openUrl_ = std::move(opener); }

  PictureList& Pictures() { return workspace_.pictures; }
  const ThumbnailOptions& Options() const { return workspace_.thumbnailOptions; }
  const std::string& ThumbnailFolder() const { return workspace_.thumbnailFolder; }
  QTreeView* ListView() const { return listView_; }
  CTPreview* Preview() const { return preview_; }
  QCheckBox* ShowPreviewBox() const { return showPreviewBox_; }
  QString SizeText() const;
  QString StatusText() const;
  QString ReadingText() const;
  WebPreviewBrowser& Browser() const { return workspace_.Browser(); }
  CPrzegladara& Engine() const { return workspace_.Engine(); }
  SimpleWizardRecords& SimpleWizard() { return workspace_.simpleWizard; }
  TableWizardRecords& TableWizard() { return workspace_.tableWizard; }
  TagWizardRecords& TagWizard() { return workspace_.tagWizard; }
  // The template library of the data folder, seeded with the bundled templates on first start.
  CTTempLibrary& Library() { return workspace_.library; }
  CTBrightness& BrightnessDialog() const { return *brightness_; }
  CTColorize& ColorizeDialog() const { return *colorize_; }

  // Selects exactly the given rows, as a user's click would (the last one becomes current).
  void SelectRows(const std::vector<int>& rows);
  std::vector<int> SelectedRows() const;
  // Adds files the way a drop from the desktop does (also the files named on the command line).
  void AddDroppedFiles(const std::vector<std::string>& paths);

  // The settings key of the window's size and place.
  static const char* const kGeometryKey;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  // The list, preview and action panels, tied to this window's commands.
  QWidget* CreatePanels();
  void RestorePlacement();

  // Picture list.
  void AddPictures();
  void AddPictureFiles(const std::vector<std::string>& paths);
  // Ties the list view, the preview and the status line to the reading of the pictures.
  void FollowReading();
  void ShowReading(int awaiting);
  void DeleteSelected();
  void DeleteAll();
  void SendTop() { MoveSelected(MoveKind::SendTop, false); }
  void MoveUp() { MoveSelected(MoveKind::MoveUp, false); }
  void MoveDown() { MoveSelected(MoveKind::MoveDown, false); }
  void SendBack() { MoveSelected(MoveKind::SendBack, false); }
  void MoveSelected(MoveKind kind, bool fromButton);
  // Sort by Date Taken and Sort by Name: a change of the order like any move.
  void SortList(PictureOrder order);
  void SelectionChanged();
  // The list, an adjustment or the order changed: closing asks to save from now on.
  void MarkChanged() { workspace_.listChanged = true; }
  void ShowSelection(const std::vector<int>& rows, int focusRow);

  // Preview and adjustments. The preview and the status line always show the current picture.
  void ShowCurrentPicture();
  void RefreshPreview();
  PreviewPane CurrentPane();
  void LivePreviewBrightness(int brightness, int contrast);
  void LivePreviewColorize(int hue, int saturation);
  void ShowPreviewToggled(bool on);
  void BrightnessContrast();
  void Rotate(int degrees);
  void Colorize();
  void ApplyToSelection(AdjustmentAction action);
  void ApplyOnScope(AdjustmentAction action, int applyTo, const ActionValues& values);
  // Opens `dialog` on the current picture's values named by `first` and `second`, and after
  // OK performs `action` with the chosen pair on the chosen scope.
  void RunAdjustment(AdjustmentDialog& dialog, AdjustmentAction action, int ActionValues::*first,
                     int ActionValues::*second);

  // Projects.
  void OpenProject();
  void SaveProject();

  // Thumbnails.
  void ChooseDestinationFolder();
  void ShowThumbnailOptions();
  void MakeThumbnails();

  // Tools, help and leaving.
  void Exit();
  void FileRenamer();
  void FindAndReplace();
  // Camera photos upright on loading (on by default), kept as a program setting.
  void AutoOrientToggled();
  // Embedded colour profiles turned into sRGB on loading (on by default), kept likewise.
  void ColourManagementToggled();
  // What written pictures keep of the photos' metadata (credit by default), kept likewise.
  void MakeMetadataChoices();
  void MetadataChosen();
  // Makes the action `name` checkable, checked as the setting `key` says (on when never set).
  bool MakeKeptToggle(const QString& name, const char* key);
  void About();
  void Help();

  GuiServices& services_;
  Workspace& workspace_;
  bool showPreview_ = true;
  std::function<bool(const QUrl&)> openUrl_;

  CommandActions commands_{this};
  ProjectCommands projects_;
  AlbumCommands albums_;
  PanePictureCache panePictures_;
  PictureListModel* model_ = nullptr;
  QTreeView* listView_ = nullptr;
  CTPreview* preview_ = nullptr;
  QCheckBox* showPreviewBox_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* readingLabel_ = nullptr;  // how many pictures are still being read
  CTBrightness* brightness_ = nullptr;
  CTColorize* colorize_ = nullptr;
  CTOptionDialog* optionDialog_ = nullptr;
  CTFindReplace* findReplace_ = nullptr;
  bool trackingSelection_ = true;
};

}  // namespace velmor
