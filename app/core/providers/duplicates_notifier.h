#pragma once

// The duplicate finder's cycle: groups of identical files under a folder
// (1 MiB and up), nothing selected after a scan; a deletion keeps in each
// group the files that stayed, drops groups left with fewer than two, and
// counts the wasted bytes again.
//
// Before a deletion it checks on disk, on a worker thread, that every group
// with selected files still has an unselected copy as the scan saw it; the
// selected files of a group without one are held back (not sent, still
// selected) and keptCopiesMissing(groups) says how many groups that was.
//
// Contract: one instance for the run (instance(), also the QML singleton
// DuplicatesNotifier); see ScanNotifier for the shared cycle.

#include "core/native/duplicate_group.h"
#include "duplicate_group_model.h"
#include "kept_copies.h"
#include "scan_tool.h"

#include <QtQml/qqmlregistration.h>

#include <QFutureWatcher>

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
    // In each group with a file inside `folder`: selects the files outside
    // it and unselects those inside; other groups keep their selection.
    Q_INVOKABLE void keepCopiesIn(const QString& folder);

    // How a kept copy is checked before a deletion (stillAsScanned unless
    // replaced); it runs on a worker thread. Pictures of the screens replace
    // it, as their canned files are on no disk.
    void setFileCheck(FileCheck check) { m_fileCheck = std::move(check); }

  signals:
    void lastRootChanged();
    void fullySelectedGroupsChanged();
    // Before a deletion goes ahead: this many groups were held back.
    void keptCopiesMissing(int groups);

  protected:
    QStringList approvedRoots() const override {
        return m_lastRoot.isEmpty() ? QStringList{} : QStringList{m_lastRoot};
    }
    void vetDeletion(const QStringList& paths, std::function<void(const QStringList&)> go) override;
    QList<DuplicateGroup> afterDelete(const QList<DuplicateGroup>& groups,
                                      const QSet<QString>& removed) const override;
    void onResultChanged() override;
    void onSelectionChanged() override;

  private:
    void onKeptCopiesChecked();

    DuplicateGroupModel m_groups{this};
    QString m_lastRoot;
    FileCheck m_fileCheck = stillAsScanned;
    // The deletion being vetted: its paths, and where they go once checked.
    QFutureWatcher<HeldBack> m_check;
    QStringList m_vetted;
    std::function<void(const QStringList&)> m_go;
};

} // namespace orvane::app
