#pragma once
#include <QWizardPage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;

namespace velmor {

class CPrzegladara;
class CTBrowsePreview;
struct AlbumRunSettings;
class CTRenamer;
struct GuiServices;

// What every album wizard page shares: its body on the left and the "Preview" box on the
// right, the explicit exchange between controls and record (Pull reads the controls into the
// record, Push writes the record into the controls), the preview rebuild of its wizard, the
// naming pattern designer and the colour choice.
class WizardPage : public QWizardPage {
  Q_OBJECT
 public:
  // Template file choices of the table and large page templates (translated by ChooserFilterOf).
  static constexpr const char* kTemplateFilter = QT_TRANSLATE_NOOP(
      "velmor::WizardPage",
      "html Files (*.html)|*.html|htm files (*.htm)|*.htm|php files (*.php)|*.php|php3 files (*.php3)|*.php3|"
      "php4 files (*.php4)|*.php4|asp files (*.asp)|*.asp|jsp files (*.jsp)|*.jsp||");

  WizardPage(CPrzegladara& engine, GuiServices& services, bool tagMode, const QString& title, const QString& subTitle,
             QWidget* parent);

  CTBrowsePreview& Preview() const { return *preview_; }
  bool TagMode() const { return tagMode_; }

  // Where the live preview's settings come from: the wizard's records through the wizard's
  // run settings function, the same as its Finish. A page made alone has none and rebuilds
  // the preview from the engine's settings as they are.
  using PreviewSource = std::function<AlbumRunSettings()>;
  void SetPreviewSource(PreviewSource source) { previewSource_ = std::move(source); }
  // The engine shows the preview of the source's settings (the tag preview on a page of the
  // Tag Based wizard, else the table preview).
  void RebuildPreview();

  virtual void Push() = 0;
  virtual void Pull() = 0;
  // Leaving the page pulls it; false, with the page kept, when a number edit is empty.
  bool PullForLeaving();
  // Each time the page becomes the wizard's current page.
  virtual void Activated() {}

  // "Rebuild every picture" below the page's groups, for the last step of a wizard: checked,
  // the album's unchanged pictures are made again too. It edits `rebuildAll` of the wizard's
  // records at once.
  void AddRebuildChoice(int32_t& rebuildAll);

 protected:
  // The layout the page puts its groups into.
  QBoxLayout* Body() const { return body_; }
  // The number edits that must hold a number before the page can be left.
  virtual std::vector<QLineEdit*> NumberEdits() const { return {}; }

  // "Make custom name": the designer on `pattern`; after OK `sample` becomes the pattern's
  // sample, with the End slot turned into a counter when no slot was one.
  void MakeCustomName(CTRenamer& pattern, std::string& sample);
  // The colour dialog, starting from black; true with `colour` set on OK.
  bool ChooseColour(uint32_t& colour);
  // A folder or template file chosen by the user; empty when cancelled.
  std::string ChooseFolder(const QString& title);
  std::string ChooseFile(const QString& caption, const char* filter);
  // The chooser's form of `filter`, a text marked for translation in this class's context,
  // in the user's language.
  static std::string ChooserFilterOf(const char* filter);

  // A number edit whose typing runs `changed` (not while the page pushes); with `atLeastOne`
  // a typed 0 becomes 1 first.
  QLineEdit* NumberEdit(const QString& name, bool atLeastOne, std::function<void()> changed);
  bool Pushing() const { return pushing_; }

  CPrzegladara& engine_;
  GuiServices& services_;

  // Marks a push, so that the controls' change signals are not taken for the user's edits.
  class PushScope {
   public:
    explicit PushScope(WizardPage& page) : page_(page), outer_(page.pushing_) { page_.pushing_ = true; }
    ~PushScope() { page_.pushing_ = outer_; }
    PushScope(const PushScope&) = delete;
    PushScope& operator=(const PushScope&) = delete;

   private:
    WizardPage& page_;
    bool outer_;
  };

 private:
  bool tagMode_;
  bool pushing_ = false;
  PreviewSource previewSource_;
  QBoxLayout* body_;
  CTBrowsePreview* preview_;
};

}  // namespace velmor
