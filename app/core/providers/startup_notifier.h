#pragma once

// The programs that start with the session: loading, a list, or a failure.
// A failed refresh keeps a list that is already shown. Enabling, disabling
// and removing change the list only when the host confirms. The host names
// the items in the interface's language, so a change of language reloads
// the list.
//
// Contract: one instance for the run (instance(), also the QML singleton
// StartupNotifier). Outcomes of setEnabled and remove arrive through
// setEnabledFinished and removeFinished (false when the host refused or the
// call failed). setState is the one writer.

#include "core/native/startup_item.h"
#include "startup_item_model.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NativeBridge;

class StartupNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(orvane::app::StartupItemModel* items READ items CONSTANT)

  public:
    struct State {
        std::optional<QList<StartupItem>> value;
        QString error; // set only while no list was ever loaded
        bool operator==(const State&) const = default;
    };

    StartupNotifier(NativeBridge& bridge, QObject* parent);
    static StartupNotifier& instance();
    static StartupNotifier* create(QQmlEngine*, QJSEngine*);

    const State& state() const { return m_state; }
    bool loading() const { return !m_state.value && m_state.error.isEmpty(); }
    bool hasValue() const { return m_state.value.has_value(); }
    QString error() const { return m_state.error; }
    StartupItemModel* items() { return &m_items; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setEnabled(const orvane::app::StartupItem& item, bool enabled);
    Q_INVOKABLE void remove(const orvane::app::StartupItem& item);

  signals:
    void stateChanged();
    void setEnabledFinished(const orvane::app::StartupItem& item, bool ok);
    void removeFinished(const orvane::app::StartupItem& item, bool ok);

  private:
    void setState(State next);

    NativeBridge& m_bridge;
    StartupItemModel m_items{this};
    State m_state;
};

} // namespace orvane::app
