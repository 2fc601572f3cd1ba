#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace velmor {

class PictureList;
struct GuiServices;
struct ThumbnailOptions;

// "Thumbnail Options": how the thumbnail maker turns each picture into a file. It edits the
// main window's options record; values read from the controls stay even when the dialog is
// cancelled. "Dest. Folder" and "Make Thumbnails" run the main window's commands with the
// dialog left open; the dialog shows the chosen destination folder. The options are kept
// between runs: taken from the settings when the dialog is made, stored when it closes.
class CTOptionDialog : public QDialog {
  Q_OBJECT
 public:
  struct Commands {
    std::function<void()> chooseDestinationFolder;
    std::function<void()> makeThumbnails;
    std::function<std::string()> destinationFolder;  // the folder the thumbnails go to
  };

  CTOptionDialog(ThumbnailOptions& options, const PictureList& pictures, GuiServices& services, Commands commands,
                 QWidget* parent);

  // Fills the controls from the options, then runs the dialog.
  int exec() override;
  // Stores the options for the next run, then closes.
  void done(int result) override;

  // The preview of the first picture after the chosen type's compression.
  void UpdateOptionsPreview();
  const QImage& PreviewPicture() const { return previewPicture_; }

 private:
  QWidget* MakeTypeGroup();
  QWidget* MakeSizeGroup();
  QWidget* MakeQualityGroup();
  QWidget* MakeBorderGroup();
  QWidget* MakeNameGroup();
  void Push();
  // Reads every control into the options; an empty number edit keeps its field.
  void Pull();
  bool CheckNumbers();
  void TypeChosen();
  void NumberTyped(QLineEdit* edit);
  void EnableQuality();
  void DrawSwatch();
  void ShowQuality(int value);
  void ChooseDestination();
  void ShowDestination();
  void MakeThumbnails();
  void MakeCustomName();
  void ChooseBorderColor();
  void Accept();

  ThumbnailOptions& options_;
  const PictureList& pictures_;
  GuiServices& services_;
  Commands commands_;
  QComboBox* type_;
  QLineEdit* width_;
  QLineEdit* height_;
  QButtonGroup* resizeGroup_;
  QSlider* quality_;
  QLabel* qualityLow_;
  QLabel* qualityHigh_;
  QLabel* qualityValue_;
  QCheckBox* border_;
  QLineEdit* borderWidth_;
  QLabel* swatch_;
  QLabel* sample_;
  QLabel* preview_;
  QLineEdit* destination_;
  QImage previewPicture_;
  bool pushing_ = false;
};

}  // namespace velmor
