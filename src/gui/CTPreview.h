#pragma once
#include <QImage>
#include <QWidget>

namespace velmor {

// The picture preview pane of the main window: 230 x 228 pixels showing the pane picture it
// was last given, or a white area outlined in black.
class CTPreview : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 230;
  static constexpr int kHeight = 228;

  explicit CTPreview(QWidget* parent = nullptr);
  void SetPane(const QImage& pane);
  const QImage& Pane() const { return pane_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage pane_;
};

}  // namespace velmor
