#include "startup_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvane::e2e {

StartupFixture::StartupFixture()
    : m_root(QDir::tempPath() + QStringLiteral("/orvane-e2e-startup-XXXXXX")) {
    if (!m_root.isValid()) return;
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("home/.config")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("etc/xdg")).toLocal8Bit());
    write(systemEntry(), systemText());
    write(userEntry(), "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes --tray\n");
}

QString StartupFixture::systemEntry() const {
    return path(QStringLiteral("etc/xdg/autostart/updater.desktop"));
}

QByteArray StartupFixture::systemText() const {
    return "[Desktop Entry]\nType=Application\nName=Updater\nExec=updater --check\n";
}

QString StartupFixture::userOverride() const {
    return path(QStringLiteral("home/.config/autostart/updater.desktop"));
}

QString StartupFixture::userEntry() const {
    return path(QStringLiteral("home/.config/autostart/notes.desktop"));
}

void StartupFixture::write(const QString& file, const QByteArray& text) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) out.write(text);
}

} // namespace orvane::e2e
