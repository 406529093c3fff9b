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

    // Writes `size` bytes modified at `modified` (seconds since 1970) and
    // returns the file's map as the host sends it, in JSON.
    QByteArray write(const QString& relative, qint64 size, qint64 modified = 1'700'000'000) {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) return {};
        out.write(QByteArray(size, 'x'));
        out.close();
        setModified(relative, modified);
        return QStringLiteral(R"({"path": "%1", "name": "%2", "size": %3, "modified": %4})")
            .arg(file, QFileInfo(file).fileName())
            .arg(size)
            .arg(modified)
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
