#pragma once

// Files of identical content; `size` is one copy's, `wasted` what the extra
// copies take.

#include "file_item.h"

#include <QList>
#include <QVariantList>

namespace orvane::app {

struct DuplicateGroup {
    Q_GADGET
    QML_VALUE_TYPE(duplicateGroup)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(qint64 wasted MEMBER wasted)
    Q_PROPERTY(QString hash MEMBER hash)
    Q_PROPERTY(QVariantList files READ fileList)

  public:
    qint64 size = 0;
    qint64 wasted = 0;
    QString hash;
    QList<FileItem> files;

    static DuplicateGroup fromMap(const host::ValueMap& map);
    QVariantList fileList() const;
    bool operator==(const DuplicateGroup&) const = default;
};

} // namespace orvane::app
