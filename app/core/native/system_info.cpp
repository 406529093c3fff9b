/*
 * Turns the host's summary map into typed records, handing each element of its disk list to the
 * disk reader, and then picks the system's disk and repacks the list for QML. A single value of
 * the wrong kind, even inside one disk, throws ReadError and fails the whole summary.
 */
#include "system_info.h"

#include "record_list.h"
#include "value_reader.h"

#include <algorithm>

namespace orvane::app {

DiskInfo DiskInfo::fromMap(const host::ValueMap& map) {
    DiskInfo disk;
    disk.name = readText(map, "name");
    disk.total = readInt(map, "total");
    disk.free = readInt(map, "free");
    disk.used = readInt(map, "used");
    disk.isSystem = readFlag(map, "isSystem");
    return disk;
}

SystemInfo SystemInfo::fromMap(const host::ValueMap& map) {
    SystemInfo info;
    info.os = readText(map, "os");
    info.osVersion = readText(map, "osVersion");
    info.host = readText(map, "host");
    info.user = readText(map, "user");
    info.cpu = readText(map, "cpu");
    info.arch = readText(map, "arch");
    info.cores = readInt(map, "cores");
    info.memTotal = readInt(map, "memTotal");
    info.uptime = readInt(map, "uptime");
    info.disks = readList<DiskInfo>(map, "disks", DiskInfo::fromMap);
    return info;
}

std::optional<DiskInfo> SystemInfo::systemDisk() const {
    if (disks.isEmpty()) return std::nullopt;
    const auto it =
        std::find_if(disks.begin(), disks.end(), [](const DiskInfo& d) { return d.isSystem; });
    // With two disks and only the second marked, the second is returned; with neither marked, the
    // first.
    return it == disks.end() ? disks.first() : *it;
}

QVariantList SystemInfo::diskList() const {
    return toVariantList(disks);
}

} // namespace orvane::app
