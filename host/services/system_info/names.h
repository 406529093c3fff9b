#pragma once

// The naming rules of systemInfo, the same on every platform.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::host::services::system_info {

// "Windows 11" from build 22000 on, else "Windows 10".
std::string windowsProductName(std::uint32_t build);

// "10.0.22631".
std::string dottedVersion(std::uint32_t major, std::uint32_t minor, std::uint32_t build);

// The label, or "Local Disk" / "Removable Disk" when it is empty, then
// " (" + place + ")": Local Disk (C:), Backup (/mnt/backup).
std::string diskDisplayName(std::string_view label, bool removable, std::string_view place);

} // namespace orvane::host::services::system_info
