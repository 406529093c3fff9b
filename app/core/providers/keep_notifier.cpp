/*
 * Keeps the last keep-list read through the native bridge and turns each answer into signals for
 * QML. Reading, adding and removing each send a request and end in take(), which stores a good
 * list through setState() or reports the failure. A reload drops its failures before take(), so
 * failed() comes only from additions, removals and the folder dialog.
 */
#include "keep_notifier.h"

#include "app_lifetime.h"
#include "core/native/native_bridge.h"

namespace orvane::app {

KeepNotifier::KeepNotifier(NativeBridge& bridge, QObject* parent)
    : QObject(parent), m_bridge(bridge) {}

KeepNotifier& KeepNotifier::instance() {
    static KeepNotifier* notifier = keepForRun(new KeepNotifier(NativeBridge::instance(), nullptr));
    return *notifier;
}

KeepNotifier* KeepNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

// A list that cannot be read is no news to toast: the scans read it
// themselves, and Settings shows what was read last.
void KeepNotifier::reload() {
    m_bridge.keepList(this, [this](const Outcome<KeepList>& outcome) {
        if (outcome.ok() && outcome.value().ok) take(outcome);
    });
}

void KeepNotifier::keep(const QString& path) {
    m_bridge.keepAdd(this, {path}, [this](const Outcome<KeepList>& outcome) { take(outcome); });
}

void KeepNotifier::remove(const QString& rule) {
    m_bridge.keepRemove(this, {rule}, [this](const Outcome<KeepList>& outcome) { take(outcome); });
}

void KeepNotifier::keepPickedFolder() {
    m_bridge.pickFolder(this, [this](const Outcome<std::optional<QString>>& picked) {
        if (!picked.ok())
            emit failed(picked.error());
        else if (picked.value())
            keep(*picked.value());
    });
}

void KeepNotifier::take(const Outcome<KeepList>& outcome) {
    const KeepList list = outcome.ok() ? outcome.value() : KeepList::failure(outcome.error());
    if (!list.ok) {
        emit failed(list.error);
        return;
    }
    setState(list);
    // Compared with the answer just before, not with all earlier ones: the same bad lines read
    // twice are told once, but after a list without problems they are told again.
    if (!list.problems.isEmpty() && list.problems != m_toldProblems)
        emit problemsFound(list.problems);
    m_toldProblems = list.problems;
}

void KeepNotifier::setState(KeepList next) {
    // m_loaded lets the first list through even if it equals the default one; otherwise loaded
    // would stay false.
    if (m_loaded && next == m_list) return;
    m_list = std::move(next);
    m_loaded = true;
    emit changed();
}

} // namespace orvane::app
