/*
 * Lays out a small home of known sizes in a temporary folder and points the environment at it,
 * with a linked folder outside.
 */
#include "disk_fixture.h"

#include "fixture_files.h"

#include <QDir>
#include <QFile>

namespace orvane::e2e {

DiskFixture::DiskFixture() : m_dir(QDir::tempPath() + QStringLiteral("/orvane-e2e-disk-XXXXXX")) {
    // m_linked stays false here, so isValid() fails.
    if (!m_dir.isValid()) return;
    setEnvPath("HOME", home());
    setEnvPath("XDG_CONFIG_HOME", path(QStringLiteral("config")));
    // The deletion history is written beside the home, not in the tree the
    // journey measures.
    setEnvPath("XDG_STATE_HOME", path(QStringLiteral("state")));
    write(QStringLiteral("home/Videos/trip.mp4"), 250000);
    write(QStringLiteral("home/Videos/raw/take1.mov"), 400000);
    write(QStringLiteral("home/Videos/raw/take2.mov"), 120000);
    write(QStringLiteral("home/Projects/src/main.cpp"), 12000);
    write(QStringLiteral("home/Projects/notes.md"), 500);
    write(QStringLiteral("home/.profile"), 300);
    // The home's files add up to 782800 bytes, so following the link would more than double the
    // total.
    write(QStringLiteral("outside/huge.bin"), 900000);
    // Linked after the writes, because home/Videos must exist first.
    m_linked =
        QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("home/Videos/elsewhere")));
}

void DiskFixture::write(const QString& relative, qint64 size) const {
    writeFile(path(relative), QByteArray(size, 'd'));
}

} // namespace orvane::e2e
