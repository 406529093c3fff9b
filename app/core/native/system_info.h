/*
 * Holds the machine summary as value types that QML reads through properties. fromMap() fills a
 * record from a host map, and the disk getters derive their answers from the stored list on each
 * read, so no separate state has to be kept in step. As value types the records are handed out as
 * copies and carry no change signals; equality compares field by field.
 */
#pragma once

// The machine's summary and its disks.

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

namespace orvane::app {

struct DiskInfo {
    Q_GADGET
    QML_VALUE_TYPE(diskInfo)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 free MEMBER free)
    Q_PROPERTY(qint64 used MEMBER used)
    Q_PROPERTY(bool isSystem MEMBER isSystem)

  public:
    QString name;
    qint64 total = 0;
    qint64 free = 0;
    qint64 used = 0;
    bool isSystem = false;

    static DiskInfo fromMap(const host::ValueMap& map);
    bool operator==(const DiskInfo&) const = default;
};

struct SystemInfo {
    Q_GADGET
    QML_VALUE_TYPE(systemInfo)
    Q_PROPERTY(QString os MEMBER os)
    Q_PROPERTY(QString osVersion MEMBER osVersion)
    Q_PROPERTY(QString host MEMBER host)
    Q_PROPERTY(QString user MEMBER user)
    Q_PROPERTY(QString cpu MEMBER cpu)
    Q_PROPERTY(QString arch MEMBER arch)
    Q_PROPERTY(qint64 cores MEMBER cores)
    Q_PROPERTY(qint64 memTotal MEMBER memTotal)
    Q_PROPERTY(qint64 uptime MEMBER uptime)
    Q_PROPERTY(QVariantList disks READ diskList)
    Q_PROPERTY(bool hasSystemDisk READ hasSystemDisk)
    Q_PROPERTY(orvane::app::DiskInfo systemDisk READ systemDiskOrEmpty)

  public:
    QString os;
    QString osVersion;
    QString host;
    QString user;
    QString cpu;
    QString arch;
    qint64 cores = 0;
    qint64 memTotal = 0;
    qint64 uptime = 0; // seconds
    QList<DiskInfo> disks;

    static SystemInfo fromMap(const host::ValueMap& map);
    // The first disk marked as the system's, else the first disk; none without disks.
    std::optional<DiskInfo> systemDisk() const;
    // True whenever there is a disk at all, marked or not, because systemDisk() then falls back to
    // the first.
    bool hasSystemDisk() const { return !disks.isEmpty(); }
    // With no disks this gives an empty record with zero sizes; hasSystemDisk() tells that apart
    // from a real one.
    DiskInfo systemDiskOrEmpty() const { return systemDisk().value_or(DiskInfo()); }
    QVariantList diskList() const;
    bool operator==(const SystemInfo&) const = default;
};

} // namespace orvane::app
