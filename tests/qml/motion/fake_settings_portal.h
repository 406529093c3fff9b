#pragma once

// A desktop settings portal for tests: the two settings that ask for less
// motion, answered on a bus of the test's own (PrivateSessionBus) the way the
// real portal answers them, and changed from QML with a SettingChanged signal
// as the desktop sends it.

#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

  public:
    using SettingsByNamespace = QMap<QString, QVariantMap>;

    // Registers the portal on the bus at `address`; false when it cannot.
    bool publish(const QString& address);

    Q_INVOKABLE void setReducedMotion(bool reduced);
    Q_INVOKABLE void setAnimationsEnabled(bool enabled);

  public slots:
    SettingsByNamespace ReadAll(const QStringList& namespaces);

  signals:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

  private:
    SettingsByNamespace m_settings{{QStringLiteral("org.freedesktop.appearance"),
                                    {{QStringLiteral("reduced-motion"), QVariant::fromValue(0u)},
                                     {QStringLiteral("color-scheme"), QVariant::fromValue(1u)}}},
                                   {QStringLiteral("org.gnome.desktop.interface"),
                                    {{QStringLiteral("enable-animations"), false},
                                     {QStringLiteral("gtk-theme"), QStringLiteral("Adwaita")}}}};

    void change(const QString& space, const QString& key, const QVariant& value);
};
