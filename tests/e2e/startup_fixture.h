#pragma once

// A temporary home for the startup journey: HOME and XDG_CONFIG_HOME point
// into a fresh folder and XDG_CONFIG_DIRS to a system folder beside it (set
// before anything reads them), with one autostart entry of the system and
// one of the user.
//
// Contract: construct before the QGuiApplication; the folder and everything
// in it go when the fixture does.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace orvane::e2e {

class StartupFixture {
  public:
    StartupFixture();

    bool isValid() const { return m_root.isValid(); }

    // The system entry, its text as written, and where a user override of it
    // goes.
    QString systemEntry() const;
    QByteArray systemText() const;
    QString userOverride() const;
    // The user's own entry.
    QString userEntry() const;

  private:
    QString path(const QString& relative) const { return m_root.filePath(relative); }

    QTemporaryDir m_root;
};

} // namespace orvane::e2e
