#pragma once

// One file or folder as the host reports it. `path` is the item's identity
// everywhere in the interface (selections hold paths).

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace orvane::app {

struct FileItem {
    Q_GADGET
    QML_VALUE_TYPE(fileItem)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString ext MEMBER ext)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(qint64 modified MEMBER modified)
    Q_PROPERTY(bool isDir MEMBER isDir)
    Q_PROPERTY(bool weak MEMBER weak)

  public:
    QString path;
    QString name;
    QString ext;
    qint64 size = 0;
    qint64 modified = 0; // seconds since 1970; 0 when the host has none
    bool isDir = false;
    bool weak = false; // a leftover matched with lower certainty

    static FileItem fromMap(const host::ValueMap& map);
    bool operator==(const FileItem&) const = default;
};

} // namespace orvane::app
