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

    // root: the reply's "root", which each of the group's "paths" lies
    // below; "" when the paths are full already.
    static DuplicateGroup fromMap(const host::ValueMap& map, const std::string& root = {});
    // The groups of a scanDuplicates reply.
    static QList<DuplicateGroup> listFromReply(const host::Value& reply);
    QVariantList fileList() const;
    bool operator==(const DuplicateGroup&) const = default;
};

} // namespace orvane::app
