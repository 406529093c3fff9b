#pragma once

// One node of a folder's size tree. The single node named "…" with isOther
// set sums the children the host does not list one by one.

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

namespace orvane::app {

struct DiskNode {
    Q_GADGET
    QML_VALUE_TYPE(diskNode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(qint64 files MEMBER files)
    Q_PROPERTY(bool isDir MEMBER isDir)
    Q_PROPERTY(bool isOther MEMBER isOther)
    Q_PROPERTY(QVariantList children READ childList)

  public:
    QString name;
    QString path;
    qint64 size = 0;
    qint64 files = 0; // number of files below
    bool isDir = false;
    bool isOther = false;
    std::vector<DiskNode> children;

    static DiskNode fromMap(const host::ValueMap& map);
    QVariantList childList() const;
    bool operator==(const DiskNode&) const = default;
};

} // namespace orvane::app
