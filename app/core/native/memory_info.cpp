/*
 * Copies the host's memory replies field by field into records and wraps the process list for QML.
 */
#include "memory_info.h"

#include "record_list.h"
#include "value_reader.h"

namespace orvane::app {

ProcInfo ProcInfo::fromMap(const host::ValueMap& map) {
    return {readText(map, "name"), readInt(map, "mem")};
}

MemoryInfo MemoryInfo::fromMap(const host::ValueMap& map) {
    // The figures are stored as sent: nothing checks that used and free add up to total, or that
    // pressure stays within 0 to 100.
    MemoryInfo info;
    info.total = readInt(map, "total");
    info.used = readInt(map, "used");
    info.free = readInt(map, "free");
    info.cached = readInt(map, "cached");
    info.wired = readInt(map, "wired");
    info.compressed = readInt(map, "compressed");
    info.pressure = readInt(map, "pressure");
    info.topProcesses = readList<ProcInfo>(map, "topProcesses", ProcInfo::fromMap);
    return info;
}

QVariantList MemoryInfo::processList() const {
    // Builds a new list on each call, so changing the returned list leaves topProcesses as it was.
    return toVariantList(topProcesses);
}

MemoryOptimizeResult MemoryOptimizeResult::fromMap(const host::ValueMap& map) {
    MemoryOptimizeResult result;
    result.ok = readFlag(map, "ok");
    result.error = readText(map, "error");
    result.freed = readInt(map, "freed");
    return result;
}

} // namespace orvane::app
