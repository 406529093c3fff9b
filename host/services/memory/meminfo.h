#pragma once

// The Linux text sources of the memory figures, parsed apart from reading
// them so that each rule can be checked on a fixture.

#include "memory_platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::services::memory {

// /proc/meminfo to the figures: total = MemTotal, available = MemAvailable,
// cached = Buffers + Cached + SReclaimable, wired = Unevictable, compressed =
// Zswap + zramBytes, load = used / total in whole percent. Missing fields
// count 0.
MemoryStatus statusFromMeminfo(std::string_view meminfo, std::int64_t zramBytes);

// The third field of a zram device's mm_stat (mem_used_total: the memory the
// compressed pages really occupy); 0 when it is not there.
std::int64_t zramUsedBytes(std::string_view mmStat);

// Resident bytes from /proc/PID/statm (its second field, in pages).
std::optional<std::int64_t> residentFromStatm(std::string_view statm, std::int64_t pageSize);

// The name a process is shown by: the base name of argv[0] from
// /proc/PID/cmdline, else its comm without the line end.
std::string processName(std::string_view cmdline, std::string_view comm);

} // namespace orvane::host::services::memory
