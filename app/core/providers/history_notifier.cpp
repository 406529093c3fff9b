/*
 * Keeps one state value for the history view and changes it by editing a copy and handing that to
 * setState, which refreshes both list models before it signals. Requests go to the bridge, and
 * their callbacks start from the state as it is on arrival, not as it was when asked. A restore
 * ends in a fresh read of the runs; an export does not.
 */
#include "history_notifier.h"

#include "app_lifetime.h"
#include "core/native/native_bridge.h"

namespace orvane::app {

HistoryNotifier::HistoryNotifier(NativeBridge& bridge, QObject* parent)
    : QObject(parent), m_bridge(bridge) {}

HistoryNotifier& HistoryNotifier::instance() {
    static HistoryNotifier* notifier =
        keepForRun(new HistoryNotifier(NativeBridge::instance(), nullptr));
    return *notifier;
}

HistoryNotifier* HistoryNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void HistoryNotifier::reload() {
    refresh({});
}

// `then` runs after a failed read as well as a good one; restore() counts on that to clear busy.
void HistoryNotifier::refresh(std::function<void()> then) {
    State loading = m_state;
    loading.loading = true;
    setState(std::move(loading));
    m_bridge.listHistory(
        this, [this, then = std::move(then)](const Outcome<QList<HistoryRunSummary>>& outcome) {
            State next = m_state;
            next.loading = false;
            next.error = outcome.ok() ? QString() : outcome.error();
            if (outcome.ok()) next.runs = outcome.value();
            setState(std::move(next));
            if (!m_state.openRun.isEmpty()) loadOpenItems();
            if (then) then();
        });
}

void HistoryNotifier::open(const QString& run) {
    State next = m_state;
    // Asking for the open run closes it: with "a" open, "a" gives an empty string and "b" gives
    // "b". The old items are dropped at once, so they don't show under another run.
    next.openRun = run == m_state.openRun ? QString() : run;
    next.openItems.reset();
    setState(std::move(next));
    if (!m_state.openRun.isEmpty()) loadOpenItems();
}

void HistoryNotifier::loadOpenItems() {
    const QString run = m_state.openRun;
    m_bridge.historyRun(this, run, [this, run](const Outcome<HistoryRunDetail>& outcome) {
        // Another run was opened meanwhile: its own answer is coming.
        if (m_state.openRun != run) return;
        State next = m_state;
        // A failed read becomes an empty list rather than none, since openLoading() would
        // otherwise stay true.
        next.openItems = outcome.ok() ? outcome.value().items : QList<HistoryEntry>();
        setState(std::move(next));
    });
}

void HistoryNotifier::restoreRun(const QString& run) {
    restore(run, {});
}

void HistoryNotifier::restoreItem(const QString& run, const QString& path) {
    restore(run, {path});
}

void HistoryNotifier::restore(const QString& run, const QStringList& paths) {
    if (m_state.busy) return;
    setBusy(true);
    m_bridge.restoreItems(this, run, paths, [this](const Outcome<RestoreResult>& outcome) {
        const RestoreResult result =
            outcome.ok() ? outcome.value() : RestoreResult::failure(outcome.error());
        // Busy stays set until the runs have been answered again, so a second restore can't start
        // in between. It is cleared before the signal, so a slot may start the next action
        // directly.
        refresh([this, result] {
            setBusy(false);
            emit restoreFinished(result);
        });
    });
}

void HistoryNotifier::exportRun(const QString& run, const QString& folder) {
    if (m_state.busy) return;
    setBusy(true);
    m_bridge.exportHistoryRun(this, run, folder, [this](const Outcome<HistoryExport>& outcome) {
        HistoryExport written;
        if (outcome.ok())
            written = outcome.value();
        else
            written.error = outcome.error();
        setBusy(false);
        emit exportFinished(written);
    });
}

void HistoryNotifier::setBusy(bool busy) {
    State next = m_state;
    next.busy = busy;
    setState(std::move(next));
}

void HistoryNotifier::setState(State next) {
    // An equal state stops here and neither refills the models nor signals.
    if (next == m_state) return;
    m_state = std::move(next);
    m_runs.replace(m_state.runs.value_or(QList<HistoryRunSummary>()));
    m_openItems.replace(m_state.openItems.value_or(QList<HistoryEntry>()));
    emit stateChanged();
}

} // namespace orvane::app
