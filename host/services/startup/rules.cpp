/*
 * Holds the text and byte rules that the platform code applies when it lists, switches and removes
 * startup items; nothing here touches the system or keeps state. A registry id is split by
 * parseRunValueId, and the result goes to namesListedRunKey before a value is deleted.
 * approvalRecord and approvalSaysDisabled write and read the same format, so a change to the marks
 * has to fit both.
 */
#include "rules.h"

#include <algorithm>
#include <array>

namespace orvane::host::services::startup {
namespace {

constexpr std::uint8_t kEnabledMark = 0x02;
constexpr std::uint8_t kDisabledMark = 0x03;
constexpr size_t kHivePrefixLength = 5; // "HKCU\"

// The same keys as kRunSources in startup_win32.cpp: an item listed from a key that is absent here
// could not be removed.
constexpr std::array kListedRunKeys = {
    std::string_view("HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
    std::string_view("HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce"),
    std::string_view("HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
    std::string_view("HKLM\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run"),
};

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

ValueMap startupItemMap(const StartupItem& item) {
    return ValueMap{
        {"id", item.id},
        {"name", item.name},
        {"path", item.path},
        {"kind", std::string(item.kind)},
        {"enabled", item.enabled},
        {"runAtLoad", true},
        {"editable", item.editable},
    };
}

ValueMap changeResultMap(const ChangeResult& result) {
    return ValueMap{{"ok", result.ok}, {"error", result.ok ? std::string() : result.error}};
}

ChangeResult changeFailed(std::string_view error) {
    return ChangeResult{false, std::string(error)};
}

bool isFolderKind(std::string_view kind) {
    return kind == kUserFolderKind || kind == kCommonFolderKind;
}

ApprovalRecord approvalRecord(bool enabled, std::uint64_t fileTime) {
    ApprovalRecord record{};
    record[0] = enabled ? kEnabledMark : kDisabledMark;
    if (!enabled) {
        // Lowest byte first, into bytes 4 to 11: a time of 0x0102 gives record[4] = 0x02 and
        // record[5] = 0x01.
        for (size_t i = 0; i < 8; ++i)
            record[4 + i] = static_cast<std::uint8_t>(fileTime >> (8 * i));
    }
    return record;
}

bool approvalSaysDisabled(std::span<const std::uint8_t> record) {
    return !record.empty() && (record[0] & 1) != 0;
}

std::optional<RunValueId> parseRunValueId(std::string_view id) {
    // The first bar splits, so a value name may hold bars itself: "...\Run|a|b" names the value
    // "a|b".
    const auto bar = id.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view hiveAndKey = id.substr(0, bar);
    RunValueId parsed;
    parsed.machine = hiveAndKey.starts_with("HKLM");
    parsed.run32 = hiveAndKey.find("WOW6432Node") != std::string_view::npos;
    parsed.hiveAndKey = hiveAndKey;
    // substr throws when it starts past the end, so a short "HKCU" is cut at 4 and leaves an empty
    // path.
    parsed.keyPath = hiveAndKey.substr(std::min(kHivePrefixLength, hiveAndKey.size()));
    parsed.valueName = id.substr(bar + 1);
    return parsed;
}

bool namesListedRunKey(const RunValueId& id) {
    return std::any_of(kListedRunKeys.begin(), kListedRunKeys.end(), [&id](std::string_view key) {
        // The hive must match exactly because parseRunValueId does too: "hklm\..." parses as not
        // machine and must not pass for an HKLM key.
        return id.hiveAndKey.substr(0, kHivePrefixLength) == key.substr(0, kHivePrefixLength) &&
               equalIgnoringAsciiCase(
                   std::string_view(id.hiveAndKey)
                       .substr(std::min(kHivePrefixLength, id.hiveAndKey.size())),
                   key.substr(kHivePrefixLength));
    });
}

std::string startupItemName(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    // "a.tar.gz" gives "a.tar", while ".profile" stays whole.
    if (dot == std::string_view::npos || dot == 0) return std::string(fileName);
    return std::string(fileName.substr(0, dot));
}

bool isDirectChild(std::string_view path, std::string_view folder, std::string_view separators) {
    while (folder.size() > 1 && separators.find(folder.back()) != std::string_view::npos)
        folder.remove_suffix(1);
    // The length test leaves room for a separator and one character, and keeps the index in range.
    // The separator test refuses a sibling: for folder "/a", "/ab/x" has 'b' at index 2.
    if (folder.empty() || !path.starts_with(folder) || path.size() < folder.size() + 2 ||
        separators.find(path[folder.size()]) == std::string_view::npos)
        return false;
    const std::string_view name = path.substr(folder.size() + 1);
    return name != "." && name != ".." &&
           name.find_first_of(separators) == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool windowsKeepsName(std::string_view name) {
    return !name.empty() && name.back() != '.' && name.back() != ' ';
}

} // namespace orvane::host::services::startup
