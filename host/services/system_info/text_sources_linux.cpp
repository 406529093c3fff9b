/*
 * Turns the text of Linux system files into facts, with no file access of its own. The line-based
 * parsers share forEachLine and trimmed, and text they cannot use gives a default value, not an
 * error. Choosing the disks takes several passes over the mounts, whose order matters: hidden
 * mounts go first, then those that are not disks, then the duplicates of a device.
 */
#include "text_sources_linux.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <tuple>

namespace orvane::host::services::system_info {
namespace {

// These can also have a "/dev/" source, such as a loop device, so the source alone does not rule
// them out.
constexpr std::array kNonDiskTypes = {std::string_view("squashfs"), std::string_view("iso9660"),
                                      std::string_view("udf")};

// Calls visit for each line without its terminator.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        // Both min calls cover a last line without a newline, where find gives npos and end + 1
        // would pass the end of the text.
        const auto end = std::min(text.find('\n'), text.size());
        visit(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Shell-style: "..." with backslash escapes, '...' literal, or bare.
std::string unquoteShellValue(std::string_view value) {
    std::string out;
    // Holds the quote character now open, or 0 outside quotes. "Foo \"Bar\"" gives Foo "Bar", and
    // an apostrophe inside double quotes is kept as text.
    char quote = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                out += c;
        } else if (c == '\\' && i + 1 < value.size()) {
            // The escaped character is consumed here, so it cannot open or close a quote. A lone
            // backslash at the end is kept.
            out += value[++i];
        } else if (c == '"' || (c == '\'' && !quote)) {
            quote = quote == c ? 0 : c;
        } else {
            out += c;
        }
    }
    return out;
}

bool isDiskMount(const platform::MountPoint& mount) {
    return mount.source.starts_with("/dev/") &&
           std::find(kNonDiskTypes.begin(), kNonDiskTypes.end(), mount.fsType) ==
               kNonDiskTypes.end();
}

// Lower ranks first: the mount at "/", then whole file systems, then short
// mount points.
auto preference(const platform::MountPoint& mount) {
    // False sorts before true, so each test puts the wanted mounts first. The path comes last to
    // settle equal lengths, which makes the choice independent of input order.
    return std::make_tuple(mount.path != "/", mount.root != "/", mount.path.size(), mount.path);
}

} // namespace

std::string osPrettyName(std::string_view osRelease) {
    std::string name = "Linux";
    forEachLine(osRelease, [&name](std::string_view line) {
        line = trimmed(line);
        // Each match overwrites the one before, so the last assignment wins, as it would in a
        // shell.
        if (line.starts_with("PRETTY_NAME="))
            name = unquoteShellValue(line.substr(std::string_view("PRETTY_NAME=").size()));
    });
    return name;
}

std::string cpuModelName(std::string_view cpuinfo) {
    std::optional<std::string> model;
    forEachLine(cpuinfo, [&model](std::string_view line) {
        const auto colon = line.find(':');
        // The file repeats its entries for each processor, and once a model is set later ones are
        // ignored. Lines with no colon are skipped.
        if (!model && colon != std::string_view::npos &&
            trimmed(line.substr(0, colon)) == "model name")
            model = std::string(trimmed(line.substr(colon + 1)));
    });
    return model.value_or("");
}

std::int64_t uptimeSeconds(std::string_view uptime) {
    std::int64_t seconds = 0;
    // from_chars stops at the decimal point, so "12345.67 54321.00" gives 12345. Text with no
    // leading number, or one too large, gives 0.
    const auto [end, error] =
        std::from_chars(uptime.data(), uptime.data() + uptime.size(), seconds);
    return error == std::errc() ? seconds : 0;
}

std::vector<platform::MountPoint> diskMounts(std::string_view mountinfo) {
    std::map<std::string, platform::MountPoint> topmost; // a later mount hides an earlier one
    for (auto& mount : platform::parseMountInfo(mountinfo))
        topmost[mount.path] = std::move(mount);
    std::map<std::string, platform::MountPoint> byDevice;
    // Filtering must wait until the hidden mounts are gone. If a tmpfs covers a disk at /data,
    // filtering first would list the disk, although /data now leads to the tmpfs.
    for (auto& [point, mount] : topmost) {
        if (!isDiskMount(mount)) continue;
        // The first mount of a source is stored, and a later one replaces it only if it ranks
        // lower: /home with root "/" beats /srv with root "/sub", although /srv is shorter.
        const auto [it, added] = byDevice.try_emplace(mount.source, mount);
        if (!added && preference(mount) < preference(it->second)) it->second = mount;
    }
    std::vector<platform::MountPoint> disks;
    for (auto& [device, mount] : byDevice)
        disks.push_back(std::move(mount));
    // The map is ordered by source, so the list needs sorting by mount point.
    std::sort(disks.begin(), disks.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return disks;
}

std::string decodeLabel(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned code = 0;
        // Both digits must be consumed for the escape to count: "\x20" becomes a space, while
        // "\x2" and "\xZZ" stay as written. The loop's own step completes the skip of four
        // characters.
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
