/*
 * Runs one update check, turns its outcome into the state QML reads, and stores which version the
 * user dismissed. check() goes from loading to a final state, either at once when the server root
 * is refused or later when the client answers. resultOf() filters that answer against the stored
 * version, so a dismissal also counts in later runs.
 */
#include "update_notifier.h"

#include "core/build_info.h"
#include "core/settings/settings_notifier.h"
#include "update_endpoint.h"

#include <QDesktopServices>
#include <QSettings>

namespace orvane::app {
namespace {

QString dismissedKey() {
    return QStringLiteral("update.dismissed");
}

QSettings preferences() {
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

} // namespace

UpdateNotifier::UpdateNotifier(const QUrl& serverRoot, ApiLimits limits, QObject* parent)
    : QObject(parent), m_serverRoot(serverRoot), m_client(serverRoot, limits) {}

UpdateNotifier* UpdateNotifier::create(QQmlEngine*, QJSEngine*) {
    // Owned by the engine, which lives for the whole run. The user may have
    // told the app not to call home: then nothing is asked this run.
    auto* notifier = new UpdateNotifier(updateServerRoot(), ApiLimits{});
    if (SettingsNotifier::instance().checkUpdates()) notifier->check();
    return notifier;
}

void UpdateNotifier::check() {
    if (m_checked) return;
    // Set before anything can fail, so a refused root uses up the one check as well.
    m_checked = true;
    setState({.loading = true, .info = std::nullopt});
    if (!isAcceptedServerRoot(m_serverRoot)) {
        setState({.loading = false, .info = std::nullopt});
        return;
    }
    m_client.checkUpdate(appVersion(), [this](const ApiResult& reply) {
        setState({.loading = false, .info = resultOf(reply)});
    });
}

std::optional<UpdateInfo> UpdateNotifier::resultOf(const ApiResult& reply) const {
    const auto* object = std::get_if<QJsonObject>(&reply);
    if (!object) return std::nullopt;
    std::optional<UpdateInfo> info = UpdateInfo::fromReply(*object);
    // A dismissal hides just the version it names: after dismissing "1.2.0", an optional "1.3.0"
    // shows again. A reply with "update_available" false passes through, so `present` alone does
    // not mean there is an update.
    if (info && info->available && !info->mandatory && isDismissed(info->version))
        return std::nullopt;
    return info;
}

bool UpdateNotifier::isDismissed(const QString& version) const {
    const QVariant dismissed = preferences().value(dismissedKey());
    // isValid() tells a key that was never stored from a stored "", so an empty version does not
    // count as dismissed by default.
    return dismissed.isValid() && dismissed.toString() == version;
}

void UpdateNotifier::dismiss(const QString& version) {
    preferences().setValue(dismissedKey(), version);
    // Loading is carried over, since a check may still be running and its reply will set the state
    // later.
    setState({.loading = m_state.loading, .info = std::nullopt});
}

void UpdateNotifier::openDownload() const {
    // The address passed isWebAddress when it was read; "" means nothing to open.
    if (present() && !m_state.info->url.isEmpty())
        QDesktopServices::openUrl(QUrl(m_state.info->url));
}

void UpdateNotifier::setState(State next) {
    if (next == m_state) return;
    m_state = std::move(next);
    emit stateChanged();
}

} // namespace orvane::app
