/*
 * Presents duplicate groups as rows, each with a file model of its own. The hooks modelWasReset(),
 * rowsWereRemoved() and rowWasChanged() carry changes of the records over to those file models,
 * which must stay aligned with the rows because data() finds them by row number. The selection is
 * kept here for the counts and passed on to the files.
 */
#include "duplicate_group_model.h"

#include <algorithm>

namespace orvane::app {

DuplicateGroupModel::DuplicateGroupModel(QObject* parent) : RecordListModel(parent) {}

QVariant DuplicateGroupModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const DuplicateGroup& group = m_records[index.row()];
    switch (role) {
    case SizeRole:
        return group.size;
    case WastedRole:
        return group.wasted;
    case HashRole:
        return group.hash;
    case FileCountRole:
        return int(group.files.size());
    case SelectedCountRole:
        return selectedCount(group);
    case FilesRole:
        // Wrapped as QObject* so that QML receives an object it can use as a model.
        return QVariant::fromValue<QObject*>(m_files.at(index.row()));
    case GroupRole:
        return QVariant::fromValue(group);
    default:
        return {};
    }
}

QHash<int, QByteArray> DuplicateGroupModel::roleNames() const {
    return {{SizeRole, "size"},
            {WastedRole, "wasted"},
            {HashRole, "hash"},
            {FileCountRole, "fileCount"},
            {SelectedCountRole, "selectedCount"},
            {FilesRole, "files"},
            {GroupRole, "group"}};
}

void DuplicateGroupModel::setSelection(const PathSelection& selection) {
    m_selection = selection;
    m_files.setSelection(selection);
    // An empty list has no valid last row to report. Of the roles here only the count depends on
    // the selection, so the others are not refreshed.
    if (!m_records.isEmpty())
        emit dataChanged(index(0), index(int(m_records.size()) - 1), {SelectedCountRole});
}

void DuplicateGroupModel::modelWasReset() {
    std::vector<QList<FileItem>> lists;
    for (const DuplicateGroup& group : m_records)
        lists.push_back(group.files);
    m_files.reset(lists);
}

void DuplicateGroupModel::rowsWereRemoved(int first, int last) {
    m_files.remove(first, last);
}

void DuplicateGroupModel::rowWasChanged(int row) {
    m_files.update(row, m_records[row].files);
}

// Counted afresh on each request: three files, two of them in the selection, give 2.
int DuplicateGroupModel::selectedCount(const DuplicateGroup& group) const {
    return int(std::count_if(group.files.begin(), group.files.end(), [this](const FileItem& file) {
        return m_selection.contains(file.path);
    }));
}

} // namespace orvane::app
