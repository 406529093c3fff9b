/*
 * Builds a temporary home with junk, plus files a clean must leave. The constructor sets the
 * environment and calls fill() for the first scan; layJunkToUndo() adds more later, when the
 * journey calls it. The other lists only name paths, which must match what those two write: some
 * name whole folders, as the scan lists its items, others single files to check on disk.
 */
#include "junk_fixture.h"

#include "fixture_files.h"

#include <QDir>
#include <QFile>

namespace orvane::e2e {

JunkFixture::JunkFixture() : m_root(QDir::tempPath() + QStringLiteral("/orvane-e2e-XXXXXX")) {
    if (!m_root.isValid()) return;
    setEnvPath("HOME", path(QStringLiteral("home")));
    setEnvPath("XDG_CACHE_HOME", path(QStringLiteral("home/.cache")));
    setEnvPath("XDG_CONFIG_HOME", path(QStringLiteral("home/.config")));
    setEnvPath("XDG_DATA_HOME", path(QStringLiteral("home/.local/share")));
    setEnvPath("XDG_STATE_HOME", path(QStringLiteral("home/.local/state")));
    // Set once m_root exists: QDir::tempPath() reads TMPDIR, so the root itself lies in the
    // temporary folder that was in force before.
    setEnvPath("TMPDIR", path(QStringLiteral("tmp")));
    fill();
}

void JunkFixture::writeFile(const QString& relative, qint64 size) {
    // The qualifier is needed: inside the class the member hides the free function of the same
    // name.
    e2e::writeFile(path(relative), QByteArray(size, 'j'));
}

void JunkFixture::fill() {
    // Two files at different depths of one app folder, which selectedJunk() names as a single
    // item: 50000 bytes written in all.
    writeFile(QStringLiteral("home/.cache/someapp/data.bin"), 40000);
    writeFile(QStringLiteral("home/.cache/someapp/sub/more.bin"), 10000);
    writeFile(QStringLiteral("home/.cache/otherapp/x.bin"), 5000);
    writeFile(QStringLiteral("home/.npm/_cacache/index-v5/aa"), 7000);
    writeFile(QStringLiteral("home/.cache/thumbnails/normal/t1.png"), 3000);
    writeFile(QStringLiteral("home/.local/share/Trash/files/gone.txt"), 1500);
    QFile info(path(QStringLiteral("home/.local/share/Trash/info/gone.txt.trashinfo")));
    if (info.open(QIODevice::WriteOnly))
        info.write("[Trash Info]\nPath=" + QFile::encodeName(path(QStringLiteral("gone.txt"))) +
                   "\nDeletionDate=2024-01-01T10:00:00\n");
    info.close();
    writeFile(QStringLiteral("tmp/fresh.tmp"), 1000);
    writeFile(QStringLiteral("home/.cache/huggingface/model.bin"), 9000);
}

QStringList JunkFixture::layJunkToUndo() {
    writeFile(QStringLiteral("home/.cache/keptapp/index.db"), 6000);
    writeFile(QStringLiteral("home/.cache/keptapp/deep/er/blob.bin"), 2500);
    writeFile(QStringLiteral("home/.cache/kept.log"), 800);
    // The journey expects the delete result in this order. The folder holds 8500 bytes in two
    // files; the log is an item by itself.
    return {path(QStringLiteral("home/.cache/keptapp")),
            path(QStringLiteral("home/.cache/kept.log"))};
}

QStringList JunkFixture::filesToUndo() const {
    return {path(QStringLiteral("home/.cache/keptapp/index.db")),
            path(QStringLiteral("home/.cache/keptapp/deep/er/blob.bin")),
            path(QStringLiteral("home/.cache/kept.log"))};
}

QStringList JunkFixture::selectedJunk() const {
    return {path(QStringLiteral("home/.cache/someapp")),
            path(QStringLiteral("home/.cache/otherapp")),
            path(QStringLiteral("home/.npm/_cacache"))};
}

QStringList JunkFixture::thumbnails() const {
    return {path(QStringLiteral("home/.cache/thumbnails/normal"))};
}

QStringList JunkFixture::keptFiles() const {
    return {path(QStringLiteral("tmp/fresh.tmp")),
            path(QStringLiteral("home/.cache/huggingface/model.bin")),
            path(QStringLiteral("home/.local/share/Trash/files/gone.txt")),
            path(QStringLiteral("home/.cache/thumbnails/normal/t1.png"))};
}

} // namespace orvane::e2e
