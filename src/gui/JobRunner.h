#pragma once
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/JobControl.h"

class QWidget;

namespace velmor {

class Prompter;

// Runs `work` off the window's thread while the progress window shows `caption`, the bar
// (done/total, the current item) and a Cancel button; returns when the work has ended. The
// owner keeps painting. Cancel calls job.Cancel().
void RunJob(QWidget* owner, const QString& caption, const std::function<void(JobControl& job)>& work);

// After a batch: the items it could not do and why (FailureReport with `what`) in one
// message box; nothing when there are none.
void TellFailures(Prompter& prompter, const std::vector<ItemFailure>& failures, const std::string& what);

}  // namespace velmor
