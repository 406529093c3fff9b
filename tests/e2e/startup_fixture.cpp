/*
 * Lays one system and one user autostart entry in a temporary folder, after pointing the
 * environment there; the path methods serve both the constructor and the journey.
 */
#include "startup_fixture.h"

#include "fixture_files.h"

#include <QDir>

namespace orvane::e2e {

StartupFixture::StartupFixture()
    : m_root(QDir::tempPath() + QStringLiteral("/orvane-e2e-startup-XXXXXX")) {
    if (!m_root.isValid()) return;
    setEnvPath("HOME", path(QStringLiteral("home")));
    setEnvPath("XDG_CONFIG_HOME", path(QStringLiteral("home/.config")));
    setEnvPath("XDG_CONFIG_DIRS", path(QStringLiteral("etc/xdg")));
    writeFile(systemEntry(), systemText());
    writeFile(userEntry(), "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes --tray\n");
}

QString StartupFixture::systemEntry() const {
    return path(QStringLiteral("etc/xdg/autostart/updater.desktop"));
}

// One source for the file as written and for the journey's byte-for-byte comparison.
QByteArray StartupFixture::systemText() const {
    return "[Desktop Entry]\nType=Application\nName=Updater\nExec=updater --check\n";
}

// Has the file name of the system entry, which is what makes it an override; the fixture itself
// writes nothing here.
QString StartupFixture::userOverride() const {
    return path(QStringLiteral("home/.config/autostart/updater.desktop"));
}

QString StartupFixture::userEntry() const {
    return path(QStringLiteral("home/.config/autostart/notes.desktop"));
}

} // namespace orvane::e2e
