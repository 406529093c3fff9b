/*
 * Declares two list models of the same shape with separate role enums and keys: a run is known by
 * its run string, an item by its path. HistoryNotifier fills the second with one run's items at a
 * time, which lets the path alone serve as key.
 */
#pragma once

// The deletion history as list rows: the runs, and the items of one run.

#include "core/native/history_records.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class HistoryRunModel : public RecordListModel<HistoryRunSummary> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HistoryNotifier")

  public:
    enum Role {
        RunRole = Qt::UserRole + 1,
        TimeRole,
        ToolRole,
        ItemsRole,
        BytesRole,
        FailedRole,
        RestoredRole,
        RestorableRole,
        RestorableBytesRole,
    };
    Q_ENUM(Role)

    explicit HistoryRunModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  protected:
    QString keyOf(const HistoryRunSummary& run) const override { return run.run; }
};

class HistoryEntryModel : public RecordListModel<HistoryEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HistoryNotifier")

  public:
    // Numbering restarts at 257 here, so PathRole equals RunRole of the model above; use the enum
    // of the model being read.
    enum Role {
        PathRole = Qt::UserRole + 1,
        BytesRole,
        OutcomeRole,
        ReasonRole,
        RestorableRole,
    };
    Q_ENUM(Role)

    explicit HistoryEntryModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  protected:
    QString keyOf(const HistoryEntry& entry) const override { return entry.path; }
};

} // namespace orvane::app
