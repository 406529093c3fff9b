#pragma once

// The scripted host as QML tests see it (the context property `Host`): what
// each method answers next, and what the pages asked.

#include "testing/scripted_host.h"

#include <QObject>
#include <QVariant>

namespace orvane::app {

class HostScript : public QObject {
    Q_OBJECT

  public:
    explicit HostScript(ScriptedHost& host, QObject* parent = nullptr);

    // From now on `method` answers `reply`, after `delayMs` and the progress
    // `events`.
    Q_INVOKABLE void answer(const QString& method, const QVariant& reply, int delayMs = 0,
                            const QVariantList& events = {});
    // Sends one progress event now, as a running job would.
    Q_INVOKABLE void sendEvent(const QVariant& event);
    // From now on `method` fails with a channel error.
    Q_INVOKABLE void fail(const QString& method, const QString& message);
    Q_INVOKABLE int callCount(const QString& method) const;
    Q_INVOKABLE QVariant lastArguments(const QString& method) const;

  private:
    ScriptedHost& m_host;
};

} // namespace orvane::app
