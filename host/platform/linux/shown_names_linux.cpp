/*
 * Turns raw file names into displayable UTF-8 and maps a displayed name back to its entry on disk.
 * sequenceLength measures the next sequence, shownForm copies it or puts U+FFFD in its place, and
 * the reverse lookup compares the shown form of each listed name with the one asked for. Both
 * directions must keep using the same replacement rule, or names would stop matching.
 */
#include "folder_names.h"
#include "shown_names.h"
#include "unique_fd.h"

#include <fcntl.h>

namespace orvane::host::platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at the start of bytes, or of its
// longest well-formed prefix (negated) when it breaks off.
int sequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return 1;
    int trailing = 0;
    // These bounds apply to the second byte only: E0 and F0 raise the low end to shut out overlong
    // forms, ED lowers the high end to shut out surrogates, and F4 lowers it to stay within
    // U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    int taken = 1;
    for (; taken <= trailing && static_cast<std::size_t>(taken) < bytes.size(); ++taken) {
        const auto next = static_cast<unsigned char>(bytes[static_cast<std::size_t>(taken)]);
        if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xBF)) break;
    }
    // taken counts the lead byte too: E2 82 followed by 41 stops at 2 and returns -1, while a lone
    // E2 returns 0.
    return taken == trailing + 1 ? taken : -(taken - 1);
}

} // namespace

std::string shownForm(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const int length = sequenceLength(bytes);
        if (length > 0) {
            shown.append(bytes.substr(0, static_cast<std::size_t>(length)));
            bytes.remove_prefix(static_cast<std::size_t>(length));
        } else {
            shown.append(kReplacement);
            // A length of 0 drops one byte and -1 drops two, so the loop advances on bad input as
            // well.
            bytes.remove_prefix(static_cast<std::size_t>(1 - length));
        }
    }
    return shown;
}

std::string entryForShownName(int folderFd, const std::string& shown) {
    if (shown.find(kReplacement) == std::string::npos) return shown;
    // The folder may be held for its path only; listing needs it open.
    const UniqueFd readable(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable) return {};
    bool complete = true;
    std::string found;
    int matches = 0;
    for (auto& name : folderNames(readable.get(), complete)) {
        if (shownForm(name) != shown) continue;
        found = std::move(name);
        ++matches;
    }
    // An incomplete listing may hide a second match, so it is treated as ambiguous.
    if (matches > 1 || !complete) return {};
    return matches == 1 ? found : shown;
}

} // namespace orvane::host::platform
