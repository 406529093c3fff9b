#pragma once

// The mount points of this process's mount namespace, from
// /proc/self/mountinfo, in the kernel's order.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::platform {

struct MountPoint {
    std::string path;
    std::string fsType;
};

// Parses mountinfo text; lines that do not have the kernel's shape are
// skipped. The octal escapes of the mount point (\040 for a space) are undone.
std::vector<MountPoint> parseMountInfo(std::string_view text);

// The current mount points; empty when /proc is not there.
std::vector<MountPoint> readMountPoints();

} // namespace orvane::host::platform
