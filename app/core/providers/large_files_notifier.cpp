/*
 * Runs the large-file scan through the cycle of ScanTool and mirrors its result and selection into
 * the list model. scan() hands runScan() a job that calls the bridge; each new state then reaches
 * the two hooks here before QML hears of it. The scanned folder is remembered because
 * approvedRoots() passes it along with a later deletion.
 */
#include "large_files_notifier.h"

#include "app_lifetime.h"

namespace orvane::app {

LargeFilesNotifier::LargeFilesNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                                       SystemInfoNotifier& systemInfo, QObject* parent)
    : ScanTool(QStringLiteral("large"), bridge, settings, systemInfo, parent) {}

LargeFilesNotifier& LargeFilesNotifier::instance() {
    static LargeFilesNotifier* notifier =
        keepForRun(new LargeFilesNotifier(NativeBridge::instance(), SettingsNotifier::instance(),
                                          SystemInfoNotifier::instance(), nullptr));
    return *notifier;
}

LargeFilesNotifier* LargeFilesNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void LargeFilesNotifier::scan(const QString& root, qint64 minSize) {
    if (root != m_lastRoot) {
        m_lastRoot = root;
        emit lastRootChanged();
    }
    runScan([this, root, minSize](QObject* context, Done<QList<FileItem>> done) {
        m_bridge.scanLargeFiles(context, root, minSize, std::move(done));
    });
}

QList<FileItem> LargeFilesNotifier::afterDelete(const QList<FileItem>& items,
                                                const QSet<QString>& removed) const {
    QList<FileItem> kept = items;
    // An undo calls this again on the result from before the deletion, with only the paths still
    // gone, so it must depend on its arguments alone.
    kept.removeIf([&removed](const FileItem& item) { return removed.contains(item.path); });
    return kept;
}

void LargeFilesNotifier::onResultChanged() {
    // runScan() starts from a state without a result, so the list empties when a scan begins and
    // stays empty if it fails.
    m_items.replace(state().result.value_or(QList<FileItem>()));
}

void LargeFilesNotifier::onSelectionChanged() {
    m_items.setSelection(state().selected);
}

} // namespace orvane::app
