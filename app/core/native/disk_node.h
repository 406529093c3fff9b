#pragma once

// One node of a folder's size tree. The single node named "…" with isOther
// set sums the children the host does not list one by one. A folder knows
// its bytes by file kind, all of them, listed or not; a file is of the kind
// its extension says; the other node's kinds are not known.
//
// A node's children are shared, never changed in place: copying a node, or a
// whole tree, copies no children, and a changed tree (after a deletion)
// copies only the nodes on the way from the root to what changed. Two trees
// that share a subtree compare it at once.

#include "host/file_kind.h"
#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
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
    Q_PROPERTY(qint64 modified MEMBER modified)
    Q_PROPERTY(bool kept MEMBER kept)
    Q_PROPERTY(QVariantList children READ childList)

  public:
    using Children = std::vector<DiskNode>;

    QString name;
    QString path;
    qint64 size = 0;
    qint64 files = 0; // number of files below
    bool isDir = false;
    bool isOther = false;
    qint64 modified = 0; // seconds since 1970: the newest file below; 0 unknown
    bool kept = false;   // on the keep-list: shown, never deleted
    host::KindBytes folderKinds{};

    static DiskNode fromMap(const host::ValueMap& map);
    QVariantList childList() const;
    host::KindBytes kindBytes() const;
    const Children& children() const { return m_children ? *m_children : noChildren(); }
    void setChildren(Children children);
    bool operator==(const DiskNode& other) const;

  private:
    static const Children& noChildren();

    std::shared_ptr<const Children> m_children;
};

} // namespace orvane::app
