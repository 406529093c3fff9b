#pragma once

// A temporary home for the end-to-end journeys of the large files and
// duplicates screens: HOME and the XDG folders point into a fresh folder
// (set before anything reads them), filled with large files of several kinds
// (sparse, so they cost no disk) and with groups of identical files.
//
// Contract: construct before the QGuiApplication; the folder and everything
// in it go when the fixture does.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orvane::e2e {

class FilesFixture {
  public:
    FilesFixture();

    bool isValid() const { return m_root.isValid(); }
    QString home() const { return m_root.filePath(QStringLiteral("home")); }
    QString path(const QString& relative) const { return home() + u'/' + relative; }

    // Above 50 MiB, one of each kind: video, image, archive.
    QStringList largeFiles() const;
    // Identical copies, modified oldest first: a group of three, then two
    // groups of two.
    QStringList threeCopies() const;
    QStringList twoCopies() const;
    QStringList otherTwoCopies() const;

  private:
    void fill();

    QTemporaryDir m_root;
};

} // namespace orvane::e2e
