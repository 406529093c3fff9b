#pragma once

// What memoryInfo and optimizeMemory ask of the operating system. Implemented
// by memory_win32.cpp and memory_linux.cpp; the figures, sorting and the wait
// are the service's (memory.cpp). Every function answers neutral values on
// failure and may be called from any worker thread.

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::host::services::memory {

struct MemoryStatus {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t cached = 0;
    std::int64_t wired = 0;
    std::int64_t compressed = 0;
    std::int32_t load = 0; // percent
};

struct ProcessMemory {
    std::int32_t pid = 0;
    std::string name;
    std::int64_t resident = 0;
};

// Zeros when the figures cannot be read.
MemoryStatus readMemoryStatus();

// Every process whose resident memory can be read, in no particular order.
std::vector<ProcessMemory> readProcesses();

// Releases the resident memory of every process the caller may touch and
// answers how many released some. Never fails; a process that cannot be
// opened is skipped.
std::int32_t trimProcesses();

// Drops the system's clean file cache where the caller is allowed to;
// otherwise does nothing.
void flushFileCache();

// The largest `count` processes, largest first.
std::vector<ProcessMemory> largestProcesses(std::vector<ProcessMemory> processes, size_t count);

} // namespace orvane::host::services::memory
