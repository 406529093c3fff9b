/*
 * Polls the bridge for memory figures and keeps either the last figures or the first load's error
 * for QML. The constructor's load, the timer and refresh() all go through load(), which differs
 * only in whether a failure counts.
 */
#include "memory_notifier.h"

#include "app_lifetime.h"
#include "core/native/native_bridge.h"

namespace orvane::app {

MemoryNotifier::MemoryNotifier(NativeBridge& bridge, QObject* parent,
                               std::chrono::milliseconds pollInterval)
    : QObject(parent), m_bridge(bridge) {
    m_poll.setInterval(pollInterval);
    connect(&m_poll, &QTimer::timeout, this, &MemoryNotifier::refresh);
    m_poll.start();
    load(true);
}

MemoryNotifier& MemoryNotifier::instance() {
    static MemoryNotifier* notifier =
        keepForRun(new MemoryNotifier(NativeBridge::instance(), nullptr));
    return *notifier;
}

MemoryNotifier* MemoryNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void MemoryNotifier::refresh() {
    load(false);
}

void MemoryNotifier::load(bool failureCounts) {
    m_bridge.memoryInfo(this, [this, failureCounts](const Outcome<MemoryInfo>& outcome) {
        if (outcome.ok())
            setState({outcome.value(), {}});
        else if (failureCounts && !m_state.value)
            setState({std::nullopt, outcome.error()});
    });
}

void MemoryNotifier::setState(State next) {
    if (next == m_state) return;
    m_state = std::move(next);
    emit stateChanged();
}

} // namespace orvane::app
