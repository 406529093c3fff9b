#pragma once

// Memory figures, loaded at start and refreshed every 4 seconds. A failed
// first load is the failure state; a failed refresh is ignored and the last
// figures stay.
//
// Contract: one instance for the run (instance(), also the QML singleton
// MemoryNotifier); its timer stops with it. setState is the one writer.

#include "core/native/memory_info.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NativeBridge;

class MemoryNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY stateChanged)
    Q_PROPERTY(orvane::app::MemoryInfo value READ valueOrEmpty NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)

  public:
    static constexpr std::chrono::milliseconds kPollInterval{4000};

    struct State {
        std::optional<MemoryInfo> value;
        QString error; // the first load's failure
        bool operator==(const State&) const = default;
    };

    MemoryNotifier(NativeBridge& bridge, QObject* parent,
                   std::chrono::milliseconds pollInterval = kPollInterval);
    static MemoryNotifier& instance();
    static MemoryNotifier* create(QQmlEngine*, QJSEngine*);

    const State& state() const { return m_state; }
    bool loading() const { return !m_state.value && m_state.error.isEmpty(); }
    bool hasValue() const { return m_state.value.has_value(); }
    MemoryInfo valueOrEmpty() const { return m_state.value.value_or(MemoryInfo()); }
    QString error() const { return m_state.error; }

    // Loads the figures now; a failure leaves the last ones.
    Q_INVOKABLE void refresh();

  signals:
    void stateChanged();

  private:
    void load(bool failureCounts);
    void setState(State next);

    NativeBridge& m_bridge;
    QTimer m_poll;
    State m_state;
};

} // namespace orvane::app
