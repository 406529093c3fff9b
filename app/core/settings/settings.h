#pragma once

// The user's preferences and the running statistics, as one value.

#include "host/services/junk/junk_ages.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <array>

namespace orvane::app {

// Which palette the app uses; QML reads it as ThemeMode.Dark and so on.
namespace ThemeMode {
Q_NAMESPACE
QML_ELEMENT
enum Value { System = 0, Light = 1, Dark = 2 };
Q_ENUM_NS(Value)
} // namespace ThemeMode

struct Settings {
    static constexpr qint64 kDefaultLargeMinBytes = 100 * 1048576LL;
    // The large-file lower bounds on offer, in MiB, in the order shown: the
    // large files page's chips and the settings page offer the same ones.
    static constexpr std::array<int, 6> kLargeMinChoicesMiB = {50, 100, 250, 500, 1000, 5000};

    // The junk scan's ages in days, with the host's ranges and defaults, so
    // that the app finds what orvane-cli finds with no options given.
    static constexpr int kMostAgeDays = int(host::services::kMostAgeDays);
    static constexpr int kLeastDownloadsAgeDays = int(host::services::kLeastDownloadsAgeDays);
    static constexpr int kDefaultTrashAgeDays = 30;

    ThemeMode::Value themeMode = ThemeMode::Dark;
    bool toTrash = false;
    // With toTrash: what a deletion sends to the bin stays there, to be
    // restored, instead of being purged from it.
    bool keepInTrash = false;
    bool confirmDeletes = true;
    qint64 largeMinBytes = kDefaultLargeMinBytes;
    qint64 totalFreed = 0;
    qint64 lastCleaned = 0; // seconds since 1970; 0 = never
    // Whether the update server is asked at start; distribution builds may
    // turn the default off (ORVANE_CHECK_UPDATES_DEFAULT).
    bool checkUpdates = true;
    // Whether the duplicate finder keeps the digests it computed, so that a
    // later scan reads only the files that changed.
    bool keepDigests = true;
    int tempAgeDays = int(host::services::kDefaultTempAgeDays);
    // Off: the junk scan offers the whole bin.
    bool trashAgeOn = false;
    int trashAgeDays = kDefaultTrashAgeDays;
    int downloadsAgeDays = int(host::services::kDefaultDownloadsAgeDays);

    bool operator==(const Settings&) const = default;
};

} // namespace orvane::app
