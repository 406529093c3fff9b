/*
 * Reports memory use with the largest processes, and tries to release memory while measuring the
 * effect. Both methods take their figures from readMemoryInfo, so "used" means the same in a
 * report and on either side of a trim. The platform's functions read and trim; the code here
 * selects, times and packs the results.
 */
#include "memory.h"

#include "memory_platform.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvane::host::services {
namespace memory {

std::vector<ProcessMemory> largestProcesses(std::vector<ProcessMemory> processes, size_t count) {
    // The sort range and the resize must stay within a list shorter than count. Only the first
    // keep entries are put in order, and processes of equal size may come in either order.
    const auto keep = std::min(count, processes.size());
    std::partial_sort(processes.begin(), processes.begin() + static_cast<std::ptrdiff_t>(keep),
                      processes.end(),
                      [](const auto& a, const auto& b) { return a.resident > b.resident; });
    processes.resize(keep);
    return processes;
}

} // namespace memory

namespace {

constexpr size_t kTopProcessCount = 12;
constexpr auto kSettleTime = std::chrono::milliseconds(800);

ValueList processMaps(const std::vector<memory::ProcessMemory>& processes) {
    ValueList maps;
    maps.reserve(processes.size());
    for (const auto& process : processes)
        maps.emplace_back(
            ValueMap{{"pid", process.pid}, {"name", process.name}, {"mem", process.resident}});
    return maps;
}

std::int64_t usedBytes(const ValueMap& reading) {
    // at() throws if the key is missing, so "used" must stay in the map and stay a 64-bit value.
    return reading.at("used").as<std::int64_t>();
}

} // namespace

ValueMap readMemoryInfo() {
    const memory::MemoryStatus status = memory::readMemoryStatus();
    const auto top = memory::largestProcesses(memory::readProcesses(), kTopProcessCount);
    return ValueMap{
        {"total", status.total},    {"used", status.total - status.available},
        {"free", status.available}, {"cached", status.cached},
        {"wired", status.wired},    {"compressed", status.compressed},
        {"pressure", status.load},  {"topProcesses", processMaps(top)},
    };
}

ValueMap memoryInfo(ServiceContext&, const Args&) {
    return readMemoryInfo();
}

ValueMap optimizeMemory(ServiceContext&, const Args&) {
    // Has to be read before the trim, as the difference between the two readings is the result.
    const std::int64_t before = usedBytes(readMemoryInfo());
    const std::int32_t trimmed = memory::trimProcesses();
    memory::flushFileCache();
    // Gives the system time to release pages before the second reading.
    std::this_thread::sleep_for(kSettleTime);
    // Other programs may have grown meanwhile: 500 before and 520 after reports 0 freed, not -20.
    const std::int64_t after = usedBytes(readMemoryInfo());
    return ValueMap{
        {"ok", true},
        {"error", ""},
        {"before", before},
        {"after", after},
        {"freed", std::max<std::int64_t>(before - after, 0)},
        {"trimmed", trimmed},
    };
}

} // namespace orvane::host::services
