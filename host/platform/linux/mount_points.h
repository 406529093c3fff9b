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
    std::string root;   // the folder of the file system mounted here ("/" for all of it)
    std::string source; // "/dev/sda1", "tmpfs", "server:/export"
};

// Parses mountinfo text; lines that do not have the kernel's shape are
// skipped. The octal escapes of the paths (\040 for a space) are undone.
std::vector<MountPoint> parseMountInfo(std::string_view text);

// The current mount points; empty when /proc is not there.
std::vector<MountPoint> readMountPoints();

} // namespace orvane::host::platform
