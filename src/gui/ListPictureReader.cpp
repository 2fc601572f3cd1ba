#include "gui/ListPictureReader.h"

#include <QMetaObject>
#include <chrono>
#include <utility>

#include "core/JobControl.h"
#include "gui/JobRunner.h"
#include "pictures/PictureList.h"

namespace velmor {

ListPictureReader::ListPictureReader(PictureList& list, QObject* parent)
    : QObject(parent), list_(list), queue_([this](const PictureReadRequest& request, FilePictures pictures) {
        // To the window's thread; results still queued when this object goes are dropped.
        QMetaObject::invokeMethod(
            this, [this, request, pictures = std::move(pictures)]() mutable { Apply(request, std::move(pictures)); },
            Qt::QueuedConnection);
      }) {}

void ListPictureReader::ReadAdded(const std::vector<std::string>& paths, int first) {
  Round round;
  round.added = true;
  round.paths = paths;
  round.leftOut.assign(paths.size(), 1);
  std::vector<PictureReadRequest> requests;
  int row = first;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!list_.IsValidIndex(row) || list_.entries[row].picturePath != paths[i]) continue;
    const PictureEntry& entry = list_.entries[row++];
    round.leftOut[i] = 0;
    round.source[entry.pictureId] = i;
    requests.push_back({entry.pictureId, entry.picturePath, 0});
  }
  Request(std::move(round), std::move(requests));
}

void ListPictureReader::ListReplaced() {
  queue_.Clear();
  rounds_.clear();
  std::vector<PictureReadRequest> requests;
  for (const PictureEntry& entry : list_.entries) {
    if (entry.awaitingPictures) requests.push_back({entry.pictureId, entry.picturePath, 0});
  }
  SetAwaiting(0, {});
  Request(Round(), std::move(requests));
}

void ListPictureReader::Request(Round round, std::vector<PictureReadRequest> requests) {
  const uint64_t number = nextRound_++;
  round.outstanding = static_cast<int>(requests.size());
  // The quick icons of cameras' thumbnails first: every row shows its picture within moments,
  // while the preview copies and true icons follow in list order.
  std::vector<PictureReadRequest> all;
  all.reserve(requests.size() * 2);
  for (const PictureReadRequest& request : requests) all.push_back({request.pictureId, request.path, number, true});
  for (PictureReadRequest& request : requests) {
    request.round = number;
    all.push_back(std::move(request));
  }
  rounds_[number] = std::move(round);
  SetAwaiting(Awaiting() + static_cast<int>(requests.size()), {});
  queue_.Add(std::move(all));
  if (rounds_[number].outstanding == 0) RoundDone(number);
}

void ListPictureReader::Prefer(int row) {
  if (list_.IsValidIndex(row) && list_.entries[row].awaitingPictures) queue_.Prefer(list_.entries[row].pictureId);
}

int ListPictureReader::Awaiting() const {
  const std::lock_guard lock(mutex_);
  return awaiting_;
}

bool ListPictureReader::WaitUntilRead(JobControl& job) {
  std::unique_lock lock(mutex_);
  int left = awaiting_;
  job.AddWork(left);
  while (awaiting_ > 0 && !job.Cancelled()) {
    // The cancel comes from the progress window without a signal here, so the wait looks
    // up now and then.
    changed_.wait_for(lock, std::chrono::milliseconds(50));
    for (; left > awaiting_; --left) {
      job.Started(lastRead_);
      job.Finished(lastRead_);
    }
  }
  return awaiting_ == 0;
}

bool ListPictureReader::WaitWithProgress(QWidget* owner) {
  if (Awaiting() == 0) return true;
  bool read = false;
  RunJob(owner, tr("Reading pictures"), [this, &read](JobControl& job) { read = WaitUntilRead(job); });
  return read;
}

void ListPictureReader::Apply(const PictureReadRequest& request, FilePictures pictures) {
  const auto found = rounds_.find(request.round);
  if (found == rounds_.end()) return;  // asked for before the list was replaced
  Round& round = found->second;
  // An entry deleted meanwhile is not found; one of a list replaced by a project before this
  // reader heard of it (a message box showing in between) names another file.
  const int row = list_.FindPictureById(request.pictureId);
  if (request.iconOnly) {
    // Only until the entry's own pictures are in, and never counted as read.
    if (row >= 0 && list_.entries[row].picturePath == request.path && list_.entries[row].awaitingPictures &&
        pictures.thumbnail.IsValid()) {
      list_.entries[row].thumbnail = std::move(pictures.thumbnail);
      Q_EMIT IconRead(row);
    }
    return;
  }
  if (row >= 0 && list_.entries[row].picturePath == request.path) {
    if (round.added && !pictures.sizeText) {
      round.leftOut[round.source[request.pictureId]] = 1;
      RemoveRow(row);
    } else {
      TakePictures(list_.entries[row], std::move(pictures), round.added);
      Q_EMIT PictureRead(row);
    }
  }
  SetAwaiting(Awaiting() - 1, request.path);
  if (--round.outstanding == 0) RoundDone(found->first);
}

void ListPictureReader::RemoveRow(int row) {
  Q_EMIT EntryLeaving(row);
  list_.entries.erase(list_.entries.begin() + row);
  if (list_.currentIndex == row) {
    list_.currentIndex = -1;
  } else if (list_.currentIndex > row) {
    --list_.currentIndex;
  }
  Q_EMIT EntryLeft(row);
}

void ListPictureReader::RoundDone(uint64_t number) {
  const Round round = std::move(rounds_[number]);
  rounds_.erase(number);
  std::string left;
  for (size_t i = 0; i < round.paths.size(); ++i) {
    if (round.leftOut[i]) left += (left.empty() ? "" : "\n") + round.paths[i];
  }
  if (!left.empty()) Q_EMIT FilesLeftOut(left);
}

void ListPictureReader::SetAwaiting(int count, const std::string& lastRead) {
  {
    const std::lock_guard lock(mutex_);
    awaiting_ = count;
    if (!lastRead.empty()) lastRead_ = lastRead;
  }
  changed_.notify_all();
  Q_EMIT AwaitingChanged(count);
}

}  // namespace velmor
