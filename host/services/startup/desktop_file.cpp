/*
 * Reads and edits the autostart state of a desktop entry as text, line by line, so that comments,
 * unknown keys, order and line endings come through an edit unchanged. forEachLine cuts the text
 * and tracks whether the current group is the main one; the autostart readers and editors build on
 * it and heed keys of that group alone. The lines are views into the caller's text, which must
 * outlive them, while the editors return new strings. entryName goes through the key file parser
 * instead.
 */
#include "desktop_file.h"

#include "../apps/desktop_entry.h"

#include <functional>
#include <optional>

namespace orvane::host::services::startup {
namespace {

constexpr std::string_view kMainGroup = "Desktop Entry";
constexpr std::string_view kHiddenKey = "Hidden";
constexpr std::string_view kGnomeEnabledKey = "X-GNOME-Autostart-enabled";
constexpr std::string_view kOverrideKey = "X-Orvane-Override";

struct Line {
    std::string_view body;       // without its terminator
    std::string_view terminator; // "\n", "\r\n" or "" on a last line without one
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // "  a b " has its first non-blank at 2 and its last at 4, so 4 - 2 + 1 = 3 characters remain.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The group a header line opens, or nothing for any other line.
std::optional<std::string_view> groupOf(std::string_view body) {
    const std::string_view line = trimmed(body);
    // The size test comes first because front() and back() need a character, and a blank line
    // trims to nothing.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// Visits each line with whether it lies in the main group; stops when visit
// answers false.
void forEachLine(std::string_view text, const std::function<bool(const Line&, bool)>& visit) {
    bool inMain = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view body = text.substr(0, newline);
        std::string_view terminator = text.substr(body.size(), length - body.size());
        if (body.ends_with('\r')) {
            body.remove_suffix(1);
            // For "a\r\n" the body shrinks from 2 characters to 1, and the terminator, cut again
            // from there, becomes "\r\n". Body and terminator must together give the line back, as
            // the editors copy both.
            terminator = text.substr(body.size(), length - body.size());
        }
        // Updated before the visit, so a header already counts as part of the group it opens.
        if (const auto group = groupOf(body)) inMain = *group == kMainGroup;
        if (!visit(Line{body, terminator}, inMain)) return;
        text.remove_prefix(length);
    }
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> entryOf(std::string_view body) {
    // Only the first '=' splits: "Exec=a=b" gives the key "Exec" and the value "a=b".
    const auto equals = body.find('=');
    if (equals == std::string_view::npos || trimmed(body).starts_with('#')) return std::nullopt;
    return Entry{trimmed(body.substr(0, equals)), trimmed(body.substr(equals + 1))};
}

std::optional<std::string_view> mainValue(std::string_view text, std::string_view key) {
    std::optional<std::string_view> found;
    forEachLine(text, [&](const Line& line, bool inMain) {
        const auto entry = entryOf(line.body);
        // The walk goes on after a match so that the last of repeated keys wins.
        if (inMain && entry && entry->key == key) found = entry->value;
        return true;
    });
    return found;
}

// Inserts lines right after the "[Desktop Entry]" header.
std::string withLinesAfterHeader(std::string_view text, std::string_view lines) {
    std::string out;
    bool inserted = false;
    forEachLine(text, [&](const Line& line, bool) {
        out.append(line.body).append(line.terminator);
        if (!inserted && groupOf(line.body) == kMainGroup) {
            // A header on a last line without a newline would otherwise run into the inserted
            // text.
            if (!line.terminator.ends_with('\n')) out += '\n';
            out += lines;
            inserted = true;
        }
        return true;
    });
    return out;
}

// Drops every line of the main group that sets `key`: readers take the last
// of repeated keys, so a mark written once must be the only one.
std::string withoutMainKey(std::string_view text, std::string_view key) {
    std::string out;
    forEachLine(text, [&](const Line& line, bool inMain) {
        const auto entry = inMain ? entryOf(line.body) : std::nullopt;
        if (!entry || entry->key != key) out.append(line.body).append(line.terminator);
        return true;
    });
    return out;
}

} // namespace

bool isDesktopEntry(std::string_view text) {
    bool entry = false;
    forEachLine(text, [&entry](const Line& line, bool) {
        const auto group = groupOf(line.body);
        if (!group) return true;
        // The first header decides, and the walk stops there; a text without one is no entry.
        entry = *group == kMainGroup;
        return false;
    });
    return entry;
}

bool autostartEnabled(std::string_view text) {
    // An absent key compares unequal to either word, so an entry with neither key counts as
    // enabled.
    return mainValue(text, kHiddenKey) != "true" && mainValue(text, kGnomeEnabledKey) != "false";
}

std::string withAutostartEnabled(std::string_view text, bool enabled) {
    std::string out;
    bool hasHidden = false;
    forEachLine(text, [&](const Line& line, bool inMain) {
        const auto entry = inMain ? entryOf(line.body) : std::nullopt;
        if (entry && entry->key == kHiddenKey) {
            // Rewritten in place, and for every repeat of the key, so that whichever one a reader
            // takes says the same.
            out.append("Hidden=").append(enabled ? "false" : "true").append(line.terminator);
            hasHidden = true;
        } else if (enabled && entry && entry->key == kGnomeEnabledKey && entry->value == "false") {
            // Enabling must lift this as well, since autostartEnabled heeds both keys; disabling
            // leaves it alone because Hidden=true is enough.
            out.append(kGnomeEnabledKey).append("=true").append(line.terminator);
        } else {
            out.append(line.body).append(line.terminator);
        }
        return true;
    });
    // Enabling needs no Hidden line, as an absent one reads as enabled. Disabling "[Desktop
    // Entry]\nName=a\n" gives "[Desktop Entry]\nHidden=true\nName=a\n". Without a main header
    // nothing is inserted.
    return hasHidden || enabled ? out : withLinesAfterHeader(out, "Hidden=true\n");
}

std::string overrideOf(std::string_view systemText, bool enabled) {
    // Old marks are dropped before the new one goes in at the top: a leftover "false" further down
    // would win over it in mainValue.
    return withLinesAfterHeader(
        withoutMainKey(withAutostartEnabled(systemText, enabled), kOverrideKey),
        std::string(kOverrideKey) + "=true\n");
}

bool isOverride(std::string_view text) {
    return mainValue(text, kOverrideKey) == "true";
}

std::string entryName(std::string_view text, std::string_view locale) {
    const KeyFile file = parseKeyFile(text);
    const auto group = file.find(kMainGroup);
    // A text without the main group has an empty name.
    return group == file.end() ? std::string() : localizedValue(group->second, "Name", locale);
}

} // namespace orvane::host::services::startup
