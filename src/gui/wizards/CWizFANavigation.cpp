#include "gui/wizards/CWizFANavigation.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cctype>

#include "album/WizardRecords.h"
#include "core/PathText.h"
#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "pictures/PictureOperations.h"

namespace velmor {
namespace {

constexpr const char* kButtonPictureFilter = QT_TRANSLATE_NOOP(
    "velmor::WizardPage", "jpg Files (*.jpg)|*.jpg|gif files (*.gif)|*.gif|png files (*.png)|*.png||");
constexpr std::array<NavigationButton, 3> kButtons = {NavigationButton::Previous, NavigationButton::Next,
                                                      NavigationButton::Up};

size_t IndexOf(NavigationButton button) { return static_cast<size_t>(button); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

CWizFANavigation::CWizFANavigation(NavigationSettings& navigation, LargePageSettings& largePage, CPrzegladara& engine,
                                   GuiServices& services, QWidget* parent)
    : WizardPage(engine, services, navigation.tagMode == 1, tr("Step 6"), tr("Navigation properties"), parent),
      navigation_(navigation),
      largePage_(largePage) {
  setObjectName(QStringLiteral("CWizFANavigation"));
  Body()->addWidget(MakeKindGroup());
  auto* groups = new QHBoxLayout;
  groups->addWidget(MakeTextGroup());
  groups->addWidget(MakePictureGroup(), 1);
  Body()->addLayout(groups);
  auto* largeGroup = new QGroupBox(tr("Large pages navigation"), this);
  largePages_ = new QCheckBox(tr("use navigation on large pages"), largeGroup);
  largePages_->setObjectName(QStringLiteral("largePageNavigation"));
  connect(largePages_, &QCheckBox::clicked, this,
          [this] { largePage_.largePageNavigation = largePages_->isChecked(); });
  auto* largeLayout = new QHBoxLayout(largeGroup);
  largeLayout->addWidget(largePages_);
  Body()->addWidget(largeGroup);
  Body()->addStretch();
  Push();
  withoutNavigation_->setVisible(!TagMode());
}

QWidget* CWizFANavigation::MakeKindGroup() {
  auto* area = new QWidget(this);
  kind_ = new QButtonGroup(area);
  // One under the other, so that the page is no wider than the others.
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  const QStringList kinds = {tr("Make album without navigation"), tr("Use text based navigation"),
                             tr("use picture based navigation")};
  for (int id = 0; id < kinds.size(); ++id) {
    auto* radio = new QRadioButton(kinds[id], area);
    radio->setObjectName(QStringLiteral("navigationKind%1").arg(id));
    kind_->addButton(radio, id);
    layout->addWidget(radio);
  }
  withoutNavigation_ = static_cast<QRadioButton*>(kind_->button(0));
  connect(kind_, &QButtonGroup::idClicked, this, &CWizFANavigation::KindClicked);
  return area;
}

QWidget* CWizFANavigation::MakeTextGroup() {
  auto* group = new QGroupBox(tr("Text based navigation"), this);
  auto* grid = new QGridLayout(group);
  const QString labels[] = {tr("\"previous\" text:"), tr("\"next\" text:"), tr("\"up\" Text:")};
  const QString names[] = {QStringLiteral("previousText"), QStringLiteral("nextText"), QStringLiteral("upText")};
  for (NavigationButton button : kButtons) {
    const size_t i = IndexOf(button);
    QLineEdit* edit = new QLineEdit(group);
    edit->setObjectName(names[i]);
    connect(edit, &QLineEdit::textEdited, this, [this, button] { TextEdited(button); });
    grid->addWidget(new QLabel(labels[i], group), static_cast<int>(i) * 2, 0);
    grid->addWidget(edit, static_cast<int>(i) * 2 + 1, 0);
    buttons_[i].text = edit;
  }
  grid->setRowStretch(6, 1);
  return group;
}

QWidget* CWizFANavigation::MakePictureGroup() {
  auto* group = new QGroupBox(tr("Picture based navigation"), this);
  auto* grid = new QGridLayout(group);
  const QString labels[] = {tr("Previous button"), tr("Next button"), tr("Up button (for large images)")};
  const QString names[] = {QStringLiteral("previous"), QStringLiteral("next"), QStringLiteral("up")};
  for (NavigationButton button : kButtons) {
    const size_t i = IndexOf(button);
    auto* swatch = new QLabel(group);
    swatch->setObjectName(names[i] + QStringLiteral("Swatch"));
    swatch->setFixedSize(kSwatchWidth, kSwatchHeight);
    auto* browse = new QPushButton(tr("Browse ..."), group);
    browse->setObjectName(names[i] + QStringLiteral("Browse"));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this, button] { BrowsePicture(button); });
    const int row = static_cast<int>(i) * 2;
    grid->addWidget(new QLabel(labels[i], group), row, 0, 1, 2);
    grid->addWidget(swatch, row + 1, 0);
    grid->addWidget(browse, row + 1, 1, Qt::AlignLeft);
    buttons_[i].swatch = swatch;
    buttons_[i].browse = browse;
  }
  grid->setColumnStretch(1, 1);
  return group;
}

const CWizFANavigation::ButtonControls& CWizFANavigation::Button(NavigationButton button) const {
  return buttons_[IndexOf(button)];
}

void CWizFANavigation::Push() {
  PushScope scope(*this);
  if (QAbstractButton* kind = kind_->button(static_cast<int>(navigation_.navigationKind))) kind->setChecked(true);
  buttons_[0].text->setText(ToQt(navigation_.previousText));
  buttons_[1].text->setText(ToQt(navigation_.nextText));
  buttons_[2].text->setText(ToQt(navigation_.upText));
  largePages_->setChecked(largePage_.largePageNavigation != 0);
  DrawSwatches();
}

void CWizFANavigation::Pull() {
  if (kind_->checkedId() >= 0) navigation_.navigationKind = static_cast<NavigationKind>(kind_->checkedId());
  navigation_.previousText = FromQt(buttons_[0].text->text());
  navigation_.nextText = FromQt(buttons_[1].text->text());
  navigation_.upText = FromQt(buttons_[2].text->text());
}

void CWizFANavigation::Activated() {
  Push();
  EnableNavigationControls(navigation_.navigationKind);
}

void CWizFANavigation::EnableNavigationControls(NavigationKind kind) {
  if (kind != NavigationKind::None && kind != NavigationKind::Text && kind != NavigationKind::Picture) return;
  for (const ButtonControls& controls : buttons_) {
    controls.text->setEnabled(kind == NavigationKind::Text);
    controls.browse->setEnabled(kind == NavigationKind::Picture);
  }
  largePages_->setEnabled(kind != NavigationKind::None);
}

void CWizFANavigation::KindClicked() {
  Pull();
  EnableNavigationControls(navigation_.navigationKind);
  RebuildPreview();
}

void CWizFANavigation::TextEdited(NavigationButton /*button*/) {
  Pull();
  RebuildPreview();
}

void CWizFANavigation::BrowsePicture(NavigationButton button) {
  Pull();
  const std::string chosen = ChooseFile(tr("Choose a button picture"), kButtonPictureFilter);
  if (!chosen.empty()) {
    PathOf(button) = chosen;
    CxImage& picture = PictureOf(button);
    if (!picture.Load(chosen, FormatOfExtension(Lower(ExtensionOf(chosen))))) picture = CxImage();
    DrawSwatches();
    RebuildPreview();
  }
  Push();
}

void CWizFANavigation::DrawSwatches() {
  for (NavigationButton button : kButtons) {
    buttons_[IndexOf(button)].swatch->setPixmap(QPixmap::fromImage(SwatchImage(PictureOf(button))));
  }
}

QImage CWizFANavigation::SwatchImage(const CxImage& picture) {
  CxImage swatch;
  swatch.Create(kSwatchWidth, kSwatchHeight);
  for (int y = 0; y < kSwatchHeight; ++y) {
    for (int x = 0; x < kSwatchWidth; ++x) {
      const bool outline = x == 0 || y == 0 || x == kSwatchWidth - 1 || y == kSwatchHeight - 1;
      swatch.SetPixelColor(x, y, outline ? PixelColor{0, 0, 0} : PixelColor{255, 255, 255});
    }
  }
  DrawFitted(swatch, picture, 1, 1, kSwatchWidth - 2, kSwatchHeight - 2);
  return ToQImage(swatch);
}

std::string& CWizFANavigation::PathOf(NavigationButton button) {
  switch (button) {
    case NavigationButton::Previous:
      return navigation_.previousImagePath;
    case NavigationButton::Next:
      return navigation_.nextImagePath;
    case NavigationButton::Up:
      break;
  }
  return navigation_.upImagePath;
}

CxImage& CWizFANavigation::PictureOf(NavigationButton button) {
  switch (button) {
    case NavigationButton::Previous:
      return navigation_.previousPicture;
    case NavigationButton::Next:
      return navigation_.nextPicture;
    case NavigationButton::Up:
      break;
  }
  return navigation_.upPicture;
}

}  // namespace velmor
