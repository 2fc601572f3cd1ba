/*
 * Presents the picture list to Qt views as a flat, one-column table. The list changes outside this
 * class, so the model keeps its own row count and updates it between the begin and end calls Qt
 * requires. Icons are built when a view first asks for them and are cached by picture id.
 */
#include "gui/PictureListModel.h"

#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "pictures/PictureList.h"
#include "pictures/PictureOperations.h"

namespace velmor {

PictureListModel::PictureListModel(const PictureList& list, QObject* parent)
    : QAbstractTableModel(parent),
      list_(list),
      rows_(list.Count()),
      bareIcon_(IconOf(ToQImage(MakeListThumbnail(CxImage(), 0, 0)))) {}

// A valid parent is a row, and rows have no children; answering 0 keeps a tree view from nesting
// the list under itself.
int PictureListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int PictureListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant PictureListModel::data(const QModelIndex& index, int role) const {
  // Checked against the list itself, which can already be shorter than rows_ between an entry's
  // removal and EntryLeft.
  if (!index.isValid() || !list_.IsValidIndex(index.row())) return {};
  const PictureEntry& entry = list_.entries[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(entry.pictureName);
    case Qt::DecorationRole:
      return Thumbnail(index.row());
    case Qt::ToolTipRole:
      return ToQt(entry.picturePath);
    default:
      return {};
  }
}

QVariant PictureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole) return tr("Filename");
  return {};
}

QIcon PictureListModel::IconOf(const QImage& picture) {
  // The same picture when selected: the view would otherwise tint it.
  const QPixmap pixmap = QPixmap::fromImage(picture);
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal);
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

// Keying by id rather than row lets a cached icon follow its entry when rows move.
QIcon PictureListModel::Thumbnail(int row) const {
  const PictureEntry& entry = list_.entries[static_cast<size_t>(row)];
  if (entry.awaitingPictures) return bareIcon_;
  auto found = thumbnails_.find(entry.pictureId);
  if (found == thumbnails_.end()) found = thumbnails_.insert(entry.pictureId, IconOf(ToQImage(entry.thumbnail)));
  return *found;
}

void PictureListModel::EntriesAppended() {
  // Without growth there is no range to insert, so the model resets instead. Growing from 5 to 8
  // entries announces rows 5 to 7.
  if (list_.Count() <= rows_) return EntriesRearranged();
  beginInsertRows({}, rows_, list_.Count() - 1);
  rows_ = list_.Count();
  endInsertRows();
}

void PictureListModel::EntryRead(int row) {
  if (!list_.IsValidIndex(row)) return;
  // The cached icon is dropped first, so the repaint requested below builds one from the new
  // thumbnail.
  thumbnails_.remove(list_.entries[static_cast<size_t>(row)].pictureId);
  const QModelIndex changed = index(row, 0);
  Q_EMIT dataChanged(changed, changed, {Qt::DecorationRole});
}

// Must run while the entry is still in the list, and be followed by EntryLeft after the removal;
// the pair brackets one row change.
void PictureListModel::EntryLeaving(int row) { beginRemoveRows({}, row, row); }

void PictureListModel::EntryLeft() {
  rows_ = list_.Count();
  endRemoveRows();
}

// A reset makes views drop their selection and current row; the icons stay cached because the ids
// still hold.
void PictureListModel::EntriesRearranged() {
  beginResetModel();
  rows_ = list_.Count();
  endResetModel();
}

void PictureListModel::EntriesReplaced() {
  beginResetModel();
  // Ids start again, so an old icon left here would appear beside a new entry with the same id.
  thumbnails_.clear();
  rows_ = list_.Count();
  endResetModel();
}

}  // namespace velmor
