/*
 * Writes and reads the small text that records where a trashed item came from and when it was
 * deleted. Writing percent-encodes the path and stamps the local time. Reading goes through
 * parseTrashInfo, which needs a usable path but tolerates a garbled date by leaving it empty.
 * deletionTime then turns the normalised date into seconds, again as local time, so both
 * directions depend on the time zone in force.
 */
#include "info_file.h"

#include <array>
#include <vector>

namespace orvane::host::services {
namespace {

constexpr std::string_view kGroup = "[Trash Info]";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The characters that URIs leave unescaped. The tests are on plain ASCII ranges, so the result
// does not depend on the locale.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDigits(std::string_view text) {
    // Empty text is refused too, as find_first_not_of alone would let it pass.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "2024-03-01T14:05:09" or "20240301T14:05:09" to "20240301140509".
std::string normaliseDate(std::string_view text) {
    const auto t = text.find('T');
    if (t == std::string_view::npos) return {};
    std::string date;
    for (const char c : text.substr(0, t))
        if (c != '-') date += c;
    std::string time;
    for (const char c : text.substr(t + 1))
        if (c != ':') time += c;
    // Exact lengths refuse dates with a zone or fraction: "14:05:09Z" leaves seven characters, so
    // the result is empty.
    if (date.size() != 8 || time.size() != 6 || !isDigits(date) || !isDigits(time)) return {};
    return date + time;
}

bool holdsParentStep(std::string_view path) {
    std::size_t start = 0;
    // The limit includes path.size() so that the empty part after a final slash is handled like
    // the others. Only a whole part counts: "/a/../b" is caught, "/a..b" is not.
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        const auto part =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (part == "..") return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Drops the carriage return of a CRLF ending, which would otherwise become part of the
        // path or break the match on the group name.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        result.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return result;
}

} // namespace

std::string encodeTrashPath(std::string_view path) {
    std::string out;
    for (const char c : path) {
        // char may be signed, and a negative value would give a wrong index into the digits. A
        // space, 0x20, becomes "%20", and the slash stays readable as the separator.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte) || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        }
    }
    return out;
}

std::optional<std::string> decodeTrashPath(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two characters must follow the percent sign, so "%4" at the end makes the whole path
        // invalid.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the letter A.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string trashInfoText(std::string_view originalPath, std::time_t deletedAt) {
    std::tm local{};
    localtime_r(&deletedAt, &local);
    // The format yields 19 characters and a null, well within the array.
    std::array<char, 32> date{};
    std::strftime(date.data(), date.size(), "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(kGroup) + "\nPath=" + encodeTrashPath(originalPath) +
           "\nDeletionDate=" + date.data() + "\n";
}

std::optional<TrashInfo> parseTrashInfo(std::string_view text) {
    // Both views point into the caller's text, and the first occurrence of each key is the one
    // kept.
    std::optional<std::string_view> pathText;
    std::optional<std::string_view> dateText;
    bool inGroup = false;
    for (const std::string_view line : lines(text)) {
        if (!line.empty() && line.front() == '[') {
            // Any other group header switches the keys off again, so a Path in a foreign group is
            // ignored.
            inGroup = line == kGroup;
            continue;
        }
        if (!inGroup) continue;
        if (line.starts_with("Path=") && !pathText) pathText = line.substr(5);
        if (line.starts_with("DeletionDate=") && !dateText) dateText = line.substr(13);
    }
    if (!pathText) return std::nullopt;
    auto path = decodeTrashPath(*pathText);
    // The test has to follow decoding, since "%2E%2E" turns into ".." only then. Such a path could
    // lead a restore out of the folder it names.
    if (!path || path->empty() || holdsParentStep(*path)) return std::nullopt;
    return TrashInfo{std::move(*path), dateText ? normaliseDate(*dateText) : std::string()};
}

std::optional<std::int64_t> deletionTime(const TrashInfo& info) {
    const std::string& date = info.deletionDate;
    // An empty date, left by a garbled one, ends here. For 14 characters the code relies on them
    // being digits, as normaliseDate ensures, because stoi throws on other text.
    if (date.size() != 14) return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t length) {
        return std::stoi(date.substr(at, length));
    };
    std::tm local{};
    // tm counts years from 1900 and months from 0: "20240301140509" gives year 124, month 2 and
    // day 1.
    local.tm_year = field(0, 4) - 1900;
    local.tm_mon = field(4, 2) - 1;
    local.tm_mday = field(6, 2);
    local.tm_hour = field(8, 2);
    local.tm_min = field(10, 2);
    local.tm_sec = field(12, 2);
    // Lets mktime decide whether summer time applied at that moment.
    local.tm_isdst = -1;
    // mktime would carry month 13 into the next year: such a date is read
    // as garbled, not as another moment.
    if (local.tm_year < 70 || local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 ||
        local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    // The range checks still let through days that a month lacks. mktime turns 31 April into 1
    // May, so a changed month exposes the date as garbled.
    const int month = local.tm_mon;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) || local.tm_mon != month) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

} // namespace orvane::host::services
