#pragma once

// The host's deletion history as the interface reads it: a summary per run
// ("listHistory"), one run's items ("historyRun"), a run written out as CSV
// ("exportHistoryRun"). Tool names, outcomes and reasons are the host's
// (host/services/history/history_record.h).

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

namespace orvane::app {

struct HistoryRunSummary {
    Q_GADGET
    QML_VALUE_TYPE(historyRunSummary)
    Q_PROPERTY(QString run MEMBER run)
    Q_PROPERTY(qint64 time MEMBER time)
    Q_PROPERTY(QString tool MEMBER tool)
    Q_PROPERTY(qint64 items MEMBER items)
    Q_PROPERTY(qint64 bytes MEMBER bytes)
    Q_PROPERTY(qint64 restorable MEMBER restorable)
    Q_PROPERTY(qint64 restorableBytes MEMBER restorableBytes)

  public:
    QString run;
    qint64 time = 0;
    QString tool;
    qint64 items = 0;
    qint64 bytes = 0;
    qint64 removed = 0;
    qint64 inTrash = 0;
    qint64 failed = 0;
    qint64 restored = 0;
    qint64 restorable = 0; // items the bin still holds
    qint64 restorableBytes = 0;

    static HistoryRunSummary fromMap(const host::ValueMap& map);
    bool operator==(const HistoryRunSummary&) const = default;
};

struct HistoryEntry {
    Q_GADGET
    QML_VALUE_TYPE(historyEntry)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(qint64 bytes MEMBER bytes)
    Q_PROPERTY(QString outcome MEMBER outcome)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(bool restorable MEMBER restorable)

  public:
    QString path;
    qint64 bytes = 0;
    QString outcome; // "removed", "inTrash", "failed", "restored"
    QString reason;  // failed: why
    bool restorable = false;

    static HistoryEntry fromMap(const host::ValueMap& map);
    bool operator==(const HistoryEntry&) const = default;
};

struct HistoryRunDetail {
    bool ok = false; // false: the history has no such run
    QString run;
    qint64 time = 0;
    QString tool;
    QList<HistoryEntry> items;

    static HistoryRunDetail fromMap(const host::ValueMap& map);
};

struct HistoryExport {
    bool ok = false;
    QString path;  // the file written
    QString error; // why not
    static HistoryExport fromMap(const host::ValueMap& map);
};

} // namespace orvane::app
