/*
 * Checks that RunJob() runs its work on another thread while a modal window stays usable. RunJob()
 * holds up the test until the work ends, so each test sets up a WhenShown beforehand to press the
 * button, and reads the results afterwards.
 */
#include "gui/JobRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

#include "gui/CTProgressDialog.h"
#include "gui/QtPrompter.h"

namespace velmor {
namespace {

// Calls `act` with the modal window of type Window as soon as it shows and `act` says it is
// done with it.
template <typename Window>
class WhenShown {
 public:
  // `act` is called again every 10 ms until it returns true, so it can wait for a state of the
  // window; the object must live until RunJob() returns, as its timer stops with it.
  explicit WhenShown(std::function<bool(Window&)> act) {
    QObject::connect(&poll_, &QTimer::timeout, [this, act] {
      auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (window && act(*window)) poll_.stop();
    });
    poll_.start(10);
  }

 private:
  QTimer poll_;
};

// Waits on the worker until the job is cancelled, at most ten seconds.
bool AwaitCancel(const JobControl& job) {
  for (int i = 0; i < 1000 && !job.Cancelled(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return job.Cancelled();
}

TEST(JobRunner, WorkRunsOffTheWindowThreadShowsItsProgressAndCancelReachesIt) {
  QWidget owner;
  QString caption, item;
  WhenShown<CTProgressDialog> cancel([&](CTProgressDialog& window) {
    // Holds until AddWork(3) and Finished() have shown up as 1 of 3; cancelling earlier could miss
    // the item text.
    if (window.Position() != 1 || window.Maximum() != 3) return false;
    caption = window.findChild<QLabel*>("progressCaption")->text();
    item = window.findChild<QLabel*>("progressItem")->toolTip();
    window.findChild<QPushButton*>("progressCancel")->click();
    return true;
  });
  std::thread::id worker;
  bool cancelled = false;
  RunJob(&owner, "Renaming files", [&](JobControl& job) {
    worker = std::this_thread::get_id();
    job.AddWork(3);
    job.Finished("first.jpg");
    cancelled = AwaitCancel(job);
  });
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(caption, QStringLiteral("Renaming files"));
  EXPECT_EQ(item, QStringLiteral("first.jpg"));
}

TEST(JobRunner, AQuestionFromTheWorkIsAskedOnTheWindowThread) {
  QtPrompter prompter;
  bool onWindowThread = false;
  WhenShown<QMessageBox> answer([&](QMessageBox& box) {
    // A QObject belongs to the thread that made it, so this tells where the box was created.
    onWindowThread = box.thread() == qApp->thread();
    box.button(QMessageBox::Ok)->click();
    return true;
  });
  bool answered = false;
  RunJob(nullptr, "Asking", [&](JobControl&) { answered = prompter.ask("Go on?", ""); });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(onWindowThread);
}

}  // namespace
}  // namespace velmor
