#pragma once

// The outcome of a deletion or an uninstall. A reply without "ok" reads as ok.

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace orvane::app {

struct DeleteResult {
    Q_GADGET
    QML_VALUE_TYPE(deleteResult)
    Q_PROPERTY(qint64 freed MEMBER freed)
    Q_PROPERTY(QStringList failed MEMBER failed)
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(QString error MEMBER error)
    Q_PROPERTY(QStringList inTrash MEMBER inTrash)
    Q_PROPERTY(qint64 inTrashBytes MEMBER inTrashBytes)

  public:
    qint64 freed = 0;
    QStringList failed; // paths that were not removed
    bool ok = true;
    QString error;
    QStringList inTrash; // paths that went to the Recycle Bin
    qint64 inTrashBytes = 0;

    static DeleteResult fromMap(const host::ValueMap& map);
    // Nothing asked, nothing done.
    static DeleteResult nothing() { return {}; }
    // The call itself failed: nothing freed, the failure's text as error.
    static DeleteResult failure(const QString& error);
    // The fields under their own names, for a page's QML.
    QVariantMap toVariant() const;
    bool operator==(const DeleteResult&) const = default;
};

} // namespace orvane::app
