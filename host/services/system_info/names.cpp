/*
 * Builds the names shown for a Windows release, a version and a disk from the values passed in,
 * without asking the system anything, so the same arguments give the same text on each platform.
 */
#include "names.h"

namespace orvane::host::services::system_info {

std::string windowsProductName(std::uint32_t build) {
    return build > 21999 ? "Windows 11" : "Windows 10";
}

std::string dottedVersion(std::uint32_t major, std::uint32_t minor, std::uint32_t build) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
}

std::string diskDisplayName(std::string_view label, bool removable, std::string_view place) {
    std::string name(label.empty() ? (removable ? "Removable Disk" : "Local Disk") : label);
    return name + " (" + std::string(place) + ")";
}

} // namespace orvane::host::services::system_info
