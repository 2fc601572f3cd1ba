#pragma once
#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "pictures/PictureReadQueue.h"

class QWidget;

namespace velmor {

class JobControl;
class PictureList;

// Makes the preview copies and row icons of the picture list while the window goes on
// working: a PictureReadQueue reads the files on worker threads in list order, the current
// picture first, and each result is put into its entry here, on the window's thread, the only
// thread that changes the list. Before them, quick icons are drawn from the thumbnails cameras
// store in their photos (IconRead), so that every row shows its picture early. A file just
// added that turns out to be no picture leaves the list. A batch that reads the list waits on
// its own thread until every picture is in (WaitUntilRead), so that it never meets an entry
// still being made or about to leave.
class ListPictureReader : public QObject {
  Q_OBJECT
 public:
  explicit ListPictureReader(PictureList& list, QObject* parent = nullptr);

  // Files were added: `paths` as the user gave them, of which the entries from `first` to the
  // end of the list were made, in order. Their pictures are read; once all are, FilesLeftOut
  // names the files of `paths` that are not in the list.
  void ReadAdded(const std::vector<std::string>& paths, int first);
  // The list was emptied or replaced by a project: what was still to be read is forgotten and
  // the entries that await their pictures are read; those that cannot be read stay.
  void ListReplaced();
  // The entry at `row` is read next when it still waits.
  void Prefer(int row);

  // How many pictures are still to be read.
  int Awaiting() const;
  // On a batch's thread: waits until every picture is read, telling `job` how many are in.
  // False when the job was cancelled first. The window's thread must keep handling events
  // meanwhile (it shows the job's progress window).
  bool WaitUntilRead(JobControl& job);
  // On the window's thread: the progress window "Reading pictures" over `owner` until every
  // picture is read; false after its Cancel. True at once when none is being read.
  bool WaitWithProgress(QWidget* owner);

 Q_SIGNALS:
  // The pictures of the entry at `row` are in.
  void PictureRead(int row);
  // The entry at `row`, still awaiting its pictures, shows a quick icon from its camera's
  // thumbnail meanwhile.
  void IconRead(int row);
  // The entry at `row`, whose file is no picture, is about to leave the list, and has left.
  void EntryLeaving(int row);
  void EntryLeft(int row);
  // The files of one add that are not in the list, one a line; after all its pictures are read.
  void FilesLeftOut(const std::string& paths);
  void AwaitingChanged(int count);

 private:
  // The requests made at once: an add (whose unreadable files leave the list) or a list
  // replaced.
  struct Round {
    bool added = false;
    std::vector<std::string> paths;    // an add's files as given
    std::vector<char> leftOut;         // by position in `paths`
    std::map<int32_t, size_t> source;  // picture id to position in `paths`
    int outstanding = 0;
  };

  void Request(Round round, std::vector<PictureReadRequest> requests);
  void Apply(const PictureReadRequest& request, FilePictures pictures);
  void RemoveRow(int row);
  void RoundDone(uint64_t number);
  void SetAwaiting(int count, const std::string& lastRead);

  PictureList& list_;
  std::map<uint64_t, Round> rounds_;
  uint64_t nextRound_ = 1;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int awaiting_ = 0;      // guarded by mutex_, as is lastRead_
  std::string lastRead_;  // the file read last, for a waiting job's progress
  // Last: its workers deliver to this object until they have stopped.
  PictureReadQueue queue_;
};

}  // namespace velmor
