/*
 * Creates files of a given size and time under the temporary folder and describes them in a map
 * for QML.
 */
#include "disk_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvane::app {

DiskFixture::DiskFixture(QObject* parent) : QObject(parent) {}

QVariantMap DiskFixture::file(const QString& relative, qint64 size, qint64 modified) {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    // A file that cannot be opened gives an empty map.
    if (!out.open(QIODevice::WriteOnly)) return {};
    // The filling is constant, so two files of equal size are true duplicates.
    out.write(QByteArray(size, 'x'));
    out.close();
    // Comes after closing, since writing would set the time to now.
    touch(full, modified);
    const QFileInfo info(full);
    return {{QStringLiteral("path"), full},
            {QStringLiteral("name"), info.fileName()},
            {QStringLiteral("ext"), info.suffix().toLower()},
            {QStringLiteral("size"), size},
            {QStringLiteral("modified"), modified},
            {QStringLiteral("isDir"), false}};
}

QString DiskFixture::path(const QString& relative) const {
    return m_root.filePath(relative);
}

void DiskFixture::touch(const QString& path, qint64 modified) {
    QFile file(path);
    // ReadWrite keeps the contents, where WriteOnly alone would truncate them.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(modified),
                         QFileDevice::FileModificationTime);
}

} // namespace orvane::app
