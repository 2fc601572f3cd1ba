#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

namespace velmor {

class PictureList;

// The picture list as the list view sees it: one row per entry, the column "Filename" with
// the file name and the entry's 50 x 50 thumbnail. The list itself is changed elsewhere; the
// model is then told which kind of change happened.
class PictureListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit PictureListModel(const PictureList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Entries were appended at the end of the list.
  void EntriesAppended();
  // Entries were removed or moved; every remaining entry keeps its id and thumbnail.
  void EntriesRearranged();
  // The whole list was replaced (emptied or opened); ids start again, thumbnails are new.
  void EntriesReplaced();
  // The row icon of the entry at `row` was read.
  void EntryRead(int row);
  // The entry at `row` is about to leave the list, and has left.
  void EntryLeaving(int row);
  void EntryLeft();

 private:
  QIcon Thumbnail(int row) const;
  static QIcon IconOf(const QImage& picture);

  const PictureList& list_;
  int rows_ = 0;
  mutable QHash<int, QIcon> thumbnails_;  // by picture id
  QIcon bareIcon_;                        // of the entries whose icon is still being read
};

}  // namespace velmor
