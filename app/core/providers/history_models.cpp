/*
 * Turns history records into role values for views, once for runs and once for the items of a run.
 * Both classes work alike: data() checks the index, picks the record at that row and returns one
 * field, while roleNames() gives the names by which delegates ask for it.
 */
#include "history_models.h"

namespace orvane::app {

HistoryRunModel::HistoryRunModel(QObject* parent) : RecordListModel(parent) {}

// An index that is invalid, out of range or from another model gives an empty QVariant, as does a
// role outside the list, Qt's own display role included.
QVariant HistoryRunModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const HistoryRunSummary& run = m_records[index.row()];
    switch (role) {
    case RunRole:
        return run.run;
    case TimeRole:
        return run.time;
    case ToolRole:
        return run.tool;
    case ItemsRole:
        return run.items;
    case BytesRole:
        return run.bytes;
    case FailedRole:
        return run.failed;
    case RestoredRole:
        return run.restored;
    case RestorableRole:
        return run.restorable;
    case RestorableBytesRole:
        return run.restorableBytes;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryRunModel::roleNames() const {
    return {{RunRole, "run"},
            {TimeRole, "time"},
            {ToolRole, "tool"},
            {ItemsRole, "items"},
            {BytesRole, "bytes"},
            {FailedRole, "failed"},
            {RestoredRole, "restored"},
            {RestorableRole, "restorable"},
            {RestorableBytesRole, "restorableBytes"}};
}

HistoryEntryModel::HistoryEntryModel(QObject* parent) : RecordListModel(parent) {}

// BytesRole is 258 in this class but 261 in the run model, so a role number taken from one enum
// reads a different field in the other.
QVariant HistoryEntryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const HistoryEntry& entry = m_records[index.row()];
    switch (role) {
    case PathRole:
        return entry.path;
    case BytesRole:
        return entry.bytes;
    case OutcomeRole:
        return entry.outcome;
    case ReasonRole:
        return entry.reason;
    case RestorableRole:
        return entry.restorable;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryEntryModel::roleNames() const {
    return {{PathRole, "path"},
            {BytesRole, "bytes"},
            {OutcomeRole, "outcome"},
            {ReasonRole, "reason"},
            {RestorableRole, "restorable"}};
}

} // namespace orvane::app
