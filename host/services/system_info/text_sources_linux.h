#pragma once

// The Linux text sources of systemInfo, parsed apart from reading them so
// that each rule can be checked on a fixture.

#include "../../platform/linux/mount_points.h"

#include <cstdint>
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

// The mounts of /proc/self/mountinfo text shown as disks: only the topmost mount of each mount
// point; only file systems on a block device (a "/dev/" source), not squashfs images or optical
// discs; one mount per device: the one at "/", else one of the device's whole file system, else the
// shortest mount point. Sorted by mount point.
std::vector<platform::MountPoint> diskMounts(std::string_view mountinfo);

// A /dev/disk/by-label name with udev's \xHH escapes decoded.
std::string decodeLabel(std::string_view name);

} // namespace orvane::host::services::system_info
