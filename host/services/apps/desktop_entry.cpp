/*
 * Parses key-file text into groups and picks the facts of a desktop entry from them. parseKeyFile
 * splits and trims but leaves escapes in place; they are decoded when a value is fetched through
 * lookup or localizedValue, so code that reads the map directly sees raw text. readDesktopEntry
 * runs both stages, and a text without the wanted group gives a default entry, whose isApplication
 * is false.
 */
#include "desktop_entry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvane::host::services {
namespace {

std::string_view trimmed(std::string_view text) {
    // The '\r' lets files with CRLF line ends parse like those with LF. The result is a view into
    // the caller's text and lives no longer than it.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string lookup(const KeyFileGroup& group, const std::string& key) {
    const auto it = group.find(key);
    return it == group.end() ? std::string() : unescapeKeyFileValue(it->second);
}

bool isTrue(const KeyFileGroup& group, std::string_view key) {
    const auto it = group.find(key);
    // The comparison is exact: "True" and "1" count as false, as does a missing key.
    return it != group.end() && trimmed(it->second) == "true";
}

// Reduces Exec to the bare name of its first word and looks that up: "/usr/bin/pkexec" in quotes,
// followed by arguments, loses the arguments, the quotes and then the folders, and pkexec is
// found. A launcher further along the line, as in "env sudo app", is not noticed.
bool startsAsRoot(const std::string& exec) {
    static constexpr std::array<std::string_view, 10> kRootLaunchers{
        "pkexec",     "gksu",  "gksudo", "kdesu", "kdesudo",
        "su-to-root", "beesu", "sudo",   "lxsu",  "lxsudo"};
    std::string_view program = trimmed(exec);
    program = program.substr(0, program.find_first_of(" \t"));
    if (!program.empty() && (program.front() == '"' || program.front() == '\'')) {
        program.remove_prefix(1);
        program = program.substr(0, program.find_first_of("\"'"));
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    program = program.substr(program.rfind('/') + 1);
    return std::find(kRootLaunchers.begin(), kRootLaunchers.end(), program) != kRootLaunchers.end();
}

} // namespace

KeyFile parseKeyFile(std::string_view text) {
    KeyFile file;
    KeyFileGroup* group = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        // min turns "no newline" into the end of the text, so a last line without one is still
        // read; start then lies past the end and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // A repeated header finds the existing group again, so its keys merge. The pointer
            // stays valid while more groups are added because std::map does not move its elements.
            group = &file[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        // The first '=' splits the line, so "Exec=env A=1 app" keeps "env A=1 app" as its value.
        const size_t equals = line.find('=');
        if (!group || equals == std::string_view::npos) continue;
        group->try_emplace(std::string(trimmed(line.substr(0, equals))),
                           std::string(trimmed(line.substr(equals + 1))));
    }
    return file;
}

std::string unescapeKeyFileValue(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        switch (raw[++i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            // An unknown escape keeps both characters, so "\;" is still recognizable to code that
            // splits lists.
            out += '\\', out += raw[i];
        }
    }
    return out;
}

std::string localizedValue(const KeyFileGroup& group, std::string_view key,
                           std::string_view locale) {
    // For "sr_RS.UTF-8@latin" the modifier is "@latin", the base "sr_RS" and the language "sr",
    // which gives the candidates sr_RS@latin, sr_RS, sr@latin and sr in that order. The encoding
    // plays no part.
    const size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at);
    const std::string_view base = locale.substr(0, std::min(locale.find('.'), at));
    const std::string_view lang = base.substr(0, base.find('_'));
    const bool hasCountry = lang.size() < base.size();
    std::vector<std::string> candidates;
    if (!lang.empty() && locale != "C" && locale != "POSIX") {
        if (hasCountry && !modifier.empty())
            candidates.push_back(std::string(base) + std::string(modifier));
        if (hasCountry) candidates.emplace_back(base);
        if (!modifier.empty()) candidates.push_back(std::string(lang) + std::string(modifier));
        candidates.emplace_back(lang);
    }
    for (const auto& suffix : candidates) {
        const auto it = group.find(std::string(key) + "[" + suffix + "]");
        // A translation that exists but is empty still wins over the plain key.
        if (it != group.end()) return unescapeKeyFileValue(it->second);
    }
    return lookup(group, std::string(key));
}

DesktopEntry readDesktopEntry(std::string_view text, std::string_view locale) {
    const KeyFile file = parseKeyFile(text);
    const auto groupIt = file.find("Desktop Entry");
    if (groupIt == file.end()) return {};
    const KeyFileGroup& group = groupIt->second;
    DesktopEntry entry;
    entry.name = localizedValue(group, "Name", locale);
    entry.icon = localizedValue(group, "Icon", locale);
    entry.flatpakId = lookup(group, "X-Flatpak");
    entry.snapInstanceName = lookup(group, "X-SnapInstanceName");
    entry.isApplication = lookup(group, "Type") == "Application";
    entry.noDisplay = isTrue(group, "NoDisplay");
    entry.hidden = isTrue(group, "Hidden");
    entry.runsAsRoot = isTrue(group, "X-KDE-SubstituteUID") || startsAsRoot(lookup(group, "Exec"));
    return entry;
}

} // namespace orvane::host::services
