#pragma once

// What systemInfo asks of the operating system, implemented by
// system_info_win32.cpp and system_info_linux.cpp. Every fact has a neutral
// value when it cannot be read; disks that cannot be measured are left out.

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::host::services::system_info {

struct DiskFacts {
    std::string name;
    std::string path;
    std::int64_t total = 0;
    std::int64_t free = 0;
    bool isSystem = false;
    bool isRemovable = false;
};

struct SystemFacts {
    std::string os;
    std::string osVersion;
    std::string host;
    std::string user;
    std::string cpu;
    bool arm64 = false;
    std::int32_t cores = 0;
    std::int64_t uptime = 0;
    std::vector<DiskFacts> disks; // in the order they are shown
};

SystemFacts readSystemFacts();

} // namespace orvane::host::services::system_info
