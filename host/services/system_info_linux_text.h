#pragma once

// The Linux text sources of systemInfo, parsed apart from reading them so
// that each rule can be checked on a fixture.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services::system_info {

// PRETTY_NAME of an os-release file, with its shell-style quoting removed;
// "Linux" (the format's default) when the file has none.
std::string osPrettyName(std::string_view osRelease);

// The first "model name" of /proc/cpuinfo; "" when there is none (many ARM
// kernels give none).
std::string cpuModelName(std::string_view cpuinfo);

// Whole seconds from the first field of /proc/uptime; 0 when unreadable.
std::int64_t uptimeSeconds(std::string_view uptime);

// One line of /proc/self/mountinfo, with the octal escapes of its paths
// (\040 for a space) decoded.
struct MountEntry {
    std::string root;
    std::string mountPoint;
    std::string fsType;
    std::string source;
};
std::optional<MountEntry> parseMountInfoLine(std::string_view line);

// The mounts shown as disks: only the topmost mount of each mount point;
// only file systems on a block device (a "/dev/" source), not squashfs
// images or optical discs; one mount per device: the one at "/", else one
// of the device's whole file system, else the shortest mount point. Sorted
// by mount point.
std::vector<MountEntry> diskMounts(std::string_view mountinfo);

// A /dev/disk/by-label name with udev's \xHH escapes decoded.
std::string decodeLabel(std::string_view name);

} // namespace orvane::host::services::system_info
