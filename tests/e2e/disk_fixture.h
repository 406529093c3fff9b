#pragma once

// A temporary home for the disk analyzer's journey: HOME and the XDG
// configuration point into a fresh folder (set before anything reads them),
// with folders of known sizes, and a folder beside the home that only a link
// inside it reaches.
//
// Contract: construct before the QGuiApplication; the folder and everything
// in it go when the fixture does.

#include <QString>
#include <QTemporaryDir>

namespace orvane::e2e {

class DiskFixture {
  public:
    DiskFixture();

    bool isValid() const { return m_dir.isValid() && m_linked; }
    QString home() const { return path(QStringLiteral("home")); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

  private:
    void write(const QString& relative, qint64 size) const;

    QTemporaryDir m_dir;
    bool m_linked = false;
};

} // namespace orvane::e2e
