#pragma once

// The disk analyzer's cycle: the size tree of a folder (depth 5). Items
// chosen on the map are deleted through it; the tree then loses them in
// place, without a new walk.
//
// Contract: one instance for the run (instance(), also the QML singleton
// DiskNotifier); see ScanNotifier for the shared cycle.

#include "core/native/disk_node.h"
#include "scan_tool.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class DiskNotifier : public ScanTool<DiskNode> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::app::DiskNode root READ root NOTIFY resultChanged)
    Q_PROPERTY(QString lastRoot READ lastRoot NOTIFY lastRootChanged)

  public:
    DiskNotifier(NativeBridge& bridge, SettingsNotifier& settings, SystemInfoNotifier& systemInfo,
                 QObject* parent);
    static DiskNotifier& instance();
    static DiskNotifier* create(QQmlEngine*, QJSEngine*);

    DiskNode root() const { return state().result.value_or(DiskNode()); }
    const QString& lastRoot() const { return m_lastRoot; }

    Q_INVOKABLE void analyze(const QString& path);

  signals:
    void lastRootChanged();

  protected:
    QStringList approvedRoots() const override {
        return m_lastRoot.isEmpty() ? QStringList{} : QStringList{m_lastRoot};
    }
    DiskNode afterDelete(const DiskNode& root, const QSet<QString>& removed) const override;
    DiskNode afterKeep(const DiskNode& root, const QSet<QString>& kept) const override;

  private:
    QString m_lastRoot;
};

} // namespace orvane::app
