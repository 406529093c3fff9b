/*
 * Declares the value types that carry memory replies to QML. Each one is filled by its own
 * fromMap, and MemoryInfo nests a list of ProcInfo. Numbers start at 0 and flags at false, so a
 * record that was never filled shows no figures and no success.
 */
#pragma once

// Memory figures (bytes; pressure in percent) and the processes using most.

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace orvane::app {

// Memory pressure from this percentage up is high: the dashboard and the
// optimizer both show it in red.
inline constexpr qint64 kHighMemoryPressure = 86;

struct ProcInfo {
    Q_GADGET
    QML_VALUE_TYPE(procInfo)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 mem MEMBER mem)

  public:
    // Keep name before mem: ProcInfo::fromMap fills the members by position, not by name.
    QString name;
    qint64 mem = 0;

    static ProcInfo fromMap(const host::ValueMap& map);
    bool operator==(const ProcInfo&) const = default;
};

struct MemoryInfo {
    Q_GADGET
    QML_VALUE_TYPE(memoryInfo)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 used MEMBER used)
    Q_PROPERTY(qint64 free MEMBER free)
    Q_PROPERTY(qint64 cached MEMBER cached)
    Q_PROPERTY(qint64 wired MEMBER wired)
    Q_PROPERTY(qint64 compressed MEMBER compressed)
    Q_PROPERTY(qint64 pressure MEMBER pressure)
    Q_PROPERTY(QVariantList topProcesses READ processList)

  public:
    qint64 total = 0;
    qint64 used = 0;
    qint64 free = 0;
    qint64 cached = 0;
    qint64 wired = 0;
    qint64 compressed = 0;
    qint64 pressure = 0;
    // C++ code uses this typed list; QML gets the same entries through processList, under the same
    // property name.
    QList<ProcInfo> topProcesses;

    static MemoryInfo fromMap(const host::ValueMap& map);
    QVariantList processList() const;
    // Compares the process list in order too, so the same processes in another order make two
    // records unequal.
    bool operator==(const MemoryInfo&) const = default;
};

struct MemoryOptimizeResult {
    Q_GADGET
    QML_VALUE_TYPE(memoryOptimizeResult)
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(QString error MEMBER error)
    Q_PROPERTY(qint64 freed MEMBER freed)

  public:
    bool ok = false;
    QString error;
    qint64 freed = 0;

    static MemoryOptimizeResult fromMap(const host::ValueMap& map);
    bool operator==(const MemoryOptimizeResult&) const = default;
};

} // namespace orvane::app
