#pragma once

// Desktop entries (freedesktop Desktop Entry format) and the index.theme
// files of icon themes share one key-file syntax; this reads it from text.
// Never QSettings or another INI reader: they rewrite group names and split
// values at commas.

#include <map>
#include <string>
#include <string_view>

namespace orvane::host::services {

// Group name -> key -> raw value. Comments ('#') and blank lines are skipped,
// a key seen twice in a group keeps its first value, lines before the first
// group are ignored.
using KeyFileGroup = std::map<std::string, std::string, std::less<>>;
using KeyFile = std::map<std::string, KeyFileGroup, std::less<>>;

KeyFile parseKeyFile(std::string_view text);

// A string value with its escapes \s \n \t \r \\ decoded.
std::string unescapeKeyFileValue(std::string_view raw);

// The "Key[locale]" value that best fits a locale of the form
// lang_COUNTRY.ENCODING@MODIFIER (lang_COUNTRY@MODIFIER, lang_COUNTRY,
// lang@MODIFIER, lang, then the plain key), unescaped; "" when absent.
std::string localizedValue(const KeyFileGroup& group, std::string_view key,
                           std::string_view locale);

struct DesktopEntry {
    std::string name;
    std::string icon;
    std::string flatpakId;        // X-Flatpak
    std::string snapInstanceName; // X-SnapInstanceName
    bool isApplication = false;   // Type=Application
    bool noDisplay = false;
    bool hidden = false; // the entry is deleted, and masks its ID lower down
    // The program started as root: its Exec goes through pkexec, gksu,
    // kdesu, su-to-root and the like, or X-KDE-SubstituteUID is set. A
    // package's root variant stands beside the entry the desktop shows.
    bool runsAsRoot = false;
};

// The [Desktop Entry] group of a .desktop file.
DesktopEntry readDesktopEntry(std::string_view text, std::string_view locale);

} // namespace orvane::host::services
