#include "gui/PictureListModel.h"

#include "gui/GuiText.h"
#include "gui/ImageConversion.h"
#include "pictures/PictureList.h"

namespace velmor {

PictureListModel::PictureListModel(const PictureList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list), rows_(list.Count()) {}

int PictureListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int PictureListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant PictureListModel::data(const QModelIndex& index, int role) const {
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

QIcon PictureListModel::Thumbnail(int row) const {
  const PictureEntry& entry = list_.entries[static_cast<size_t>(row)];
  auto found = thumbnails_.find(entry.pictureId);
  if (found == thumbnails_.end()) {
    // The same picture when selected: the view would otherwise tint it.
    const QPixmap picture = QPixmap::fromImage(ToQImage(entry.thumbnail));
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Selected);
    found = thumbnails_.insert(entry.pictureId, icon);
  }
  return *found;
}

void PictureListModel::EntriesAppended() {
  if (list_.Count() <= rows_) return EntriesRearranged();
  beginInsertRows({}, rows_, list_.Count() - 1);
  rows_ = list_.Count();
  endInsertRows();
}

void PictureListModel::EntriesRearranged() {
  beginResetModel();
  rows_ = list_.Count();
  endResetModel();
}

void PictureListModel::EntriesReplaced() {
  beginResetModel();
  thumbnails_.clear();
  rows_ = list_.Count();
  endResetModel();
}

}  // namespace velmor
