#pragma once

// The matching rules of "appLeftovers", apart from any file system: which
// entry names count as leftovers of a program, and how a path is shown.

#include <string>
#include <string_view>

namespace orvane::host::services {

// Worked out once per call. fullName is the program's display name
// lower-cased, firstWord its part before the first space, publisherWord the
// lower-cased publisher's part before its first space.
struct LeftoverKeys {
    std::string fullName;
    std::string firstWord;
    std::string publisherWord;
};

LeftoverKeys leftoverKeys(std::string_view displayName, std::string_view publisher);

enum class LeftoverMatch { None, Strong, Weak };

// Whole names only, compared lower-cased. Strong: the entry is named like the
// full name (at least 4 UTF-16 units). Weak: the entry is named like the first
// word (at least 4 units) of a name that has more words, and the publisher's
// first word is not that word too (a folder named after the publisher is the
// publisher's, not this program's). Generic names never match.
LeftoverMatch matchLeftover(std::string_view entryName, const LeftoverKeys& keys);

// The 34 lower-case names that are never leftovers, whatever the program is
// called ("microsoft", "temp", "packages", ...).
bool isGenericLeftoverName(std::string_view lowerCaseName);

// Length in UTF-16 units of UTF-8 text (text that is not valid UTF-8 is
// counted by its lead bytes).
size_t utf16Units(std::string_view text);

// The path with the profile folder replaced by "~" when the path lies inside
// it (a case-sensitive prefix that ends at a separator or at the path's end).
std::string leftoverDisplayName(const std::string& path, const std::string& profileFolder);

} // namespace orvane::host::services
