/*
 * Presents junk categories as rows, each with a nested list of its files. The nested models sit in
 * m_items at the same positions as the records, so the hooks for reset, removal and change repeat
 * on m_items what happened to the rows. Selected counts aren't stored but counted from the
 * selection on each read.
 */
#include "junk_category_model.h"

#include <algorithm>

namespace orvane::app {

JunkCategoryModel::JunkCategoryModel(QObject* parent) : RecordListModel(parent) {}

QVariant JunkCategoryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const JunkCategory& category = m_records[index.row()];
    switch (role) {
    case CategoryIdRole:
        return category.id;
    case SizeRole:
        return category.size;
    case ItemCountRole:
        return int(category.items.size());
    case SelectedCountRole:
        return selectedCount(category);
    case ItemsRole:
        return QVariant::fromValue<QObject*>(m_items.at(index.row()));
    case CategoryRole:
        return QVariant::fromValue(category);
    case NeedsAdminRole:
        return category.needsAdmin;
    default:
        return {};
    }
}

QHash<int, QByteArray> JunkCategoryModel::roleNames() const {
    return {{CategoryIdRole, "categoryId"}, {SizeRole, "size"},
            {ItemCountRole, "itemCount"},   {SelectedCountRole, "selectedCount"},
            {ItemsRole, "items"},           {CategoryRole, "category"},
            {NeedsAdminRole, "needsAdmin"}};
}

// The nested lists get the selection too, so a file's flag and its category's count come from the
// same paths.
void JunkCategoryModel::setSelection(const PathSelection& selection) {
    m_selection = selection;
    m_items.setSelection(selection);
    if (!m_records.isEmpty())
        emit dataChanged(index(0), index(int(m_records.size()) - 1), {SelectedCountRole});
}

void JunkCategoryModel::modelWasReset() {
    std::vector<QList<FileItem>> lists;
    for (const JunkCategory& category : m_records)
        lists.push_back(category.items);
    m_items.reset(lists);
}

void JunkCategoryModel::rowsWereRemoved(int first, int last) {
    m_items.remove(first, last);
}

// Keeps the nested list in step when a category stays but its items differ, as after a deletion
// that removed some of them.
void JunkCategoryModel::rowWasChanged(int row) {
    m_items.update(row, m_records[row].items);
}

int JunkCategoryModel::selectedCount(const JunkCategory& category) const {
    return int(
        std::count_if(category.items.begin(), category.items.end(),
                      [this](const FileItem& item) { return m_selection.contains(item.path); }));
}

} // namespace orvane::app
