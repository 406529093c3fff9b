/*
 * Keeps the latest machine summary for QML. Construction and reload() both ask the bridge for it,
 * and the answer replaces the whole state through setState, which signals only the parts that
 * differ.
 */
#include "system_info_notifier.h"

#include "app_lifetime.h"
#include "core/native/native_bridge.h"

namespace orvane::app {

SystemInfoNotifier::SystemInfoNotifier(NativeBridge& bridge, QObject* parent)
    : QObject(parent), m_bridge(bridge) {
    reload();
}

SystemInfoNotifier& SystemInfoNotifier::instance() {
    static SystemInfoNotifier* notifier =
        keepForRun(new SystemInfoNotifier(NativeBridge::instance(), nullptr));
    return *notifier;
}

SystemInfoNotifier* SystemInfoNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void SystemInfoNotifier::reload() {
    // Numbers this request. If reload() runs twice, the answer to request 1 finds m_generation at
    // 2 and is dropped, and loading stays true until answer 2 arrives.
    const int generation = ++m_generation;
    State next = m_state;
    next.loading = true;
    setState(std::move(next));
    m_bridge.systemInfo(this, [this, generation](const Outcome<SystemInfo>& outcome) {
        if (generation != m_generation) return;
        // Starting from an empty State means a success clears the old error and a failure drops
        // the old value.
        State loaded;
        loaded.loading = false;
        if (outcome.ok())
            loaded.value = outcome.value();
        else
            loaded.error = outcome.error();
        setState(std::move(loaded));
    });
}

void SystemInfoNotifier::setState(State next) {
    const State previous = std::exchange(m_state, std::move(next));
    if (previous.value != m_state.value) emit valueChanged();
    if (previous.error != m_state.error) emit errorChanged();
    if (previous.loading != m_state.loading) emit loadingChanged();
}

} // namespace orvane::app
