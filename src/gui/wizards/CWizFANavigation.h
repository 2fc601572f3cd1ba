#pragma once
#include <QImage>
#include <array>

#include "album/AlbumSettings.h"
#include "gui/wizards/WizardPage.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

class CxImage;
enum class NavigationButton;
struct LargePageSettings;
struct NavigationSettings;

// "Step 6": the links between album pages, as texts or as button pictures, and whether the
// large picture pages carry them too. Kinds, texts and pictures show in the live preview.
class CWizFANavigation : public WizardPage {
  Q_OBJECT
 public:
  static constexpr int kSwatchWidth = 100;
  static constexpr int kSwatchHeight = 45;

  // `largePage` receives the "use navigation on large pages" choice.
  CWizFANavigation(NavigationSettings& navigation, LargePageSettings& largePage, CPrzegladara& engine,
                   GuiServices& services, QWidget* parent = nullptr);

  void Push() override;
  void Pull() override;
  void Activated() override;

  // The Previous, Next and Up controls, in that order.
  struct ButtonControls {
    QLineEdit* text = nullptr;
    QLabel* swatch = nullptr;
    QPushButton* browse = nullptr;
  };
  const ButtonControls& Button(NavigationButton button) const;
  QButtonGroup* KindGroup() const { return kind_; }
  QCheckBox* LargePagesBox() const { return largePages_; }

  // A white 100 x 45 box outlined in black with `picture` fitted into its inside.
  static QImage SwatchImage(const CxImage& picture);

 private:
  QWidget* MakeKindGroup();
  QWidget* MakeTextGroup();
  QWidget* MakePictureGroup();
  void EnableNavigationControls(NavigationKind kind);
  void KindClicked();
  void TextEdited(NavigationButton button);
  void BrowsePicture(NavigationButton button);
  void DrawSwatches();
  std::string& PathOf(NavigationButton button);
  CxImage& PictureOf(NavigationButton button);

  NavigationSettings& navigation_;
  LargePageSettings& largePage_;
  QButtonGroup* kind_;
  QRadioButton* withoutNavigation_;
  std::array<ButtonControls, 3> buttons_;
  QCheckBox* largePages_;
};

}  // namespace velmor
