#pragma once

// Real files for the page tests (the context property `Disk`), in a
// temporary folder of the run's own: before it deletes duplicates, the
// duplicates screen checks on disk that the copy it keeps is still there.

#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>

namespace orvane::app {

class DiskFixture : public QObject {
    Q_OBJECT

  public:
    explicit DiskFixture(QObject* parent = nullptr);

    // Writes `size` bytes at `relative`, modified at `modified` (seconds
    // since 1970), and returns the file as the host reports it (path, name,
    // ext, size, modified, isDir).
    Q_INVOKABLE QVariantMap file(const QString& relative, qint64 size, qint64 modified);
    // The absolute path of `relative` in the folder.
    Q_INVOKABLE QString path(const QString& relative) const;
    // Gives the file another modification time, as an edit would.
    Q_INVOKABLE void touch(const QString& path, qint64 modified);

  private:
    QTemporaryDir m_root;
};

} // namespace orvane::app
