#pragma once

// A temporary home for the end-to-end test: HOME, the XDG folders and TMPDIR
// point into a fresh folder (set before anything reads them), filled with
// junk in the places the junk scan looks and with files it must leave alone.
//
// Contract: construct before the QGuiApplication; the folder and everything
// in it go when the fixture does.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orvane::e2e {

class JunkFixture {
  public:
    JunkFixture();

    bool isValid() const { return m_root.isValid(); }
    QString root() const { return m_root.path(); }
    QString path(const QString& relative) const { return m_root.filePath(relative); }

    // Junk the scan finds and selects: a cache folder per app, a developer
    // cache. (No temp file: its change time cannot be set back, so a fresh
    // fixture never counts as untouched for a day.)
    QStringList selectedJunk() const;
    // Junk the scan finds and selects, for the test to deselect.
    QStringList thumbnails() const;
    // Files that must stay: a fresh temp file, a model cache, what is in the
    // Trash (listed, never selected), the deselected thumbnails.
    QStringList keptFiles() const;
    // Lays more junk for a clean to keep in the Trash and undo: two cache
    // items, a folder of files and a file. Returns the items' paths.
    QStringList layJunkToUndo();
    // The files inside those items.
    QStringList filesToUndo() const;

  private:
    void writeFile(const QString& relative, qint64 size);
    void fill();

    QTemporaryDir m_root;
};

} // namespace orvane::e2e
