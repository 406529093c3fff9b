/*
 * Lays out a home folder under a fresh temporary root, with large sparse files, groups of
 * identical files and one file without a twin. The constructor points the environment there first
 * and then calls fill(), which writes to the very paths the list methods return, so fixture and
 * journey agree on names. Those methods only build paths and touch no disk.
 */
#include "files_fixture.h"

#include "fixture_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace orvane::e2e {
namespace {

// `size` bytes, written out when `fill` is given, else a sparse file.
void writeFile(const QString& file, qint64 size, char fill, qint64 modified) {
    QFile out(file);
    if (!openNewFile(out)) return;
    if (fill != 0)
        out.write(QByteArray(size, fill));
    else
        out.resize(size);
    // Set last, because writing or resizing would move the time to now, and while the file is
    // open, as setFileTime() requires.
    out.setFileTime(QDateTime::fromSecsSinceEpoch(modified), QFileDevice::FileModificationTime);
}

constexpr qint64 kMiB = 1048576;

} // namespace

FilesFixture::FilesFixture()
    : m_root(QDir::tempPath() + QStringLiteral("/orvane-e2e-files-XXXXXX")) {
    // Without a root the environment stays untouched, and isValid() tells the journey, which
    // checks it first.
    if (!m_root.isValid()) return;
    setEnvPath("HOME", home());
    setEnvPath("XDG_CONFIG_HOME", path(QStringLiteral(".config")));
    setEnvPath("XDG_CACHE_HOME", path(QStringLiteral(".cache")));
    setEnvPath("XDG_DATA_HOME", path(QStringLiteral(".local/share")));
    setEnvPath("XDG_STATE_HOME", path(QStringLiteral(".local/state")));
    fill();
}

QStringList FilesFixture::largeFiles() const {
    return {path(QStringLiteral("Videos/holiday.mkv")),
            path(QStringLiteral("Pictures/panorama.png")),
            path(QStringLiteral("Downloads/backup.zip"))};
}

QStringList FilesFixture::threeCopies() const {
    return {path(QStringLiteral("Music/old/song.flac")), path(QStringLiteral("Music/song.flac")),
            path(QStringLiteral("Downloads/song.flac"))};
}

QStringList FilesFixture::twoCopies() const {
    return {path(QStringLiteral("Documents/old/report.pdf")),
            path(QStringLiteral("Documents/report.pdf"))};
}

QStringList FilesFixture::otherTwoCopies() const {
    return {path(QStringLiteral("Documents/old/slides.pptx")),
            path(QStringLiteral("Documents/slides.pptx"))};
}

void FilesFixture::fill() {
    // Paired by index with largeFiles(): 90 MiB for the video, 60 MiB for the archive. The sizes
    // differ, so these files, all zeros, are no copies of each other.
    const QList<qint64> largeSizes = {90 * kMiB, 70 * kMiB, 60 * kMiB};
    for (int i = 0; i < 3; ++i)
        writeFile(largeFiles()[i], largeSizes[i], 0, 1'700'000'000);
    // Distinct contents and sizes per group; each copy a minute newer than
    // the one before it.
    const QList<std::pair<QStringList, char>> groups = {
        {threeCopies(), 'a'}, {twoCopies(), 'b'}, {otherTwoCopies(), 'c'}};
    qint64 size = kMiB + 100;
    for (const auto& [copies, fill] : groups) {
        for (int i = 0; i < copies.size(); ++i)
            writeFile(copies[i], size, fill, 1'700'000'000 + 60 * i);
        // The groups get 1048676, 1048776 and 1048876 bytes, so no two share a size.
        size += 100;
    }
    writeFile(path(QStringLiteral("Documents/unique.odt")), 2 * kMiB, 'u', 1'700'000'000);
}

} // namespace orvane::e2e
