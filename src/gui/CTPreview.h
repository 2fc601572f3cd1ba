#pragma once
#include <QImage>
#include <QWidget>

namespace velmor {

// The picture preview pane of the main window: at least 230 x 228 pixels, growing with the
// window in that shape, showing the pane picture it was last given, or a white area outlined
// in black.
class CTPreview : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 230;
  static constexpr int kHeight = 228;

  explicit CTPreview(QWidget* parent = nullptr);
  void SetPane(const QImage& pane);
  const QImage& Pane() const { return pane_; }
  // The size of the pane picture that fills the widget: the largest of the pane's shape
  // that fits, never below 230 x 228.
  QSize PaneSize() const;

  QSize sizeHint() const override { return {kWidth, kHeight}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 Q_SIGNALS:
  // The pane picture should be made again at the new PaneSize().
  void PaneResized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage pane_;
  QSize lastPaneSize_{kWidth, kHeight};
};

}  // namespace velmor
