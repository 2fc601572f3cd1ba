#pragma once
#include <QSplashScreen>

namespace velmor {

// The start-up picture, 500 x 178 pixels, centred. It closes when the main window reports
// that it is ready, or at once on the first key or mouse press anywhere in the program
// (that press is swallowed).
class CSplashWnd : public QSplashScreen {
  Q_OBJECT
 public:
  CSplashWnd();
  ~CSplashWnd() override;
  // Closes the splash and repaints `mainWindow` at once.
  void Finish(QWidget* mainWindow);
  bool IsShowing() const { return !closed_; }

  // The 500 x 178 picture: the program's icon and name.
  static QPixmap Picture();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseSplash();
  bool closed_ = false;
};

}  // namespace velmor
