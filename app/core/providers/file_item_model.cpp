/*
 * Serves file records role by role and works out the selected flag on each read, by looking the
 * row's path up in a copy of the selection kept here. A new selection therefore rewrites no
 * record; it only announces that the flag may differ.
 */
#include "file_item_model.h"

namespace orvane::app {

FileItemModel::FileItemModel(QObject* parent) : RecordListModel(parent) {}

QVariant FileItemModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const FileItem& item = m_records[index.row()];
    switch (role) {
    case PathRole:
        return item.path;
    case NameRole:
        return item.name;
    case ExtRole:
        return item.ext;
    case SizeRole:
        return item.size;
    case ModifiedRole:
        return item.modified;
    case IsDirRole:
        return item.isDir;
    case WeakRole:
        return item.weak;
    case SelectedRole:
        return m_selection.contains(item.path);
    case ItemRole:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> FileItemModel::roleNames() const {
    return {{PathRole, "path"}, {NameRole, "name"},         {ExtRole, "ext"},
            {SizeRole, "size"}, {ModifiedRole, "modified"}, {IsDirRole, "isDir"},
            {WeakRole, "weak"}, {SelectedRole, "selected"}, {ItemRole, "item"}};
}

// The copy is stored even without rows, so rows added later read it. The signal is skipped then
// because a last row of -1 has no valid index.
void FileItemModel::setSelection(const PathSelection& selection) {
    m_selection = selection;
    if (!m_records.isEmpty())
        emit dataChanged(index(0), index(int(m_records.size()) - 1), {SelectedRole});
}

} // namespace orvane::app
