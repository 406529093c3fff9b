#pragma once

// One progress event of a running job; `task` names the job ("junk",
// "large", "dupes", "apps", "disk", "delete").

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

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
    bool operator==(const ScanProgress&) const = default;
};

} // namespace orvane::app
