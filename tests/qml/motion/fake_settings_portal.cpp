/*
 * Keeps the desktop settings in one map, which ReadAll answers from and the setters change through
 * a common path that also emits the signal.
 */
#include "fake_settings_portal.h"

#include <QDBusConnection>
#include <QDBusMetaType>

bool FakeSettingsPortal::publish(const QString& address) {
    qDBusRegisterMetaType<SettingsByNamespace>();
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-portal"));
    // The service name is claimed last, so a client that sees the name finds the object already in
    // place. Any failed step makes the result false.
    return bus.isConnected() &&
           bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                              QDBusConnection::ExportAllSlots |
                                  QDBusConnection::ExportAllSignals) &&
           bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

FakeSettingsPortal::SettingsByNamespace FakeSettingsPortal::ReadAll(const QStringList& namespaces) {
    SettingsByNamespace answer;
    // Names are matched exactly, and unknown ones are left out of the answer.
    for (const QString& space : namespaces)
        if (m_settings.contains(space)) answer.insert(space, m_settings.value(space));
    return answer;
}

void FakeSettingsPortal::setReducedMotion(bool reduced) {
    change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("reduced-motion"),
           QVariant::fromValue(reduced ? 1u : 0u));
}

void FakeSettingsPortal::setAnimationsEnabled(bool enabled) {
    change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
           enabled);
}

void FakeSettingsPortal::change(const QString& space, const QString& key, const QVariant& value) {
    // Stored before the signal, so a listener that reads again gets the new value.
    m_settings[space][key] = value;
    emit SettingChanged(space, key, QDBusVariant(value));
}
