/*
 * Reads a folder's size tree through the shared scan cycle and, when items are deleted or kept,
 * derives an edited tree from the current one instead of walking the disk again. The edits leave
 * the tree passed in unchanged and return the new one.
 */
#include "disk_notifier.h"

#include "app_lifetime.h"
#include "core/native/disk_tree_edit.h"

namespace orvane::app {

DiskNotifier::DiskNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                           SystemInfoNotifier& systemInfo, QObject* parent)
    : ScanTool(QStringLiteral("disk"), bridge, settings, systemInfo, parent) {}

DiskNotifier& DiskNotifier::instance() {
    static DiskNotifier* notifier =
        keepForRun(new DiskNotifier(NativeBridge::instance(), SettingsNotifier::instance(),
                                    SystemInfoNotifier::instance(), nullptr));
    return *notifier;
}

DiskNotifier* DiskNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

DiskNode DiskNotifier::afterDelete(const DiskNode& root, const QSet<QString>& removed) const {
    return removeFromTree(root, removed);
}

DiskNode DiskNotifier::afterKeep(const DiskNode& root, const QSet<QString>& kept) const {
    return markKeptInTree(root, kept);
}

void DiskNotifier::analyze(const QString& path) {
    // Set before the scan starts, since approvedRoots() answers with this folder; the signal is
    // sent only for a real change.
    if (path != m_lastRoot) {
        m_lastRoot = path;
        emit lastRootChanged();
    }
    runScan([this, path](QObject* context, Done<DiskNode> done) {
        m_bridge.analyzeDisk(context, path, std::move(done));
    });
}

} // namespace orvane::app
