#pragma once

// The junk scan's result: the categories that hold items, in the host's order.

#include "file_item.h"

#include <QList>
#include <QVariantList>

namespace orvane::app {

struct JunkCategory {
    Q_GADGET
    QML_VALUE_TYPE(junkCategory)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(QVariantList items READ itemList)
    Q_PROPERTY(bool needsAdmin MEMBER needsAdmin)

  public:
    QString id; // "temp", "browsers", ...
    qint64 size = 0;
    QList<FileItem> items;
    // The user cannot remove any of its items (on Linux: they need root).
    bool needsAdmin = false;

    static JunkCategory fromMap(const host::ValueMap& map);
    QVariantList itemList() const;
    bool operator==(const JunkCategory&) const = default;
};

// Whether the path stands for the user's bins rather than a file: "recycle:"
// (all of them) or "recycle:before:SECONDS" (what was deleted before then).
bool isBinItem(const QString& path);

struct JunkReport {
    Q_GADGET
    QML_VALUE_TYPE(junkReport)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(QVariantList categories READ categoryList)

  public:
    QList<JunkCategory> categories; // never one without items
    qint64 total = 0;

    // Categories with an empty item list are dropped.
    static JunkReport fromMap(const host::ValueMap& map);
    QVariantList categoryList() const;
    bool operator==(const JunkReport&) const = default;
};

} // namespace orvane::app
