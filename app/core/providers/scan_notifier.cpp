/*
 * Compares the scan cycle before and after a change and emits a signal for each part that differs.
 * ScanTool stores the new state first and then calls announce(), so cycle() already returns the
 * new one.
 */
#include "scan_notifier.h"

#include "core/native/native_bridge.h"

namespace orvane::app {

ScanNotifier::ScanNotifier(QString task, NativeBridge& bridge, SettingsNotifier& settings,
                           SystemInfoNotifier& systemInfo, QObject* parent)
    : QObject(parent), m_bridge(bridge), m_settings(settings), m_systemInfo(systemInfo),
      m_task(std::move(task)) {}

void ScanNotifier::cancel() {
    m_bridge.cancel();
}

bool ScanNotifier::isSelected(const QString& path) const {
    return cycle().selected.contains(path);
}

void ScanNotifier::announce(const ScanCycle& previous, bool resultChanged) {
    const ScanCycle& now = cycle();
    // The caller compares the results, since their type is not known here.
    if (resultChanged) {
        onResultChanged();
        emit this->resultChanged();
    }
    if (!(previous.selected == now.selected)) {
        onSelectionChanged();
        emit selectedChanged();
    }
    if (previous.status != now.status) emit statusChanged();
    if (previous.progress != now.progress) emit progressChanged();
    if (previous.error != now.error) emit errorChanged();
    if (previous.lastFreed != now.lastFreed) emit lastFreedChanged();
    if (previous.lastFailed != now.lastFailed) emit lastFailedChanged();
    // canUndo() also depends on the status: when a new deletion starts while 3 items can still be
    // restored, it turns false although none of the undo figures has changed.
    if (previous.lastRun != now.lastRun || previous.lastKept != now.lastKept ||
        previous.lastKeptBytes != now.lastKeptBytes || previous.lastRestored != now.lastRestored ||
        previous.restoring != now.restoring || previous.canUndo() != now.canUndo())
        emit undoChanged();
}

} // namespace orvane::app
