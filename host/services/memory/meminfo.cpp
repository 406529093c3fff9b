/*
 * Turns the text of Linux's memory files into byte counts, a load percentage and process names,
 * without reading any file itself. The meminfo text becomes a map of named byte counts, from which
 * the status is put together; the other sources are cut into fields by position. All numbers pass
 * through one parser. A malformed figure counts as missing, which gives 0 in the status and no
 * value for a process's resident size.
 */
#include "meminfo.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

namespace orvane::host::services::memory {
namespace {

constexpr std::int64_t kKibibyte = 1024;

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

std::optional<std::int64_t> parseCount(std::string_view text) {
    std::int64_t value = 0;
    // Parsing stops at the first character that is no digit, so "1234 kB" gives 1234. A minus sign
    // is accepted, so callers that need a count check for negatives; a number too large for 64
    // bits gives nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

// "Name:   1234 kB" lines; every figure we use is in kB.
std::map<std::string_view, std::int64_t, std::less<>> meminfoFields(std::string_view text) {
    // The keys are views into the caller's text, so the map must not outlive it. If a name occurs
    // twice, emplace keeps the first.
    std::map<std::string_view, std::int64_t, std::less<>> fields;
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        const std::string_view line = text.substr(0, lineEnd);
        text = lineEnd == std::string_view::npos ? std::string_view{} : text.substr(lineEnd + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // A count whose bytes would not fit is no figure at all.
        const auto count = parseCount(trimSpaces(line.substr(colon + 1)));
        if (count && *count >= 0 && *count <= std::numeric_limits<std::int64_t>::max() / kKibibyte)
            fields.emplace(line.substr(0, colon), *count * kKibibyte);
    }
    return fields;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    // Compared by subtraction, since a + b itself could overflow. b must not be negative, or the
    // subtraction would overflow instead.
    return a > std::numeric_limits<std::int64_t>::max() - b
               ? std::numeric_limits<std::int64_t>::max()
               : a + b;
}

// The n-th (from 0) field separated by runs of spaces.
std::string_view fieldAt(std::string_view text, size_t index) {
    size_t position = 0;
    for (size_t field = 0;; ++field) {
        position = text.find_first_not_of(" \t\n", position);
        if (position == std::string_view::npos) return {};
        // find_first_of gives npos for the last field, and min turns that into the end of the
        // text.
        const auto end = std::min(text.find_first_of(" \t\n", position), text.size());
        if (field == index) return text.substr(position, end - position);
        position = end;
    }
}

} // namespace

MemoryStatus statusFromMeminfo(std::string_view meminfo, std::int64_t zramBytes) {
    const auto fields = meminfoFields(meminfo);
    const auto field = [&fields](std::string_view name) {
        const auto it = fields.find(name);
        return it == fields.end() ? std::int64_t{0} : it->second;
    };
    MemoryStatus status;
    status.total = field("MemTotal");
    status.available = field("MemAvailable");
    status.cached = field("Buffers") + field("Cached") + field("SReclaimable");
    status.wired = field("Unevictable");
    // A negative zramBytes is raised to 0, which also keeps saturatingAdd's condition on b.
    status.compressed = saturatingAdd(field("Zswap"), std::max<std::int64_t>(zramBytes, 0));
    if (status.total > 0) {
        // More available than total is no load at all; figures near the top
        // of the range are halved together until used * 100 fits.
        std::int64_t used =
            std::clamp<std::int64_t>(status.total - status.available, 0, status.total);
        std::int64_t whole = status.total;
        // Halving both keeps their ratio, apart from rounding. With a total of 1000 and 250
        // available no halving is needed: 750 * 100 / 1000 gives a load of 75.
        while (used > std::numeric_limits<std::int64_t>::max() / 100) {
            used /= 2;
            whole /= 2;
        }
        status.load = static_cast<std::int32_t>(used * 100 / whole);
    }
    return status;
}

std::int64_t zramUsedBytes(std::string_view mmStat) {
    return parseCount(fieldAt(mmStat, 2)).value_or(0);
}

std::optional<std::int64_t> residentFromStatm(std::string_view statm, std::int64_t pageSize) {
    const auto pages = parseCount(fieldAt(statm, 1));
    // pageSize is tested before the division that uses it, and the division shows whether the
    // product would overflow. With "500 120 30" and 4096-byte pages the result is 120 * 4096 =
    // 491520.
    if (!pages || *pages < 0 || pageSize <= 0 ||
        *pages > std::numeric_limits<std::int64_t>::max() / pageSize)
        return std::nullopt;
    return *pages * pageSize;
}

std::string processName(std::string_view cmdline, std::string_view comm) {
    // Arguments in cmdline end with a NUL, so this takes the first one, or all the text if there
    // is none.
    const std::string_view argv0 = cmdline.substr(0, cmdline.find('\0'));
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0, which keeps the whole of argv0. An
    // empty cmdline or a trailing "/" leaves nothing, and comm is used.
    const std::string_view base = argv0.substr(argv0.rfind('/') + 1);
    if (!base.empty()) return std::string(base);
    return std::string(comm.substr(0, comm.find('\n')));
}

} // namespace orvane::host::services::memory
