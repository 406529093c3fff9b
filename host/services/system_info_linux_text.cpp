/*
 * Parses the text of Linux system files that the caller has already read, and returns plain values
 * or mount entries. A mount table passes through the whole chain: lines are split into fields,
 * fields are decoded into entries, and the entries are then reduced to one per device and sorted.
 * Malformed mount lines are skipped, and the single-value parsers fall back to a default, so bad
 * input does not stop the rest.
 */
#include "system_info_linux_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <tuple>

namespace orvane::host::services::system_info {
namespace {

// Loop devices and optical drives also have "/dev/" sources, so these types must be ruled out by
// name.
constexpr std::array kNonDiskTypes = {std::string_view("squashfs"), std::string_view("iso9660"),
                                      std::string_view("udf")};

// Calls visit for each line without its terminator.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        // find gives npos on a final line without a newline. Clamping it, and the step past the
        // newline, keeps both cuts within the text. An empty line is still visited.
        const auto end = std::min(text.find('\n'), text.size());
        visit(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Text made only of blanks has no first character to cut from and gives an empty view.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Shell-style: "..." with backslash escapes, '...' literal, or bare.
std::string unquoteShellValue(std::string_view value) {
    std::string out;
    // The open quote character, or 0 when none is open. It decides how the next character is read:
    // 'a\b' keeps its backslash, while "a\"b" gives a"b.
    char quote = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                out += c;
        } else if (c == '\\' && i + 1 < value.size()) {
            // Steps over the escaped character so that it is not taken for a quote. A backslash
            // with nothing after it falls through and is kept.
            out += value[++i];
        } else if (c == '"' || (c == '\'' && !quote)) {
            quote = quote == c ? 0 : c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string decodeOctalEscapes(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        // Needs three octal digits after the backslash: "\040" is 4 * 8 = 32, a space. Anything
        // shorter, or with another character among them, is copied unchanged.
        if (text[i] == '\\' && i + 3 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 4, code, 8).ptr ==
                text.data() + i + 4) {
            out += static_cast<char>(code);
            // Three characters here and one from the loop pass the whole escape.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string_view> spaceFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t position = 0;
    // Starts each field at the next character that is not a space, so runs of spaces and spaces at
    // either end give no empty fields. The views point into the line and last only as long as its
    // text.
    while ((position = line.find_first_not_of(' ', position)) != std::string_view::npos) {
        const auto end = std::min(line.find(' ', position), line.size());
        fields.push_back(line.substr(position, end - position));
        position = end;
    }
    return fields;
}

bool isDiskMount(const MountEntry& mount) {
    return mount.source.starts_with("/dev/") &&
           std::find(kNonDiskTypes.begin(), kNonDiskTypes.end(), mount.fsType) ==
               kNonDiskTypes.end();
}

// Lower ranks first: the mount at "/", then whole file systems, then short
// mount points.
auto preference(const MountEntry& mount) {
    // Tuples compare from left to right and false comes before true, so a later element matters
    // only when the earlier ones are equal. For two whole file systems at /mnt/a and /data, the
    // length decides for /data.
    return std::make_tuple(mount.mountPoint != "/", mount.root != "/", mount.mountPoint.size(),
                           mount.mountPoint);
}

} // namespace

std::string osPrettyName(std::string_view osRelease) {
    std::string name = "Linux";
    forEachLine(osRelease, [&name](std::string_view line) {
        line = trimmed(line);
        // No early exit, so a repeated key takes its last value.
        if (line.starts_with("PRETTY_NAME="))
            name = unquoteShellValue(line.substr(std::string_view("PRETTY_NAME=").size()));
    });
    return name;
}

std::string cpuModelName(std::string_view cpuinfo) {
    std::optional<std::string> model;
    forEachLine(cpuinfo, [&model](std::string_view line) {
        const auto colon = line.find(':');
        // Only the first colon separates key from value, so a model name may contain others. The
        // check on model keeps the first processor's entry.
        if (!model && colon != std::string_view::npos &&
            trimmed(line.substr(0, colon)) == "model name")
            model = std::string(trimmed(line.substr(colon + 1)));
    });
    return model.value_or("");
}

std::int64_t uptimeSeconds(std::string_view uptime) {
    std::int64_t seconds = 0;
    // Reads up to the first character that is not a digit, so "86400.51 1000.00" gives 86400. The
    // error check covers empty, unreadable and overflowing numbers.
    const auto [end, error] =
        std::from_chars(uptime.data(), uptime.data() + uptime.size(), seconds);
    return error == std::errc() ? seconds : 0;
}

// "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": the
// optional fields end at the lone "-".
std::optional<MountEntry> parseMountInfoLine(std::string_view line) {
    // The split comes before decoding, because a decoded space in a path would cut that path into
    // two fields.
    const auto fields = spaceFields(line);
    const auto separator = std::find(fields.begin(), fields.end(), "-");
    // Guards the indexing below: fields 3 and 4 must exist, and the separator must have a type and
    // a source after it. In the example above the separator is field 7, followed by "ext3" and
    // "/dev/root".
    if (fields.size() < 6 || separator == fields.end() || fields.end() - separator < 3)
        return std::nullopt;
    return MountEntry{decodeOctalEscapes(fields[3]), decodeOctalEscapes(fields[4]),
                      std::string(separator[1]), decodeOctalEscapes(separator[2])};
}

std::vector<MountEntry> diskMounts(std::string_view mountinfo) {
    std::map<std::string, MountEntry> topmost; // a later mount hides an earlier one
    forEachLine(mountinfo, [&topmost](std::string_view line) {
        if (auto mount = parseMountInfoLine(line)) topmost[mount->mountPoint] = std::move(*mount);
    });
    std::map<std::string, MountEntry> byDevice;
    // Runs on the topmost mounts only. Testing for disks earlier would keep a disk that a later
    // mount of another type has covered, under a path that no longer reaches it.
    for (auto& [point, mount] : topmost) {
        if (!isDiskMount(mount)) continue;
        // try_emplace leaves an existing entry alone, so the next line can compare the two mounts
        // and keep the preferred one.
        const auto [it, added] = byDevice.try_emplace(mount.source, mount);
        if (!added && preference(mount) < preference(it->second)) it->second = mount;
    }
    std::vector<MountEntry> disks;
    for (auto& [device, mount] : byDevice)
        disks.push_back(std::move(mount));
    // Up to here the order is that of the device names.
    std::sort(disks.begin(), disks.end(),
              [](const auto& a, const auto& b) { return a.mountPoint < b.mountPoint; });
    return disks;
}

std::string decodeLabel(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned code = 0;
        // Accepts only a complete escape: "My\x20Disk" gives "My Disk". The comparison with ptr
        // rejects a second character that is not a hex digit, and such text is kept as it is.
        if (name.substr(i, 2) == "\\x" && i + 4 <= name.size() &&
            std::from_chars(name.data() + i + 2, name.data() + i + 4, code, 16).ptr ==
                name.data() + i + 4) {
            out += static_cast<char>(code);
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace orvane::host::services::system_info
