#pragma once

// The machine's summary: loading, a value, or a failure. It loads when first
// used and again on every reload() (after each deletion and uninstall, so the
// disk figures follow). While a reload runs the last value stays shown; only
// the newest load's answer counts.
//
// Contract: one instance for the run (instance(), also the QML singleton
// SystemInfoNotifier). setState is the one writer.

#include "core/native/system_info.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NativeBridge;

class SystemInfoNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY valueChanged)
    Q_PROPERTY(orvane::app::SystemInfo value READ valueOrEmpty NOTIFY valueChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

  public:
    struct State {
        bool loading = true;
        std::optional<SystemInfo> value; // absent while first loading and after a failure
        QString error;
        bool operator==(const State&) const = default;
    };

    SystemInfoNotifier(NativeBridge& bridge, QObject* parent);
    static SystemInfoNotifier& instance();
    static SystemInfoNotifier* create(QQmlEngine*, QJSEngine*);

    const State& state() const { return m_state; }
    bool loading() const { return m_state.loading; }
    bool hasValue() const { return m_state.value.has_value(); }
    SystemInfo valueOrEmpty() const { return m_state.value.value_or(SystemInfo()); }
    QString error() const { return m_state.error; }

    Q_INVOKABLE void reload();

  signals:
    void loadingChanged();
    void valueChanged();
    void errorChanged();

  private:
    void setState(State next);

    NativeBridge& m_bridge;
    State m_state;
    int m_generation = 0;
};

} // namespace orvane::app
