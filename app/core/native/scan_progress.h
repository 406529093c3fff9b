#pragma once

// One progress event of a running job; `task` names the job ("junk",
// "large", "dupes", "apps", "disk", "delete").

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace orvane::app {

struct ScanProgress {
    Q_GADGET
    QML_VALUE_TYPE(scanProgress)
    Q_PROPERTY(QString task MEMBER task)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(qint64 bytes MEMBER bytes)

  public:
    QString task;
    QString path;
    qint64 count = 0;
    qint64 bytes = 0;

    static ScanProgress fromMap(const host::ValueMap& map);
    // The record as QML reads it: a map of the four keys, or undefined
    // before the first event.
    static QVariant toVariant(const std::optional<ScanProgress>& progress);
    bool operator==(const ScanProgress&) const = default;
};

} // namespace orvane::app
