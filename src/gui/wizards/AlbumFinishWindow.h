#pragma once
#include <functional>

#include "wizards/AlbumFinish.h"

class QUrl;
class QWidget;

namespace velmor {

class Prompter;

// A wizard's Finish as the window runs it: `finish` runs off the window's thread under the
// progress window. After a made album the user learns what could not be written, or else may
// open the album's first page ("Open album") or not ("Close"). True when the album was made,
// so that the wizard closes.
bool RunAlbumFinish(QWidget* owner, Prompter& prompter, const std::function<bool(const QUrl&)>& openUrl,
                    const std::function<AlbumOutcome(JobControl&)>& finish);

}  // namespace velmor
