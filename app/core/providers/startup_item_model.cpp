/*
 * Turns the row and role a view asks for into one field of a startup item; an unknown role or an
 * invalid index gives an empty QVariant.
 */
#include "startup_item_model.h"

namespace orvane::app {

StartupItemModel::StartupItemModel(QObject* parent) : RecordListModel(parent) {}

QVariant StartupItemModel::data(const QModelIndex& index, int role) const {
    // Turns away the root index and rows outside the model, so the subscript below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const StartupItem& item = m_records[index.row()];
    switch (role) {
    case ItemIdRole:
        return item.id;
    case NameRole:
        return item.name;
    case PathRole:
        return item.path;
    case KindRole:
        return item.kind;
    case EnabledRole:
        return item.enabled;
    case EditableRole:
        return item.editable;
    // The whole record, in the type that StartupNotifier's setEnabled and remove take.
    case ItemRole:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> StartupItemModel::roleNames() const {
    return {{ItemIdRole, "itemId"}, {NameRole, "name"},       {PathRole, "path"},
            {KindRole, "kind"},     {EnabledRole, "enabled"}, {EditableRole, "editable"},
            {ItemRole, "item"}};
}

} // namespace orvane::app
