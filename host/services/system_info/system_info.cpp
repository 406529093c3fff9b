/*
 * Takes one snapshot of the machine's facts and one memory reading, and lays both out as the map
 * that goes back to the caller. The context and the arguments play no part in the result.
 */
#include "system_info.h"

#include "../../platform/platform.h"
#include "../memory/memory.h"
#include "system_info_platform.h"

namespace orvane::host::services {
namespace {

ValueMap diskMap(const system_info::DiskFacts& disk) {
    // "used" is worked out here, not measured. As "free" holds just what this user may take, space
    // held back from the user counts as used: total 100 and free 35 give used 65, even if 5 of
    // those are reserved.
    return ValueMap{
        {"name", disk.name},
        {"path", disk.path},
        {"total", disk.total},
        {"free", disk.free},
        {"used", disk.total - disk.free},
        {"isSystem", disk.isSystem},
        {"isRemovable", disk.isRemovable},
    };
}

} // namespace

ValueMap systemInfo(ServiceContext&, const Args&) {
    const system_info::SystemFacts facts = system_info::readSystemFacts();
    const ValueMap memory = readMemoryInfo();
    ValueList disks;
    for (const auto& disk : facts.disks)
        disks.emplace_back(diskMap(disk));
    return ValueMap{
        {"os", facts.os},
        {"osVersion", facts.osVersion},
        {"host", facts.host},
        {"user", facts.user},
        {"cpu", facts.cpu},
        {"arch", facts.arm64 ? "arm64" : "x86_64"},
        {"cores", facts.cores},
        {"memTotal", memory.at("total")},
        {"memUsed", memory.at("used")},
        {"uptime", facts.uptime},
        {"disks", std::move(disks)},
        {"home", platform::profileFolder()},
    };
}

} // namespace orvane::host::services
