#pragma once

// The duplicate finder's cycle: groups of identical files under a folder
// (1 MiB and up), nothing selected after a scan; a deletion keeps in each
// group the files that stayed, drops groups left with fewer than two, and
// counts the wasted bytes again.
//
// Contract: one instance for the run (instance(), also the QML singleton
// DuplicatesNotifier); see ScanNotifier for the shared cycle.

#include "core/native/duplicate_group.h"
#include "duplicate_group_model.h"
#include "scan_tool.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class DuplicatesNotifier : public ScanTool<QList<DuplicateGroup>> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::app::DuplicateGroupModel* groups READ groups CONSTANT)
    Q_PROPERTY(QString lastRoot READ lastRoot NOTIFY lastRootChanged)
    Q_PROPERTY(QVariantList fullySelectedGroups READ fullySelectedGroupList NOTIFY
                   fullySelectedGroupsChanged)

  public:
    static constexpr qint64 kMinSize = 1048576;

    DuplicatesNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                       SystemInfoNotifier& systemInfo, QObject* parent);
    static DuplicatesNotifier& instance();
    static DuplicatesNotifier* create(QQmlEngine*, QJSEngine*);

    DuplicateGroupModel* groups() { return &m_groups; }
    const QString& lastRoot() const { return m_lastRoot; }
    // Groups with at least one file, every one of them selected: deleting
    // now would leave no copy.
    QList<DuplicateGroup> fullySelectedGroups() const;
    QVariantList fullySelectedGroupList() const;

    Q_INVOKABLE void scan(const QString& root);
    // Selects every file but the newest (or the oldest) of each group,
    // replacing the selection; nothing happens without a result.
    Q_INVOKABLE void autoSelect(bool keepNewest);

  signals:
    void lastRootChanged();
    void fullySelectedGroupsChanged();

  protected:
    QList<DuplicateGroup> afterDelete(const QList<DuplicateGroup>& groups,
                                      const QSet<QString>& removed) const override;
    void onResultChanged() override;
    void onSelectionChanged() override;

  private:
    DuplicateGroupModel m_groups{this};
    QString m_lastRoot;
};

} // namespace orvane::app
