#pragma once

// Owns the Settings value and keeps it in the preferences store (QSettings,
// organisation and application "Orvane"), one key per field, written the
// moment it changes: "themeMode" (0 system, 1 light, 2 dark), "toTrash",
// "keepInTrash", "confirmDeletes", "largeMinBytes", "totalFreed", "lastCleaned",
// "checkUpdates" (read at start by the update check; its default is the
// build's, see checkUpdatesByDefault()), "keepDigests", and the junk scan's
// ages in days: "tempAgeDays", "trashAgeOn", "trashAgeDays",
// "downloadsAgeDays". A day count outside the host's range, set or stored,
// is brought to its nearest end.
//
// Contract: one instance for the run (instance(), also the QML singleton
// SettingsNotifier). The store is opened and read in the constructor, so
// create it before the first frame: no setter ever runs before the load.
// Every change goes through setState, which emits only what changed.

#include "settings.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSettings>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class SettingsNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::app::ThemeMode::Value themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool toTrash READ toTrash NOTIFY toTrashChanged)
    Q_PROPERTY(bool keepInTrash READ keepInTrash NOTIFY keepInTrashChanged)
    Q_PROPERTY(bool confirmDeletes READ confirmDeletes NOTIFY confirmDeletesChanged)
    Q_PROPERTY(qint64 largeMinBytes READ largeMinBytes NOTIFY largeMinBytesChanged)
    Q_PROPERTY(qint64 totalFreed READ totalFreed NOTIFY statsChanged)
    Q_PROPERTY(qint64 lastCleaned READ lastCleaned NOTIFY statsChanged)
    Q_PROPERTY(bool checkUpdates READ checkUpdates NOTIFY checkUpdatesChanged)
    Q_PROPERTY(bool keepDigests READ keepDigests NOTIFY keepDigestsChanged)
    Q_PROPERTY(int tempAgeDays READ tempAgeDays NOTIFY junkAgesChanged)
    Q_PROPERTY(bool trashAgeOn READ trashAgeOn NOTIFY junkAgesChanged)
    Q_PROPERTY(int trashAgeDays READ trashAgeDays NOTIFY junkAgesChanged)
    Q_PROPERTY(int downloadsAgeDays READ downloadsAgeDays NOTIFY junkAgesChanged)

  public:
    explicit SettingsNotifier(QObject* parent);
    static SettingsNotifier& instance();
    static SettingsNotifier* create(QQmlEngine*, QJSEngine*);

    const Settings& state() const { return m_state; }
    ThemeMode::Value themeMode() const { return m_state.themeMode; }
    bool toTrash() const { return m_state.toTrash; }
    bool keepInTrash() const { return m_state.keepInTrash; }
    bool confirmDeletes() const { return m_state.confirmDeletes; }
    qint64 largeMinBytes() const { return m_state.largeMinBytes; }
    qint64 totalFreed() const { return m_state.totalFreed; }
    qint64 lastCleaned() const { return m_state.lastCleaned; }
    bool checkUpdates() const { return m_state.checkUpdates; }
    bool keepDigests() const { return m_state.keepDigests; }
    int tempAgeDays() const { return m_state.tempAgeDays; }
    bool trashAgeOn() const { return m_state.trashAgeOn; }
    int trashAgeDays() const { return m_state.trashAgeDays; }
    int downloadsAgeDays() const { return m_state.downloadsAgeDays; }
    // The build's default for checkUpdates: off in builds for distributions
    // that forbid calling home unasked.
    static bool checkUpdatesByDefault();

    Q_INVOKABLE void setThemeMode(orvane::app::ThemeMode::Value mode);
    Q_INVOKABLE void setToTrash(bool toTrash);
    Q_INVOKABLE void setKeepInTrash(bool keep);
    Q_INVOKABLE void setConfirmDeletes(bool confirm);
    Q_INVOKABLE void setLargeMin(qint64 bytes);
    Q_INVOKABLE void setCheckUpdates(bool check);
    Q_INVOKABLE void setKeepDigests(bool keep);
    Q_INVOKABLE void setTempAgeDays(int days);
    Q_INVOKABLE void setTrashAgeOn(bool on);
    Q_INVOKABLE void setTrashAgeDays(int days);
    Q_INVOKABLE void setDownloadsAgeDays(int days);
    // Adds freed bytes to the statistics and stamps the time; 0 or less changes nothing.
    Q_INVOKABLE void recordFreed(qint64 bytes);
    // Zeroes the statistics and removes their keys, so the next start reads the defaults.
    Q_INVOKABLE void resetStats();

  signals:
    void themeModeChanged();
    void toTrashChanged();
    void keepInTrashChanged();
    void confirmDeletesChanged();
    void largeMinBytesChanged();
    void statsChanged();
    void checkUpdatesChanged();
    void keepDigestsChanged();
    void junkAgesChanged();

  private:
    Settings load();
    void setState(const Settings& next);
    template <typename T> void change(T Settings::*field, T value, const QString& key);

    QSettings m_store{QStringLiteral("Orvane"), QStringLiteral("Orvane")};
    Settings m_state;
};

} // namespace orvane::app
