/*
 * Asks the desktop portal over the session bus for two settings and tells DesktopMotion whether
 * either wants less motion. start() subscribes to changes and then requests the current values.
 * The reply and later signals both pass through apply(), which stores a value, and report(), which
 * sends on the combined answer. DesktopMotion::setReduced() drops repeats, so reporting an
 * unchanged answer is harmless.
 */
#include "desktop_motion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QMap>
#include <QVariantMap>
#include <functional>

namespace orvane::app {
namespace {

using SettingsByNamespace = QMap<QString, QVariantMap>;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kReducedMotion = QStringLiteral("reduced-motion");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kEnableAnimations = QStringLiteral("enable-animations");

// Only a session bus that is there to be found: with none, libdbus would
// start one of its own for the display, a slow start for nothing.
bool sessionBusKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An empty runtime directory is ruled out first, or the path tested would be "/bus" at the
    // root.
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The two portal settings that ask for less motion, as last read or changed.
class PortalMotionSettings : public QObject {
    Q_OBJECT

  public:
    explicit PortalMotionSettings(std::function<void(bool)> onReduced)
        : m_onReduced(std::move(onReduced)) {}

    // Returning early leaves both flags false and reports nothing, so motion stays on.
    void start() {
        if (!sessionBusKnown()) return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        // QtDBus must know this nested map type before it can unpack the reply into it.
        qDBusRegisterMetaType<SettingsByNamespace>();
        // QDBusConnection::connect takes its slot by name only.
        bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QDBusMessage)));
        // Sent after the subscription, so a change made while the reply is under way still arrives
        // as a signal.
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
        call << QStringList{kAppearance, kGnomeInterface};
        // Owned by this object, so a reply still pending when the object is destroyed is dropped
        // with it.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    // Deferred, because the watcher is still emitting its signal here.
                    finished->deleteLater();
                    const QDBusPendingReply<SettingsByNamespace> reply = *finished;
                    // With no portal to answer, the call ends in an error and the flags keep their
                    // values.
                    if (reply.isError()) return;
                    const SettingsByNamespace settings = reply.value();
                    for (auto space = settings.cbegin(); space != settings.cend(); ++space)
                        for (auto key = space->cbegin(); key != space->cend(); ++key)
                            apply(space.key(), key.key(), key.value());
                    // Called once after the whole reply is stored, so the listener gets one
                    // combined answer and not one for each setting.
                    report();
                });
    }

  private slots:
    // The whole message: QtDBus hands a slot of (QString, QString,
    // QDBusVariant) nothing for this signal's variant.
    void settingChanged(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        // The slot reads three arguments, namespace, key and value; a message of another shape is
        // ignored before they are indexed.
        if (arguments.size() != 3) return;
        // The value travels inside a D-Bus variant and must be unwrapped before toUInt() or
        // toBool() can read it.
        const QVariant value = arguments[2].value<QDBusVariant>().variant();
        if (apply(arguments[0].toString(), arguments[1].toString(), value)) report();
    }

  private:
    // Whether the setting is one of the two.
    bool apply(const QString& space, const QString& key, const QVariant& value) {
        if (space == kAppearance && key == kReducedMotion) {
            // Only 1 asks for less motion; any other number, or a value that does not convert,
            // clears the flag.
            m_reducedMotion = value.toUInt() == 1;
            return true;
        }
        if (space == kGnomeInterface && key == kEnableAnimations) {
            // Stored inverted, because this setting says that animations are on: false sets the
            // flag.
            m_animationsOff = !value.toBool();
            return true;
        }
        // Lets settingChanged() stay silent about settings that do not matter here.
        return false;
    }

    // Either setting is enough: turning GNOME's animations back on does not cancel a
    // reduced-motion request that still stands.
    void report() { m_onReduced(m_reducedMotion || m_animationsOff); }

    std::function<void(bool)> m_onReduced;
    // Both start as false, so a setting the portal does not offer asks for nothing.
    bool m_reducedMotion = false;
    bool m_animationsOff = false;
};

} // namespace

struct DesktopMotion::Source {
    PortalMotionSettings settings;
};

DesktopMotion::DesktopMotion(QObject* parent)
    : QObject(parent),
      m_source(new Source{PortalMotionSettings([this](bool reduced) { setReduced(reduced); })}) {
    // The answer comes later through the event loop, so asksReducedMotion() is false right after
    // construction and changed() announces a request for less motion.
    m_source->settings.start();
}

DesktopMotion::~DesktopMotion() = default;

} // namespace orvane::app

#include "desktop_motion_linux.moc"
