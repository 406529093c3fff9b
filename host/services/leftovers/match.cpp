/*
 * Decides by name alone whether a folder entry belongs to a program. leftoverKeys lower-cases the
 * program's names once, and matchLeftover lower-cases each entry before comparing it with them.
 * The generic names are ruled out first, so they can't match even a program that bears one of
 * them.
 */
#include "match.h"

#include "../../text_case.h"

#include <cstdint>
#include <set>

namespace orvane::host::services {
namespace {

constexpr size_t kShortestMatchingName = 4;

std::string upToFirstSpace(const std::string& text) {
    // Without a space, find gives npos and the whole text is returned, so a one-word name has
    // equal firstWord and fullName.
    return text.substr(0, text.find(' '));
}

const std::set<std::string_view>& genericNames() {
    // Built on first use and then shared. Entries must be lower case, since lookups are made with
    // lower-cased names.
    static const std::set<std::string_view> names{
        "microsoft",
        "windows",
        "packages",
        "programs",
        "temp",
        "google",
        "adobe",
        "apple",
        "intel",
        "nvidia",
        "amd",
        "mozilla",
        "oracle",
        "jetbrains",
        "autodesk",
        "common files",
        "package cache",
        "regid.1991-06.com.microsoft",
        "ssh",
        "crashdumps",
        "virtualstore",
        "d3dscache",
        "connecteddevicesplatform",
        "comms",
        "publishers",
        "history",
        "usoshared",
        "usoprivate",
        "softwaredistribution",
        "ssl",
        "desktop",
        "documents",
        "start menu",
        "application data",
    };
    return names;
}

} // namespace

LeftoverKeys leftoverKeys(std::string_view displayName, std::string_view publisher) {
    LeftoverKeys keys;
    keys.fullName = toLowerText(displayName);
    keys.firstWord = upToFirstSpace(keys.fullName);
    keys.publisherWord = upToFirstSpace(toLowerText(publisher));
    return keys;
}

LeftoverMatch matchLeftover(std::string_view entryName, const LeftoverKeys& keys) {
    const std::string name = toLowerText(entryName);
    if (isGenericLeftoverName(name)) return LeftoverMatch::None;
    // "Paint Studio" matches the entry "paint studio" here; a program called "Vim" is too short at
    // 3 units to match anything.
    if (utf16Units(keys.fullName) >= kShortestMatchingName && name == keys.fullName)
        return LeftoverMatch::Strong;
    // For "Paint Studio" by "Acme Ltd" the entry "Paint" is a weak match; by "Paint Inc" it is
    // none, as both first words are "paint".
    const bool weak = utf16Units(keys.firstWord) >= kShortestMatchingName &&
                      keys.firstWord != keys.fullName && name == keys.firstWord &&
                      (keys.publisherWord.empty() || keys.publisherWord != keys.firstWord);
    return weak ? LeftoverMatch::Weak : LeftoverMatch::None;
}

bool isGenericLeftoverName(std::string_view lowerCaseName) {
    return genericNames().count(lowerCaseName) != 0;
}

size_t utf16Units(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        // A two-byte letter such as "é" (C3 A9) counts 1: its lead byte is counted and A9 is
        // skipped here.
        if ((byte & 0xC0) == 0x80) continue; // continuation of a counted lead
        units += byte >= 0xF0 ? 2 : 1;       // four-byte sequences are surrogate pairs
    }
    return units;
}

std::string leftoverDisplayName(const std::string& path, const std::string& profileFolder) {
    if (profileFolder.empty() || path.compare(0, profileFolder.size(), profileFolder) != 0)
        return path;
    // The size test comes first so that the index stays inside the path. With the profile
    // "/home/u", "/home/u/x" becomes "~/x" but "/home/user/x" stays whole.
    const bool endsAtSeparator = path.size() == profileFolder.size() ||
                                 path[profileFolder.size()] == '/' ||
                                 path[profileFolder.size()] == '\\';
    return endsAtSeparator ? "~" + path.substr(profileFolder.size()) : path;
}

} // namespace orvane::host::services
