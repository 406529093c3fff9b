#pragma once

// Real files as a scan reports them, for the tests of duplicate deletions:
// before it deletes, the notifier checks on disk that each group keeps a
// copy as the scan saw it, so the copies of these tests must exist.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvane::test {

class ScannedFiles {
  public:
    QString path(const QString& relative) const { return m_root.filePath(relative); }

    // One copy of a duplicate group as the host lists it: its path and its
    // modification time.
    struct Copy {
        QString path;
        qint64 modified = 0;
    };

    // Writes `size` bytes modified at `modified` (seconds since 1970).
    Copy write(const QString& relative, qint64 size, qint64 modified = 1'700'000'000) {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QByteArray(size, 'x'));
            out.close();
            setModified(relative, modified);
        }
        return {file, modified};
    }

    // A group's copies as the host sends them, in JSON: the "paths" and
    // "modified" members of the group's map.
    static QByteArray copies(const QList<Copy>& files) {
        QStringList paths, times;
        for (const Copy& file : files) {
            paths << QStringLiteral("\"%1\"").arg(file.path);
            times << QString::number(file.modified);
        }
        return QStringLiteral(R"("paths": [%1], "modified": [%2])")
            .arg(paths.join(u", "), times.join(u", "))
            .toUtf8();
    }

    void setModified(const QString& relative, qint64 modified) {
        QFile file(path(relative));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::fromSecsSinceEpoch(modified),
                             QFileDevice::FileModificationTime);
    }

  private:
    QTemporaryDir m_root;
};

} // namespace orvane::test
