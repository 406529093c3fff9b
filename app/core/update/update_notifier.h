#pragma once

// UpdateNotifier: asks the update server once per run whether a newer version
// exists, and remembers the optional version the user dismissed.
//
// Contract: one app-lifetime instance, the QML singleton UpdateNotifier,
// created by the engine at first use (the banner, at start), which runs
// check() when the "checkUpdates" setting is on. The state is "loading" while the check runs, then
// an UpdateInfo or absent (`present` false). Every failure of the check gives absent, is never
// reported and is never retried. dismiss() stores the version under "update.dismissed" of the
// preferences and makes the state absent; a mandatory update ignores the dismissed version.
// setState() is the one writer of the state and emits stateChanged only when it changes.

#include "api_call.h"
#include "update_client.h"
#include "update_info.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class UpdateNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool present READ present NOTIFY stateChanged)
    Q_PROPERTY(orvane::app::UpdateInfo info READ info NOTIFY stateChanged)

  public:
    UpdateNotifier(const QUrl& serverRoot, ApiLimits limits, QObject* parent = nullptr);

    // The QML singleton: the build's server and limits, checking at once
    // unless the user turned the check off.
    static UpdateNotifier* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Runs the check; only the first call on an instance does anything.
    void check();

    bool loading() const { return m_state.loading; }
    bool present() const { return m_state.info.has_value(); }
    // The default record (nothing available) while absent.
    UpdateInfo info() const { return m_state.info.value_or(UpdateInfo{}); }

    Q_INVOKABLE bool isDismissed(const QString& version) const;
    Q_INVOKABLE void dismiss(const QString& version);
    // Opens the download address in the web browser, when there is one.
    Q_INVOKABLE void openDownload() const;

  signals:
    void stateChanged();

  private:
    struct State {
        bool loading = false;
        std::optional<UpdateInfo> info;
        bool operator==(const State&) const = default;
    };

    void setState(State next);
    std::optional<UpdateInfo> resultOf(const ApiResult& reply) const;

    QUrl m_serverRoot;
    State m_state;
    bool m_checked = false;
    UpdateClient m_client; // last: its calls in flight go before the state they write
};

} // namespace orvane::app
