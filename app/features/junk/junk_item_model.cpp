/*
 * Shows the files of one category as list rows and keeps them in step with the junk notifier. The
 * rows are a copy held in m_items, replaced in setCategoryId and sync(), while the selected mark
 * is read live from the notifier in data(). A change of selection therefore leaves m_items alike,
 * and dataChanged has to be sent for views to notice it.
 */
#include "junk_item_model.h"

#include "core/providers/junk_notifier.h"
#include "junk_rules.h"
#include "row_removals.h"

namespace orvane::app {
namespace {

QList<QString> pathsOf(const QList<FileItem>& items) {
    QList<QString> paths;
    paths.reserve(items.size());
    for (const FileItem& item : items)
        paths.append(item.path);
    return paths;
}

// Without a result, or with an id that the report does not hold, the list is empty. A category
// that has vanished thus empties the model like any other change.
QList<FileItem> itemsOf(const QString& categoryId) {
    const auto& result = JunkNotifier::instance().state().result;
    if (!result) return {};
    for (const JunkCategory& category : result->categories)
        if (category.id == categoryId) return category.items;
    return {};
}

// The keys are the names by which QML reads the item, so a renamed key breaks its readers without
// a compile error.
QVariantMap itemMap(const FileItem& item) {
    return {{QStringLiteral("path"), item.path},         {QStringLiteral("name"), item.name},
            {QStringLiteral("ext"), item.ext},           {QStringLiteral("size"), item.size},
            {QStringLiteral("modified"), item.modified}, {QStringLiteral("isDir"), item.isDir}};
}

} // namespace

JunkItemModel::JunkItemModel(QObject* parent) : QAbstractListModel(parent) {
    connect(&JunkNotifier::instance(), &JunkNotifier::stateChanged, this, &JunkItemModel::sync);
}

int JunkItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant JunkItemModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const FileItem& item = m_items.at(index.row());
    switch (role) {
    case ItemRole:
        return itemMap(item);
    case PathRole:
        return item.path;
    case SelectedRole:
        return JunkNotifier::instance().state().selected.contains(item.path);
    case RevealableRole:
        return junk::canReveal(item.path);
    default:
        return {};
    }
}

QHash<int, QByteArray> JunkItemModel::roleNames() const {
    return {{ItemRole, "item"},
            {PathRole, "path"},
            {SelectedRole, "selected"},
            {RevealableRole, "revealable"}};
}

void JunkItemModel::setCategoryId(const QString& categoryId) {
    // Setting the same id again neither resets the rows nor emits the signal, so the view keeps
    // its state.
    if (categoryId == m_categoryId) return;
    m_categoryId = categoryId;
    // Rows of another category have nothing to do with the old ones, so this resets without
    // comparing. The signal comes after the reset, so its listeners already see the new rows.
    beginResetModel();
    m_items = itemsOf(m_categoryId);
    endResetModel();
    emit categoryIdChanged();
}

void JunkItemModel::sync() {
    const QList<FileItem> items = itemsOf(m_categoryId);
    // Rows are matched by path. Given no value the list is reset; otherwise the runs, if there are
    // any, leave as rows and the others stay.
    const auto runs = junk::removedRuns(pathsOf(m_items), pathsOf(items));
    if (!runs) {
        beginResetModel();
        m_items = items;
        endResetModel();
        return;
    }
    for (const auto& [first, last] : *runs) {
        beginRemoveRows({}, first, last);
        // The list is changed between the begin and end calls, as Qt requires, and both ends of
        // the run are included.
        m_items.remove(first, last - first + 1);
        endRemoveRows();
    }
    m_items = items;
    // The old and new selection are not compared, so the mark of each remaining row is announced,
    // even when it is the same.
    if (!m_items.isEmpty()) emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

} // namespace orvane::app
