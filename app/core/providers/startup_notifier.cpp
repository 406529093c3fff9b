/*
 * Asks the bridge for the startup items and passes it the user's changes. The answers come back in
 * callbacks, which build a new State and hand it to setState; that replaces the model's rows and
 * emits stateChanged. Construction makes the first request, and a change of language makes
 * another.
 */
#include "startup_notifier.h"

#include "app_lifetime.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"

namespace orvane::app {

StartupNotifier::StartupNotifier(NativeBridge& bridge, QObject* parent)
    : QObject(parent), m_bridge(bridge) {
    // Items are named in the interface's language: a new language, new names.
    connect(&I18n::instance(), &I18n::localeChanged, this, &StartupNotifier::refresh);
    refresh();
}

StartupNotifier& StartupNotifier::instance() {
    static StartupNotifier* notifier =
        keepForRun(new StartupNotifier(NativeBridge::instance(), nullptr));
    return *notifier;
}

StartupNotifier* StartupNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

// The state is not reset when a refresh starts: after a first failure the error stays, and
// loading() stays false, until a later success clears it.
void StartupNotifier::refresh() {
    m_bridge.listStartupItems(this, I18n::instance().locale(),
                              [this](const Outcome<QList<StartupItem>>& outcome) {
                                  if (outcome.ok())
                                      setState({outcome.value(), {}});
                                  else if (!m_state.value)
                                      setState({std::nullopt, outcome.error()});
                              });
}

void StartupNotifier::setEnabled(const StartupItem& item, bool enabled) {
    // The callback holds its own copy of item, since the caller's reference need not live until
    // the answer arrives.
    m_bridge.setStartupItem(this, item, enabled,
                            [this, item, enabled](const Outcome<bool>& outcome) {
                                const bool ok = outcome.ok() && outcome.value();
                                if (ok && m_state.value) {
                                    QList<StartupItem> list = *m_state.value;
                                    // The edit is made on a copy: setState compares with m_state,
                                    // so a list changed in place would look equal and emit
                                    // nothing.
                                    for (StartupItem& entry : list)
                                        if (entry.id == item.id) entry.enabled = enabled;
                                    setState({list, {}});
                                }
                                emit setEnabledFinished(item, ok);
                            });
}

void StartupNotifier::remove(const StartupItem& item) {
    m_bridge.removeStartupItem(this, item, [this, item](const Outcome<bool>& outcome) {
        const bool ok = outcome.ok() && outcome.value();
        if (ok && m_state.value) {
            QList<StartupItem> list = *m_state.value;
            list.removeIf([&item](const StartupItem& entry) { return entry.id == item.id; });
            setState({list, {}});
        }
        // Sent after setState, so a handler finds the row already gone, and sent on failure too.
        emit removeFinished(item, ok);
    });
}

void StartupNotifier::setState(State next) {
    if (next == m_state) return;
    m_state = std::move(next);
    // The rows are replaced before the signal, so its handlers see state and model agree; with no
    // list the model is emptied.
    m_items.replace(m_state.value.value_or(QList<StartupItem>()));
    emit stateChanged();
}

} // namespace orvane::app
